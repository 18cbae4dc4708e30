#!/usr/bin/env python3
"""Lists the places where an object's or an action's per-frame code leaves the frame right after it
changes its state, so that each can be held against the rule it codes.

A state switch is a call that moves the animation or the action (SetSequence, NextSequence,
SetAction, NextFrame, SetFrame, SetActionSequence, a landing helper), or a write to a step or state
word (objectCounters[i], step..., state, phase, moveCounter..., counter). A site is then:
  return  a `return` (or `continue`) at most WINDOW lines after a switch in the same block;
  break   a `break` out of a case at most WINDOW lines after a switch in the same case;
  else    an `else` (or `else if`) arm after an `if` arm that holds a switch: on the frame of the
          switch the arm does not run.
Each site is printed once, as "path:line: kind: code"; the switch it follows is on the lines above.

  scripts/list-frame-ends.py [--window N] [--count] [paths...]   (default: fighters fighter battle)
"""
import argparse
import os
import re
import sys

SWITCH = re.compile(
    r"\b(SetSequence|NextSequence|SetAction|SetActionSequence|NextFrame|SetFrame|"
    r"[A-Za-z]*Land[A-Za-z]*)\s*\("
    r"|\b(objectCounters\s*\[\s*\w+\s*\]|step\w*|\w*[sS]tep|state|phase|moveCounter\d|counter\d?|"
    r"frameIndex|sequenceIndex)"
    r"\s*(=(?!=)|\+=|-=|\+\+|--)"
    r"|(\+\+|--)\s*(objectCounters\s*\[\s*\w+\s*\]|step\w*|\w*[sS]tep|state|phase|moveCounter\d)\b"
)
# Declarations of a reference to a step word (`int16_t& step = objectCounters[0];`) switch nothing.
DECLARATION = re.compile(r"^\s*(const\s+)?[\w:<>]+\s*[&*]\s*\w+\s*=")
EXIT = re.compile(r"\b(return|continue|break)\b")
ELSE = re.compile(r"\belse\b")


def strip_code(text):
    """Blanks comments, strings and character literals, keeping every newline in place."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


ALIAS = re.compile(r"&\s*(\w+)\s*=\s*(objectCounters\s*\[|\w*[cC]ounter\w*\b(?!\s*\())")


def switch_lines(lines):
    """Lines that switch a state; a reference bound to a step word (`int16_t& shown =
    objectCounters[0];`) is a step word from then on."""
    aliases = sorted({m.group(1) for line in lines for m in ALIAS.finditer(line)})
    alias = re.compile(r"\b(" + "|".join(aliases) + r")\s*(=(?!=)|\+=|-=|\+\+|--)|(\+\+|--)\s*("
                       + "|".join(aliases) + r")\b") if aliases else None
    return {
        i for i, line in enumerate(lines)
        if (SWITCH.search(line) or (alias and alias.search(line))) and not DECLARATION.match(line)
    }


def block_start(code, pos):
    """Offset of the `{` that opens the block holding pos (or 0)."""
    depth = 0
    for k in range(pos - 1, -1, -1):
        ch = code[k]
        if ch == "}":
            depth += 1
        elif ch == "{":
            if depth == 0:
                return k
            depth -= 1
    return 0


def case_start(code, pos, block):
    """Offset of the nearest `case`/`default` label at the block's own depth before pos."""
    depth = 0
    k = pos - 1
    while k > block:
        ch = code[k]
        if ch == "}":
            depth += 1
        elif ch == "{":
            depth -= 1
        elif depth == 0 and (code.startswith("case", k) or code.startswith("default", k)) \
                and not code[k - 1].isalnum() and code[k - 1] != "_":
            return k
        k -= 1
    return block


def line_of(line_starts, pos):
    lo, hi = 0, len(line_starts) - 1
    while lo < hi:
        mid = (lo + hi + 1) // 2
        if line_starts[mid] <= pos:
            lo = mid
        else:
            hi = mid - 1
    return lo


def preceding_arm(code, pos):
    """Offsets (start, end) of the `if` arm that an `else` at pos closes."""
    k = pos - 1
    while k >= 0 and code[k].isspace():
        k -= 1
    if k < 0:
        return None
    if code[k] == "}":
        depth = 0
        for j in range(k, -1, -1):
            if code[j] == "}":
                depth += 1
            elif code[j] == "{":
                depth -= 1
                if depth == 0:
                    return j, k
        return None
    if code[k] == ";":  # a one-statement arm: back to the `)` of its condition
        j = k - 1
        while j >= 0 and code[j] not in ";{}":
            j -= 1
        return j + 1, k
    return None


def sites_in(path, window):
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    code = strip_code(raw)
    lines = code.split("\n")
    raw_lines = raw.split("\n")
    line_starts = [0]
    for line in lines[:-1]:
        line_starts.append(line_starts[-1] + len(line) + 1)
    switches = switch_lines(lines)
    found = []
    for m in EXIT.finditer(code):
        ln = line_of(line_starts, m.start())
        block = block_start(code, m.start())
        start = block
        if m.group(1) == "break":
            start = case_start(code, m.start(), block)
        first = max(line_of(line_starts, start), ln - window)
        hits = [s for s in switches if first <= s <= ln]
        # The switch lies between the block's (or the case's) start and the exit, at most `window`
        # lines above it.
        if hits:
            found.append((ln, m.group(1)))
    for m in ELSE.finditer(code):
        arm = preceding_arm(code, m.start())
        if arm is None:
            continue
        a, b = line_of(line_starts, arm[0]), line_of(line_starts, arm[1])
        if any(a <= s <= b for s in switches):
            ln = line_of(line_starts, m.start())
            found.append((ln, "else"))
    seen = set()
    for ln, kind in sorted(found):
        if (ln, kind) in seen:
            continue
        seen.add((ln, kind))
        yield ln + 1, kind, raw_lines[ln].strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--window", type=int, default=12,
                        help="lines between a switch and the return or break that follows it")
    parser.add_argument("--count", action="store_true", help="only the number of sites per folder")
    parser.add_argument("paths", nargs="*", default=["fighters", "fighter", "battle"])
    args = parser.parse_args()
    counts = {}
    for root in args.paths:
        files = [root] if os.path.isfile(root) else sorted(
            os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs if f.endswith((".cpp", ".h")))
        for path in sorted(files):
            for ln, kind, text in sites_in(path, args.window):
                folder = os.path.dirname(path)
                counts[folder] = counts.get(folder, 0) + 1
                if not args.count:
                    print(f"{path}:{ln}: {kind}: {text}")
    if args.count:
        for folder in sorted(counts):
            print(f"{counts[folder]:6d} {folder}")
        print(f"{sum(counts.values()):6d} in all")


if __name__ == "__main__":
    sys.exit(main())
