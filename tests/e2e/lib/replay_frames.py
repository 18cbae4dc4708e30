#!/usr/bin/env python3
"""Prints a replay file as text, one line per item, so that two replays can be compared with diff.

    replay_frames.py <replay file> [<words>]

First the header's mode and counts (on one line, which the comparison of two sides leaves out, as
the host and the client record in modes of their own), then per match its set-up (fighters,
palettes, decks, sides, controls, key options, difficulty, stage, music, seed) and one line per
recorded frame: the frame's number and the two players' words, the frames limited to the first
<words> words when given (a fighter's replay goes on with the result screen's frames, which are
each side's own). A file that is cut off or longer than its contents says so and ends with
status 1.
"""
import struct
import sys


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, fmt):
        size = struct.calcsize(fmt)
        if self.at + size > len(self.data):
            raise ValueError(f"cut off at byte {self.at}")
        values = struct.unpack_from(fmt, self.data, self.at)
        self.at += size
        return values if len(values) > 1 else values[0]


def main():
    with open(sys.argv[1], "rb") as f:
        r = Reader(f.read())
    limit = int(sys.argv[2]) if len(sys.argv) > 2 else 1 << 32
    try:
        version = r.take("<I")
        header = r.take("<10B")
        mode, match_count, player_flags = header[4], header[7], header[8]
        print(f"header: version {version} mode {mode} matches {match_count} players {player_flags}")
        for m in range(match_count):
            for side in range(2):
                fighter, palette = r.take("<bB")
                cards = r.take("<I")
                deck = [r.take("<H") for _ in range(cards)]
                seat, control, keys = r.take("<3B")
                print(f"match {m} player {side + 1}: fighter {fighter} palette {palette} deck {deck} "
                      f"side {seat} control {control} keys {keys}")
            difficulty, stage, music = r.take("<bBB")
            seed = r.take("<I")
            print(f"match {m}: difficulty {difficulty} stage {stage} music {music} seed {seed}")
            words = r.take("<I")
            log = [r.take("<H") for _ in range(words)]
            shown = min(words, limit)
            if shown % 2:
                print(f"match {m}: an odd number of words ({shown})")
            for frame in range(shown // 2):
                print(f"match {m} frame {frame + 1}: {log[2 * frame]:04x} {log[2 * frame + 1]:04x}")
        if r.at != len(r.data):
            raise ValueError(f"{len(r.data) - r.at} bytes past the last match")
    except ValueError as error:
        print(f"{sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
