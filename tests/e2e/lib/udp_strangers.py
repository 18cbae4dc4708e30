#!/usr/bin/env python3
"""Strangers at a host, for the end-to-end runs: from sockets of their own on 127.0.0.1 they send
the host random datagrams (random types and lengths, malformed joins and probes) and now and then
a well-formed join to fight, each from a new port; a stranger that is accepted sends keep-alives
only, never taking part. Loopback only, bounded in time and in datagrams.

    udp_strangers.py <host port> <seconds> <seed> [<report file>]

Keeps in the report file how many joins it sent and how many were accepted, redirected or refused."""
import random
import socket
import struct
import sys
import time

# The protocol identifier a program with the full data set sends (four little-endian words).
IDENTIFIER = struct.pack("<4I", 0x3a7b1c9e, 0x5d20f4a6, 0x7e9c0b13, 0x61d8a2f5)
RATE = 40              # random datagrams a second
JOIN_EVERY = 4.0       # seconds between well-formed joins
MAX_DATAGRAMS = 20000


def join(name):
    payload = bytes([1, len(name)]) + name + bytes(38 - len(name))
    return bytes([5]) + IDENTIFIER + struct.pack("<HBBHH", 0, 1, 0, len(payload), 0) + payload


def random_datagram(rng):
    kind = rng.randrange(6)
    if kind == 0:  # a join with a foreign identifier, a lying length or a short payload
        data = bytearray(join(b"junk"))
        choice = rng.randrange(3)
        if choice == 0:
            data[1:17] = bytes(rng.randrange(256) for _ in range(16))
        elif choice == 1:
            data[21:23] = struct.pack("<H", rng.randrange(41, 65536))
        else:
            data = data[:rng.randrange(1, len(data))]
        return bytes(data)
    if kind == 1:  # a probe, direct or asking for an introduction
        return bytes([1]) + bytes(rng.randrange(256) for _ in range(36))
    if kind == 2:  # session packets, disconnects and keep-alives from no peer
        return bytes([rng.choice([4, 11, 13, 14])]) + bytes(rng.randrange(256) for _ in range(rng.randrange(0, 40)))
    return bytes(rng.randrange(256) for _ in range(rng.randrange(0, 200)))


def main():
    host = ("127.0.0.1", int(sys.argv[1]))
    end = time.monotonic() + float(sys.argv[2])
    rng = random.Random(int(sys.argv[3]))
    report = sys.argv[4] if len(sys.argv) > 4 else None
    noise = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    noise.bind(("127.0.0.1", 0))
    noise.setblocking(False)
    joined = []  # sockets of accepted strangers, which keep sending keep-alives
    counts = {"joins": 0, "accepted": 0, "redirected": 0, "refused": 0, "random": 0}
    next_join = time.monotonic()
    sent = 0
    while time.monotonic() < end and sent < MAX_DATAGRAMS:
        now = time.monotonic()
        if now >= next_join:
            next_join = now + JOIN_EVERY
            stranger = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            stranger.bind(("127.0.0.1", 0))
            stranger.settimeout(0.3)
            stranger.sendto(join(b"Stranger%d" % counts["joins"]), host)
            counts["joins"] += 1
            sent += 1
            try:
                answer, _ = stranger.recvfrom(2048)
                kind = {6: "accepted", 7: "refused", 8: "redirected"}.get(answer[0])
                if kind:
                    counts[kind] += 1
                if answer[0] == 6:
                    stranger.setblocking(False)
                    joined.append(stranger)
                else:
                    stranger.close()
            except socket.timeout:
                stranger.close()
            write_report(report, counts)
        noise.sendto(random_datagram(rng), host)
        counts["random"] += 1
        sent += 1
        for stranger in joined:
            stranger.sendto(struct.pack("<BI", 4, 1), host)
            sent += 1
            try:
                while stranger.recvfrom(2048):
                    pass
            except (BlockingIOError, OSError):
                pass
        try:
            while noise.recvfrom(2048):
                pass
        except (BlockingIOError, OSError):
            pass
        time.sleep(1.0 / RATE)
    write_report(report, counts)


def write_report(report, counts):
    if report:
        with open(report, "w") as f:
            f.write("strangers: " + " ".join(f"{k} {v}" for k, v in counts.items()) + "\n")


if __name__ == "__main__":
    main()
