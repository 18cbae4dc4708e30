#!/usr/bin/env python3
"""Marks fighters as unlocked in a score file that the program wrote, as playing them would; with
--story-cleared, marks their stories cleared at the first difficulty instead, as finishing them
would (the program opens the stories that follow a cleared one when it reads the file).

    unlock_fighter.py [--story-cleared] <score file> <fighter id>...

The score file is the program's plaintext (data version, cleared difficulties, then three blocks of
one byte per fighter: story cleared, story available, fighter unlocked, ...) deflated, with the
bytes in reverse order and each one scrambled by its position times 0x6B. The file is rewritten in
the same form; a file that does not read ends the script with status 1.
"""
import sys
import zlib

FIGHTER_COUNT = 20
SCRAMBLE = 0x6B
STORY_CLEARED_AT = 4 + 4
UNLOCKED_AT = STORY_CLEARED_AT + 2 * FIGHTER_COUNT


def unscramble(stored):
    size = len(stored)
    return bytes(stored[size - 1 - i] ^ ((i * SCRAMBLE) & 0xFF) for i in range(size))


def scramble(compressed):
    size = len(compressed)
    out = bytearray(size)
    for i in range(size):
        out[size - 1 - i] = compressed[i] ^ ((i * SCRAMBLE) & 0xFF)
    return bytes(out)


def main():
    args = sys.argv[1:]
    story_cleared = bool(args) and args[0] == "--story-cleared"
    if story_cleared:
        args = args[1:]
    path = args[0]
    with open(path, "rb") as f:
        stored = f.read()
    try:
        plaintext = bytearray(zlib.decompress(unscramble(stored)))
    except zlib.error as error:
        print(f"{path} does not read: {error}", file=sys.stderr)
        return 1
    for fighter in (int(arg) for arg in args[1:]):
        if not 0 <= fighter < FIGHTER_COUNT:
            print(f"no fighter {fighter}", file=sys.stderr)
            return 1
        if story_cleared:
            plaintext[STORY_CLEARED_AT + fighter] |= 1
        else:
            plaintext[UNLOCKED_AT + fighter] = 1
    with open(path, "wb") as f:
        f.write(scramble(zlib.compress(bytes(plaintext))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
