#!/usr/bin/env python3
"""Reads windows of the display for the end-to-end scripts, staying up for the whole script so that
a screenshot costs no program start. One request a line on standard input, one answer line each:

    grab <window> <png file>   the window as the screen shows it, kept for `pixels` and written
                               to the PNG file; answers "ok", or "fail <why>"
    look <window>              as grab, kept for `pixels` only: no file is written, which costs
                               more than the read itself (a loop that looks twenty times a second
                               while it waits took half a core for its pictures alone)
    save <png file>            writes the last picture kept to the PNG file; "ok", or "fail"
    pixels <x> <y> [<x> <y> ...]
                               the colours of the last grab at those points, "r g b" each,
                               separated by "|"; "fail" before any grab or outside it
    digest <window>            a digest of the window's pixels (the last grab is kept); "fail" when
                               it cannot be read
    tap <key>                  presses and releases the key (xdotool's names: z, Down, Escape ...)
                               on the window that has the keyboard, the two in one write to the
                               display, so that no wait between them can hold the key; "ok" or "fail"

A request may start with a tag, "#<word>", which its answer then starts with too.

Run as `window_reader.py --watch-row <window> <y> <r> <g> <b> <least>` it instead reads that one
row of the window again and again (about a hundred times a second) until it is stopped, and writes
a line for each reading in which the colour (each channel within 12) runs along the row for at
least <least> pixels: the seconds since it began and the left end of the widest such run. A line
"<seconds> reading" goes to standard error once it has read the row for the first time, and why the
row cannot be read, once each time it stops being readable. A thing
on screen for a fraction of a second, too short for a screenshot loop, is seen that way.
`--watch-rows <window> <top> <bottom> <step> <r> <g> <b> <least>` reads the rows top, top + step,
... as far as bottom the same way, and adds the row to each line it writes. A window given as
"caption:<text>" is the first top-level window whose caption starts with the text, looked for
about a hundred times a second until it shows: a watcher started before the program reads its
window from its first pictures (the "reading" line comes once the display is open).

Talks to libX11 directly (ctypes), so that it needs nothing beyond Python and the X library."""
import ctypes
import ctypes.util
import hashlib
import os
import struct
import sys
import time
import zlib

ZPIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as the channel masks.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class Display:
    def __init__(self):
        # The library by its usual name first: find_library runs other programs to look for it,
        # which takes seconds on a loaded machine.
        try:
            self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        except OSError:
            self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
            [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
        x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                            ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XFree.argtypes = [ctypes.c_void_p]
        x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                 ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                 ctypes.POINTER(ctypes.c_uint)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_void_p)]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window that has gone or is not shown is an error of the request, not of this reader.
        self.handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self.handler)
        # A display busy answering others can refuse a connection for a moment.
        for _ in range(150):
            self.display = x.XOpenDisplay(None)
            if self.display:
                break
            time.sleep(0.2)
        else:
            raise SystemExit("window_reader: cannot open the display")
        self.root = x.XDefaultRootWindow(self.display)

    def tap(self, name):
        """Presses and releases the key of that name (as xdotool names keys) through the XTEST
        extension, both in one write to the display: "ok", or "fail <why>"."""
        if not hasattr(self, "xtst"):
            try:
                self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
            except OSError:
                self.xtst = None
            if self.xtst is not None:
                self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
                self.x.XStringToKeysym.restype = ctypes.c_ulong
                self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
                self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
                self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
                self.x.XFlush.argtypes = [ctypes.c_void_p]
        if self.xtst is None:
            return "fail no XTEST library"
        keysym = self.x.XStringToKeysym(name.encode())
        code = self.x.XKeysymToKeycode(self.display, keysym) if keysym else 0
        if not code:
            return "fail no key " + name
        self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.x.XFlush(self.display)
        return "ok"

    def geometry(self, window):
        root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
        if not self.x.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                                   ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth)):
            return None
        return w.value, h.value

    def find_window(self, caption):
        """The first top-level window whose caption starts with the text given, or None."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return None
        found = None
        try:
            for i in range(count.value):
                name = ctypes.c_void_p()
                if self.x.XFetchName(self.display, children[i], ctypes.byref(name)) and name.value:
                    if ctypes.string_at(name.value).decode("utf-8", "replace").startswith(caption):
                        found = children[i]
                    self.x.XFree(name)
                if found is not None:
                    break
        finally:
            if children:
                self.x.XFree(children)
        return found

    def read(self, window, top=0, rows=None):
        """The window's area of the screen as (width, height, RGB bytes), or a reason it cannot be read;
        given a top row and a number of rows, only those. Read from the root window, so the picture is
        what the screen shows there, as a person sees it."""
        size = self.geometry(window)
        screen = self.geometry(self.root)
        if size is None or screen is None:
            return "no such window"
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        if not self.x.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x),
                                            ctypes.byref(y), ctypes.byref(child)):
            return "the window is on another screen"
        width, height = size
        if rows is not None:
            if not (0 <= top and top + rows <= height):
                return "the rows are outside the window"
            y.value += top
            height = rows
        if x.value < 0 or y.value < 0 or x.value + width > screen[0] or y.value + height > screen[1]:
            return "the window is not wholly on the screen"
        image = self.x.XGetImage(self.display, self.root, x.value, y.value, width, height, ALL_PLANES, ZPIXMAP)
        self.x.XSync(self.display, 0)
        if not image:
            return "the window cannot be read"
        try:
            im = image.contents
            if im.bits_per_pixel != 32 or im.red_mask != 0xFF0000 or im.green_mask != 0xFF00 or \
                    im.blue_mask != 0xFF or im.byte_order != 0:
                return "an unexpected pixel layout"
            raw = ctypes.string_at(im.data, im.bytes_per_line * height)
            stride = im.bytes_per_line
        finally:
            self.x.XFree(image.contents.data)
            self.x.XFree(image)
        # BGRX rows to packed RGB.
        if stride != width * 4:
            raw = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3] = raw[2::4]
        rgb[1::3] = raw[1::4]
        rgb[2::3] = raw[0::4]
        return width, height, bytes(rgb)


def write_png(path, width, height, rgb):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    row = width * 3
    scanlines = b"".join(b"\x00" + rgb[i * row:(i + 1) * row] for i in range(height))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(scanlines, 1)) + chunk(b"IEND", b"")
    temporary = path + ".part"
    with open(temporary, "wb") as out:
        out.write(data)
    # Whole or not at all, for a script that copies the file while this runs.
    os.replace(temporary, path)


def widest_run(rgb, want, least):
    """The left end of the widest run of colour `want` (each channel within 12) in a row of packed
    RGB, or None when no run is `least` pixels wide."""
    best_at, best, run_at, run = None, 0, 0, 0
    for x in range(len(rgb) // 3):
        if all(abs(rgb[3 * x + c] - want[c]) <= 12 for c in range(3)):
            run_at = x if run == 0 else run_at
            run += 1
            if run > best:
                best_at, best = run_at, run
        else:
            run = 0
    return best_at if best >= least else None


def watch_rows(window, top, bottom, step, want, least):
    """Reads rows top, top + step, ... up to bottom again and again; see the module's text."""
    display = Display()
    began = time.monotonic()
    unreadable = None
    ready = False
    # The moment it began on the wall clock (bash's EPOCHREALTIME reads it too): a script can tell
    # which of its readings came after a moment of its own.
    sys.stderr.write("0.000 began %.3f\n" % (time.time() - (time.monotonic() - began)))
    sys.stderr.flush()
    caption = window[len("caption:"):] if isinstance(window, str) else None
    if caption is not None:
        sys.stderr.write("%.3f reading\n" % (time.monotonic() - began))
        sys.stderr.flush()
        ready = True
        window = None
    while True:
        if window is None:
            window = display.find_window(caption)
            if window is None:
                time.sleep(0.01)
                continue
            sys.stderr.write("%.3f found the window %#x\n" % (time.monotonic() - began, window))
            sys.stderr.flush()
        got = display.read(window, top, bottom - top + 1)
        if not ready:
            # The script that started the watcher waits for this line before it goes on.
            sys.stderr.write("%.3f reading\n" % (time.monotonic() - began))
            sys.stderr.flush()
            ready = True
        if isinstance(got, str):
            if got != unreadable:
                sys.stderr.write("%.3f %s\n" % (time.monotonic() - began, got))
                sys.stderr.flush()
            unreadable = got
        else:
            unreadable = None
            width, _, rgb = got
            for y in range(top, bottom + 1, step):
                start = (y - top) * width * 3
                at = widest_run(rgb[start:start + width * 3], want, least)
                if at is not None:
                    line = "%.3f %d" % (time.monotonic() - began, at)
                    sys.stdout.write(line + ("\n" if top == bottom else " %d\n" % y))
                    sys.stdout.flush()
        time.sleep(0.01)


