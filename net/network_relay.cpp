// The spectator relay of a network session: every node keeps the current match's words in its
// relay log and answers the watchers below it from there; a watcher fills its own log (and its
// replay store) from the node it joined and paces its playback.
#include <cstdio>
#include <cstring>
#include <string>

#include "game/game_system.h"
#include "game/save/config.h"
#include "game/save/replay_store.h"
#include "net/network_base.h"

// The replay's words are taken under the input lock, which guards the relay log, as the session's
// own steps have it (for SaveNetReplay too); the front end's summary of the calls it makes says
// "under the session lock".
void CNetworkBase::FlushReplayInput() {
    if (replayLink == nullptr)
        return;
    CScopedLock input(inputLock);
    replayLink->CopyInputsSince(relayLog);
}

void CNetworkBase::MarkReplayEnd() {
    CScopedLock input(inputLock);
    if (replayEnd.load() != 0 || relayLog.empty())
        return;
    replayEnd = static_cast<uint32_t>(relayLog.size());
    // Both fighters record the same words up to here; what their replays hold after it (the
    // result screen's frames) is each side's own.
    std::fprintf(stderr, "[net] match %u ended after %u recorded words\n", static_cast<unsigned>(matchId),
                 static_cast<unsigned>(relayLog.size()));
}

void CNetworkBase::RequestReplay() {
    if (++replayRequestTicks % kReplayRequestEvery != 0)
        return;
    CDPP_REQ_REPLAY request;
    request.position = replayNextPos.load();
    {
        CScopedLock input(inputLock);
        request.matchId = matchId;
    }
    SendToServer(request, kReplayRequestLifetimeMs, nullptr);
}

void CNetworkBase::AnswerReplayRequest(uint32_t slot, const CDPP_REQ_REPLAY& request) {
    uint8_t current;
    {
        CScopedLock input(inputLock);
        current = matchId;
        if (request.matchId == current) {
            // Mend: until this node's own log has restarted for the match it names, it holds the
            // previous match's words: no answer is sent, the watcher asks again.
            if (relayMatch != current)
                return;
            CDPP_REPLAY answer;
            answer.position = request.position;
            answer.end = replayEnd.load();
            answer.matchId = current;
            const uint64_t first = request.position;
            const uint64_t last = first + kReplayWordsPerAnswer;
            if (last <= kNoReplayPosition) {
                for (uint64_t i = first; i < relayLog.size() && i < last; ++i) {
                    answer.words.push_front(relayLog[static_cast<size_t>(i)]);
                    ++answer.position;
                }
            }
            SendToPeer(slot, answer, kReplayLifetimeMs, nullptr);
            return;
        }
    }
    // The watcher is a whole match behind: it gets the match itself.
    CDPP_ACK_INFO info;
    {
        CScopedLock guard(settingsLock);
        for (int i = 0; i < 2; ++i) {
            const MatchPlayer& player = settings.players[i];
            info.character[i] = static_cast<uint8_t>(player.characterId);
            info.palette[i] = player.palette;
            info.deckSlot[i] = player.deckSlot;
            info.deck[i] = player.deck;
            info.keyOption[i] = keyOptions[i];
        }
        info.stage = settings.stageId;
        info.music = settings.musicId;
        info.seed = settings.randomSeed;
    }
    info.matchId = current;
    SendToPeer(slot, info, 0, nullptr);
}

void CNetworkBase::OnWatchedMatchInfo(const CDPP_ACK_INFO& packet) {
    if (!IsAcceptableMatchInfo(packet, true))
        return;
    // The change of match is made whole under the settings lock, and the scene is set first: the
    // loading scene takes the match (and moves on to the watched battle) only once the
    // information has arrived, so it never sees the match without the scene change behind it,
    // and the battle it starts is not ended by a late one.
    CScopedLock guard(settingsLock);
    bool newMatch, taken;
    {
        CScopedLock input(inputLock);
        newMatch = packet.matchId != matchId;
        taken = relayMatch == matchId;
    }
    // The information of the match the loading scene has already taken (the log restarted for
    // it) comes again as the answer to a request that was still on its way when the first came,
    // or as a copy of that answer: it says nothing new. Taken once more, the match would be set up
    // again when its battle ends, and the watcher would play the finished match from its first
    // frame while the fighters choose the next one.
    if (!newMatch && taken)
        return;
    if (newMatch) {
        // The feeding node counts as back in its select scene, which ends the watched battle.
        SetScene(kSelectScene);
        {
            CScopedLock input(inputLock);
            replayNextPos = 0;
            replayEnd = 0;
            matchId = packet.matchId;
        }
        for (int i = 0; i < 2; ++i) {
            MatchPlayer& player = settings.players[i];
            player.characterId = packet.character[i];
            player.palette = packet.palette[i];
            player.deckSlot = packet.deckSlot[i];
            player.deck = packet.deck[i];
            keyOptions[i] = packet.keyOption[i];
        }
        settings.stageId = packet.stage;
        settings.musicId = packet.music;
        settings.randomSeed = packet.seed;
    }
    peerInfoArrived = 1;
}

void CNetworkBase::ForgetWatchedMatch() {
    {
        CScopedLock input(inputLock);
        matchId = 0;
        replayNextPos = kNoReplayPosition;
        replayEnd = 0;
    }
    peerInfoArrived = 0;
    SetScene(kSelectScene);
}

