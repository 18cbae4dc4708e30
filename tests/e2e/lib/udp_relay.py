#!/usr/bin/env python3
"""An impaired UDP link for the end-to-end runs: datagrams sent to the front port reach the
server from a back socket of their sender's own (as through a NAT), and the answers come back
the same way; each datagram, in either direction, is lost, doubled or held back at random.

    udp_relay.py <front port> <server port> <loss> <duplicate> <max delay ms> <seed>

Runs until it is killed."""
import heapq
import random
import select
import socket
import sys
import time


def main():
    front_port, server_port = int(sys.argv[1]), int(sys.argv[2])
    loss, duplicate, max_delay = float(sys.argv[3]), float(sys.argv[4]), int(sys.argv[5]) / 1000.0
    rng = random.Random(int(sys.argv[6]))
    server = ("127.0.0.1", server_port)
    front = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    front.bind(("127.0.0.1", front_port))
    backs = {}   # client address -> its back socket
    owners = {}  # back socket -> client address
    pending = []  # (due, order, socket, datagram, destination)
    order = 0

    def schedule(sock, data, destination):
        nonlocal order
        if rng.random() < loss:
            return
        copies = 2 if rng.random() < duplicate else 1
        for _ in range(copies):
            order += 1
            heapq.heappush(pending, (time.monotonic() + rng.uniform(0, max_delay), order, sock, data, destination))

    while True:
        timeout = max(0.0, pending[0][0] - time.monotonic()) if pending else 0.05
        readable, _, _ = select.select([front] + list(owners), [], [], min(timeout, 0.05))
        for sock in readable:
            data, source = sock.recvfrom(2048)
            if sock is front:
                back = backs.get(source)
                if back is None:
                    back = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                    back.bind(("127.0.0.1", 0))
                    backs[source] = back
                    owners[back] = source
                schedule(back, data, server)
            else:
                schedule(front, data, owners[sock])
        now = time.monotonic()
        while pending and pending[0][0] <= now:
            _, _, sock, data, destination = heapq.heappop(pending)
            try:
                sock.sendto(data, destination)
            except OSError:
                pass


if __name__ == "__main__":
    main()