def main():
    def window_of(word):
        return word if word.startswith("caption:") else int(word, 0)

    if len(sys.argv) == 8 and sys.argv[1] == "--watch-row":
        y, r, g, b, least = (int(v, 0) for v in sys.argv[3:])
        watch_rows(window_of(sys.argv[2]), y, y, 1, (r, g, b), least)
        return
    if len(sys.argv) == 10 and sys.argv[1] == "--watch-rows":
        top, bottom, step, r, g, b, least = (int(v, 0) for v in sys.argv[3:])
        watch_rows(window_of(sys.argv[2]), top, bottom, max(step, 1), (r, g, b), least)
        return
    display = Display()
    last = None
    for line in sys.stdin:
        words = line.split()
        # A request that starts with "#<tag>" is answered with the same tag first: a reader that
        # gave up on a slow answer knows it for a late one.
        tag = ""
        if words and words[0].startswith("#"):
            tag = words.pop(0) + " "
        answer = "fail"
        try:
            if words and words[0] in ("grab", "look", "digest") and len(words) >= 2:
                got = display.read(int(words[1], 0))
                if isinstance(got, str):
                    answer = "fail " + got
                elif words[0] == "digest":
                    answer = hashlib.md5(got[2]).hexdigest()
                elif words[0] == "look" and len(words) == 2:
                    last = got
                    answer = "ok"
                elif words[0] == "grab" and len(words) == 3:
                    last = got
                    write_png(words[2], *got)
                    answer = "ok"
            elif words and words[0] == "save" and len(words) == 2 and last is not None:
                write_png(words[1], *last)
                answer = "ok"
            elif words and words[0] == "tap" and len(words) == 2:
                answer = display.tap(words[1])
            elif words and words[0] == "pixels" and last is not None and len(words) % 2 == 1:
                width, height, rgb = last
                colours = []
                for i in range(1, len(words), 2):
                    x, y = int(words[i]), int(words[i + 1])
                    if not (0 <= x < width and 0 <= y < height):
                        raise ValueError("outside the picture")
                    at = (y * width + x) * 3
                    colours.append("%d %d %d" % tuple(rgb[at:at + 3]))
                answer = "|".join(colours)
        except (ValueError, OSError) as error:
            answer = "fail " + str(error).replace("\n", " ")
        sys.stdout.write(tag + answer + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    main()