void CNetworkBase::OnReplay(const CDPP_REPLAY& packet) {
    // A body that claimed more than 100 words was read as position 0, end 0 and no words: the
    // steps below ignore it like any answer older than what this node holds.
    {
        CScopedLock guard(settingsLock);
        bool otherMatch, notTaken;
        {
            CScopedLock input(inputLock);
            otherMatch = packet.matchId != matchId;
            notTaken = relayMatch != matchId;
        }
        // Mend: words of another match are ignored rather than taken as the start of the next.
        // The feeding node sends words only of the match a request names, and tells of its next
        // match by the match's information: words of another match answer a request made before
        // this watcher changed match, late on the way. They say nothing of the match watched now
        // and must not end its battle (the watcher would sit out the match it has just taken).
        if (otherMatch)
            return;
        // Words of the match the loading scene has not taken yet: the scene changes under the
        // settings lock, like a change of match, so that it cannot fall after the loading scene
        // has taken the match and started its battle.
        if (notTaken) {
            SetScene(kSelectScene);
            return;
        }
    }
    // Mend: within a match the end is marked once and never taken back: an answer sent before the
    // mark and delayed on the way says nothing about it (taken, it would unmark the end).
    if (packet.end != 0)
        replayEnd = packet.end;
    // Words before what this node holds, or beyond a gap, are ignored; the rest is appended once
    // and in order, however answers are repeated or reordered.
    const uint32_t fresh = packet.position - replayNextPos.load();
    if (fresh > packet.words.size())
        return;
    replayNextPos = packet.position;
    // The log and the store grow together, so that RefillPlayback sees them alike.
    CScopedLock input(inputLock);
    for (uint32_t j = fresh; j-- > 0;) {
        const uint16_t word = packet.words[j];
        relayLog.push_back(word);
        if (replayLink != nullptr)
            replayLink->PushInput(word);
    }
}

void CNetworkBase::RefillPlayback() {
    if (replayLink == nullptr)
        return;
    CScopedLock input(inputLock);
    replayLink->ClearCurrentLog();
    for (uint16_t word : relayLog)
        replayLink->PushInput(word);
}

bool CNetworkBase::PopWatchedInput() {
    // 1.
    if (waitTicks > 0) {
        --waitTicks;
        return false;
    }
    size_t received;
    {
        CScopedLock input(inputLock);
        received = relayLog.size();
    }
    const size_t remaining = replayLink != nullptr ? replayLink->CurrentInputCount() : 0;
    // 2. Within 30 words of the end the watched match is over (the battle's end scenes need no
    // more input).
    const uint32_t end = replayEnd.load();
    if (end > 0 && received - remaining + 30 >= end)
        SetScene(kSelectScene);
    // 3.
    if (remaining <= 2) {
        if (popStreak == 0)
            waitTicks = 4;
        popStreak = 0;
        return false;
    }
    // 4.
    if (popStreak == 0) {
        popStreak = 1;
        return true;
    }
    // 5. Far behind: as many frames as it takes.
    if (remaining > 64) {
        catchUpFrames = 30;
        return true;
    }
    // 6.
    if (remaining < 4) {
        ++waitTicks;
        catchUpFrames = 0;
        popStreak = 0;
        return false;
    }
    // 7.
    if (catchUpFrames > 0) {
        --catchUpFrames;
        return true;
    }
    popStreak = 0;
    return false;
}

bool CNetworkBase::SaveNetReplay() {
    const uint8_t policy = GetConfig()->replaySavePolicy;
    if (replayLink == nullptr || (policy != kReplaySaveAll && policy != kReplaySaveNetwork))
        return false;
    // The names come from the peers: the file name makes them safe for a path. They are copied
    // before the input lock is taken, which comes after the session lock that guards them.
    const std::string hostName = PlayerName(0).data();
    const std::string clientName = PlayerName(1).data();
    CScopedLock input(inputLock);
    replayLink->ClearCurrentLog();
    for (uint16_t word : relayLog)
        replayLink->PushInput(word);
    const std::string path = replayLink->MakeFileName(hostName.c_str(), clientName.c_str());
    const bool saved = replayLink->Save(path);
    if (!saved)
        std::fprintf(stderr, "[net] the watched match could not be saved: %s\n", replayLink->LastError().c_str());
    replayLink->ClearCurrentLog();
    return saved;
}

void CNetworkBase::EndWatchedMatch() {
    watchedMatchUnsaved = true;
    AwaitWatchedMatchSave(false);
}

bool CNetworkBase::AwaitWatchedMatchSave(bool asItIs) {
    if (!watchedMatchUnsaved)
        return false;
    const uint8_t policy = GetConfig()->replaySavePolicy;
    const bool kept = policy == kReplaySaveAll || policy == kReplaySaveNetwork;
    if (kept && !asItIs) {
        CScopedLock input(inputLock);
        // The feeding node answers with the rest of the match for as long as it is on this match;
        // once it has begun the next, the watcher's match number has changed with it and the end
        // is unknown again.
        const uint32_t end = replayEnd.load();
        if (relayMatch == matchId && end > 0 && relayLog.size() < end)
            return true;
    }
    watchedMatchUnsaved = false;
    SaveNetReplay();
    return false;
}
