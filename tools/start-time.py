#!/usr/bin/env python3
"""start-time.py [--runs N] [--empty-cache | --fresh-cache] [--nice] [BUILD_FOLDER]: times the start of the
real program, from the moment it is launched to the first picture in its window, on an X display of its own
(Xvfb).

Xvfb keeps its screen in a file, which this reads as the program starts: the first frame is the first moment
at which the window's place on the screen changes. It prints one JSON object, with each run's milliseconds
and their median. --empty-cache starts every run with no compiled shaders (MESA_SHADER_CACHE_DISABLE), as on
a first start; --fresh-cache gives every run a new, empty cache folder instead (MESA_SHADER_CACHE_DIR), so
that the driver also looks there and stores what it compiles, as on a first start after installing;
otherwise one untimed run fills the cache first. --nice runs the display and the program at the highest
priority, which keeps the figure close to an idle machine's when others are busy.
BUILD_FOLDER is build/release by default.
"""

import argparse
import json
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCREEN = (800, 1200)
WINDOW = (540, 960)
GIVE_UP_SECONDS = 30
POLL_SECONDS = 0.0005
SETTLE_SECONDS = 0.5
TRIES = 3


class Screen:
    """The display's pixels, as Xvfb writes them: a header, a colour table, then rows of four bytes a pixel."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.map = mmap.mmap(self.file.fileno(), 0, access=mmap.ACCESS_READ)
        (header,) = struct.unpack(">I", self.map[0:4])
        (self.row_bytes,) = struct.unpack(">I", self.map[48:52])
        (colours,) = struct.unpack(">I", self.map[76:80])
        self.start = header + 12 * colours

    def pixels(self, places):
        return [self.map[self.start + y * self.row_bytes + 4 * x:][:4] for x, y in places]

    def close(self):
        self.map.close()
        self.file.close()


def window_places():
    """A few points inside the window, which the display centres when there is no window manager."""
    left, top = ((s - w) // 2 for s, w in zip(SCREEN, WINDOW))
    return [(left + WINDOW[0] * fx // 8, top + WINDOW[1] * fy // 8) for fx, fy in ((4, 4), (1, 1), (7, 7))]


def start_display(folder, priority):
    read_end, write_end = os.pipe()
    size = "%dx%dx24" % SCREEN
    display = subprocess.Popen(
        priority + ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-fbdir", folder, "-nolisten", "tcp"],
        pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = os.read(read_end, 64).decode().strip()
    os.close(read_end)
    if not number:
        sys.exit("start-time: the display did not start")
    return display, ":" + number


def time_one_start(program, display, screen, folder, cache, priority):
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
               BRENVALE_DATA_DIR=os.path.join(folder, "data"))
    env.pop("BRENVALE_PUBLISHER", None)
    if cache == "empty":
        env["MESA_SHADER_CACHE_DISABLE"] = "true"
    elif cache == "fresh":
        env.pop("MESA_SHADER_CACHE_DISABLE", None)
        env["MESA_SHADER_CACHE_DIR"] = tempfile.mkdtemp(prefix="shaders-", dir=folder)
    places = window_places()
    time.sleep(SETTLE_SECONDS)  # for the last run's window to go
    before = screen.pixels(places)
    launched = time.monotonic()
    log = open(os.path.join(folder, "log"), "w+")
    app = subprocess.Popen(priority + [program, "--size", "%dx%d" % WINDOW], env=env,
                           stdout=subprocess.DEVNULL, stderr=log)
    try:
        while screen.pixels(places) == before:
            if time.monotonic() - launched > GIVE_UP_SECONDS or app.poll() is not None:
                log.seek(0)
                return None, log.read()
            time.sleep(POLL_SECONDS)
        return 1000 * (time.monotonic() - launched), ""
    finally:
        app.terminate()
        app.wait()
        log.close()


def timed_start(*arguments):
    """Tries again when the program could not reach the display, which a busy machine sometimes causes."""
    for _ in range(TRIES):
        milliseconds, log = time_one_start(*arguments)
        if milliseconds is not None:
            return milliseconds
    sys.exit("start-time: the window showed nothing\n" + log)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=Path(__file__).resolve().parents[1] / "build" / "release")
    parser.add_argument("--runs", type=int, default=5)
    caches = parser.add_mutually_exclusive_group()
    caches.add_argument("--empty-cache", action="store_true")
    caches.add_argument("--fresh-cache", action="store_true")
    parser.add_argument("--nice", action="store_true")
    options = parser.parse_args()
    program = str(Path(options.build) / "brenvale")
    priority = ["nice", "-n", "-20"] if options.nice else []

    with tempfile.TemporaryDirectory() as folder:
        display, name = start_display(folder, priority)
        try:
            screen = Screen(os.path.join(folder, "Xvfb_screen0"))
            cache = "empty" if options.empty_cache else "fresh" if options.fresh_cache else "warm"
            if cache == "warm":
                timed_start(program, name, screen, folder, cache, priority)
            times = [timed_start(program, name, screen, folder, cache, priority) for _ in range(options.runs)]
            screen.close()
        finally:
            display.terminate()
            display.wait()
    print(json.dumps({"first_frame_ms": [round(t, 1) for t in times],
                      "median_ms": round(statistics.median(times), 1),
                      "empty_cache": options.empty_cache, "fresh_cache": options.fresh_cache}))


if __name__ == "__main__":
    main()
