#!/usr/bin/env python3
"""A probe flood for the end-to-end runs: from many sockets of their own on a loopback address,
strangers send a host direct probes (the first datagram of a join) as fast as they can, and count
the answers. Loopback only, bounded in time and in datagrams; it stops by itself.

    udp_probe_flood.py <host port> <ports> <seconds> <source address> [<report file>]

Keeps in the report file how many probes it sent and how many answers came back, and the size of
the largest answer: written whole at once (a reader never finds it half-written), first as soon as
the flood starts, then every second, and last when it ends or is stopped (SIGTERM)."""
import os
import select
import signal
import socket
import struct
import sys
import time

MAX_PROBES = 2000000
PAUSE = 0.001  # seconds between rounds (one probe from every port)


def address_image(ip, port):
    # The 16-byte address a probe carries: family 2 (little-endian), port and address in network
    # order, eight zero bytes.
    return struct.pack("<H", 2) + struct.pack(">H", port) + socket.inet_aton(ip) + bytes(8)


def main():
    host = ("127.0.0.1", int(sys.argv[1]))
    ports, seconds, source = int(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
    report = sys.argv[5] if len(sys.argv) > 5 else None
    if not source.startswith("127."):
        sys.exit("the flood stays on loopback addresses")
    image = address_image(*host)
    probe = bytes([1]) + image + image + bytes(4)  # direct: destination and target are the host
    assert len(probe) == 37
    sockets = []
    for _ in range(ports):
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        sock.bind((source, 0))
        sock.setblocking(False)
        sockets.append(sock)
    counts = {"probes": 0, "answers": 0, "largest": 0}

    def stop(_signum, _frame):
        sys.exit(0)

    signal.signal(signal.SIGTERM, stop)
    end = time.monotonic() + seconds
    try:
        flood(sockets, probe, host, counts, end, report)
    finally:
        write_report(report, counts)


def flood(sockets, probe, host, counts, end, report):
    next_report = 0.0
    while time.monotonic() < end and counts["probes"] < MAX_PROBES:
        for sock in sockets:
            try:
                sock.sendto(probe, host)
                counts["probes"] += 1
            except (BlockingIOError, OSError):
                pass
        readable, _, _ = select.select(sockets, [], [], PAUSE)
        for sock in readable:
            try:
                while True:
                    answer = sock.recv(2048)
                    counts["answers"] += 1
                    counts["largest"] = max(counts["largest"], len(answer))
            except (BlockingIOError, OSError):
                pass
        if time.monotonic() >= next_report:
            next_report = time.monotonic() + 1.0
            write_report(report, counts)


def write_report(report, counts):
    if report:
        partial = report + ".partial"
        with open(partial, "w") as f:
            f.write("probe flood: " + " ".join(f"{k} {v}" for k, v in counts.items()) + "\n")
        os.replace(partial, report)


if __name__ == "__main__":
    main()
