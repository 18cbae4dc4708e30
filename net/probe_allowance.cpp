/*
 * Decides whether a probe may be answered by testing three meters in turn: its port's, its
 * address's and one shared by all senders. Allow takes an answer from all three only when none has
 * refused, so a refusal uses up nothing. A sender refused at the second or third meter waits in a
 * line and must come first there before it is answered. Allow holds lock_ throughout, and the
 * helpers rely on it.
 */
#include "net/probe_allowance.h"

#include <algorithm>
#include <iterator>

namespace {

// A record not used for this long has refilled its meter: forgetting it changes nothing.
constexpr uint32_t kIdleMs = 1000;

}  // namespace

void ProbeAllowance::Meter::Refill(uint32_t nowMs, uint32_t perSecond, uint32_t burst) {
    // Unsigned subtraction survives the wrap of the clock: from 4294967290 to 5 is 11 ms.
    const uint64_t elapsed = nowMs - refilledMs;
    // Milliseconds times answers per second gives thousandths of an answer: 250 ms at 4 a second
    // adds 1000, one whole answer.
    milli = std::min<uint64_t>(uint64_t{burst} * 1000, milli + elapsed * perSecond);
    refilledMs = nowMs;
}

bool ProbeAllowance::Line::IsFirst(uint64_t key, uint32_t nowMs) {
    // Clears places that have lapsed from the front, stopping at the first sender still asking;
    // both maps lose the entry together.
    while (!order_.empty()) {
        const uint64_t first = order_.begin()->second;
        if (first == key)
            return true;
        const auto place = places_.find(first);
        if (nowMs - place->second.askedMs < kPlaceKeptMs)
            return false;
        places_.erase(place);
        order_.erase(order_.begin());
    }
    return true;
}

void ProbeAllowance::Line::Wait(uint64_t key, uint32_t nowMs, bool answeredLately) {
    const auto place = places_.find(key);
    // Asking again renews the time but not the order, so a sender does not lose its turn by
    // repeating.
    if (place != places_.end()) {
        place->second.askedMs = nowMs;
        return;
    }
    if (places_.size() >= kKept)
        return;
    const uint64_t order = (answeredLately ? kBehind : 0) + next_++;
    places_.emplace(key, Place{order, nowMs});
    order_.emplace(order, key);
}

void ProbeAllowance::Line::Leave(uint64_t key) {
    const auto place = places_.find(key);
    if (place == places_.end())
        return;
    order_.erase(place->second.order);
    places_.erase(place);
}

template <typename Record>
Record* ProbeAllowance::Keep(std::map<uint64_t, Record>& records, uint64_t key, uint32_t nowMs, uint32_t perSecond,
                             uint32_t burst) {
    auto found = records.find(key);
    if (found == records.end()) {
        if (records.size() >= kKept) {
            std::erase_if(records, [nowMs](const auto& entry) { return nowMs - entry.second.usedMs >= kIdleMs; });
            if (records.size() >= kKept)
                return nullptr;
        }
        found = records.emplace(key, Record{}).first;
        found->second.meter.milli = uint64_t{burst} * 1000;
        found->second.meter.refilledMs = nowMs;
    }
    Record& record = found->second;
    record.meter.Refill(nowMs, perSecond, burst);
    record.usedMs = nowMs;
    return &record;
}

bool ProbeAllowance::Allow(uint32_t host, uint16_t port, uint32_t nowMs) {
    std::lock_guard guard(lock_);
    if (!started_) {
        meter_.milli = uint64_t{kBurst} * 1000;
        meter_.refilledMs = nowMs;
        started_ = true;
    }
    meter_.Refill(nowMs, kPerSecond, kBurst);
    // A port over its own bucket is simply refused: it takes no place in any line.
    Port* const own = Keep(ports_, uint64_t{host} << 16 | port, nowMs, kPortPerSecond, kPortBurst);
    if (own == nullptr || !own->meter.HasOne())
        return false;
    // Making room here erases only from addresses_, so own, which points into ports_, stays valid.
    Address* const address = Keep(addresses_, host, nowMs, kAddressPerSecond, kAddressBurst);
    if (address == nullptr)
        return false;
    if (!address->meter.HasOne() || !address->ports.IsFirst(port, nowMs)) {
        address->ports.Wait(port, nowMs, own->answered.Lately(nowMs));
        return false;
    }
    // A free answer is not enough: an address behind another in line must wait even then.
    if (!meter_.HasOne() || !addressLine_.IsFirst(host, nowMs)) {
        addressLine_.Wait(host, nowMs, address->answered.Lately(nowMs));
        return false;
    }
    own->meter.Take();
    own->answered.Now(nowMs);
    address->meter.Take();
    address->answered.Now(nowMs);
    address->ports.Leave(port);
    meter_.Take();
    addressLine_.Leave(host);
    return true;
}
