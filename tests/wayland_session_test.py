#!/usr/bin/env python3
"""Brindlex on Wayland, driven as a user drives it: weston runs on a virtual X server, xdotool
sends keys and clicks to weston's X window, and weston hands them to the program, which runs on
Qt's Wayland platform plugin alone. What the program shows is read from screenshots of the X
server.

Usage: wayland_session_test.py PROGRAM CASE...   (CASE: a name below, or "all")
"""

import contextlib
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 720)  # weston's output, at the top left of the X screen
PAGE = (511, 306)  # the page the program paints, below its menu bar
PAGE_COLOUR = (254, 254, 255)
TITLE_BAR = 30  # the program's own, on Wayland
MENU_BAR_AT_MOST = 25
QUIT_WITHIN = 5.0  # seconds from the last input to the end of the process


class Failure(Exception):
    pass


def run(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **options)


class Desktop:
    """Xvfb, and weston on it, each stopped and its folder removed on every way out."""

    def __init__(self, work):
        self.work = work
        self.processes = []
        try:
            self.begin()
        except BaseException:
            self.stop()
            raise

    def begin(self):
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)
        for tool in ("Xvfb", "weston", "xdotool", "xwd"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (scripts/install-deps --test installs it)")
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                   "xvfb.log", pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n") and select.select([read], [], [], max(0, deadline - time.monotonic()))[0]:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise Failure("Xvfb did not start:\n" + self.log("xvfb.log"))
        self.display = ":" + number.decode().strip()
        self.socket = f"brindlex-test-{os.getpid()}"
        # No fading: a window that fades out when its program ends would be read for the next one's.
        config = os.path.join(self.work, "weston.ini")
        with open(config, "w") as f:
            f.write("[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n")
        self.start(["weston", "--backend=x11-backend.so", f"--socket={self.socket}", f"--config={config}",
                    f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--idle-time=0"], "weston.log",
                   env=self.environment(DISPLAY=self.display))
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            if time.monotonic() > deadline or self.processes[-1].poll() is not None:
                raise Failure("weston did not start:\n" + self.log("weston.log"))
            time.sleep(0.1)
        time.sleep(1.0)  # its shell's panel and background

    def environment(self, **extra):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME")}
        env["XDG_RUNTIME_DIR"] = self.runtime
        env.update(extra)
        return env

    def start(self, command, log, **options):
        with open(os.path.join(self.work, log), "wb") as out:
            process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, start_new_session=True,
                                       **options)
        self.processes.append(process)
        return process

    def log(self, name):
        with open(os.path.join(self.work, name), errors="replace") as f:
            return f.read()

    def stop(self):
        for process in reversed(self.processes):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.wait()

    def xdotool(self, *arguments):
        run("xdotool", *arguments, env={**os.environ, "DISPLAY": self.display})

    # weston's pointer follows the X pointer's moves, not its place: from the corner, the two meet.
    def click(self, x, y, times=1):
        self.xdotool("mousemove", "0", "0")
        time.sleep(0.05)
        self.xdotool("mousemove", str(x), str(y))
        time.sleep(0.1)
        self.xdotool("click", "--repeat", str(times), "--delay", "80", "1")

    # Out of the way of what is read from the screen: weston draws its pointer into it.
    def park_pointer(self):
        self.xdotool("mousemove", "0", "0")
        time.sleep(0.05)
        self.xdotool("mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))

    def keys(self, *names, pause=0.35):
        for name in names:
            self.xdotool("key", name)
            time.sleep(pause)

    def screenshot(self):
        data = run("xwd", "-root", "-silent", env={**os.environ, "DISPLAY": self.display}).stdout
        header = struct.unpack(">25I", data[:100])
        size, width, height, per_line, colours = header[0], header[4], header[5], header[12], header[19]
        if header[11] != 32 or header[7] != 0:
            raise Failure("unexpected screenshot format")
        return Picture(data[size + 12 * colours:], width, height, per_line)


class Picture:
    def __init__(self, pixels, width, height, per_line):
        self.pixels, self.width, self.height, self.per_line = pixels, width, height, per_line

    def at(self, x, y):
        i = y * self.per_line + 4 * x
        return self.pixels[i + 2], self.pixels[i + 1], self.pixels[i]

    def rows(self, colour):
        """For each row of weston's output, the first and last x of the colour, or None."""
        blue, green, red = colour[2], colour[1], colour[0]
        pixel = bytes((blue, green, red))
        found = []
        for y in range(SCREEN[1]):
            row = self.pixels[y * self.per_line:y * self.per_line + 4 * SCREEN[0]]
            first = last = None
            for x in range(0, SCREEN[0]):
                if row[4 * x:4 * x + 3] == pixel:
                    first = x if first is None else first
                    last = x
            found.append((first, last))
        return found

    def page(self):
        """The page's rectangle (left, top, width, height), found as the largest block of its
        colour, or None where it is not painted."""
        rows = self.rows(PAGE_COLOUR)
        best = None
        y = 0
        while y < len(rows):
            if rows[y][0] is None or rows[y][1] - rows[y][0] + 1 < PAGE[0] - 2:
                y += 1
                continue
            top = y
            while y < len(rows) and rows[y][0] is not None and rows[y][1] - rows[y][0] + 1 >= PAGE[0] - 2:
                y += 1
            if best is None or y - top > best[3]:
                best = (rows[top][0], top, rows[top][1] - rows[top][0] + 1, y - top)
        return best

    def save(self, path):
        with open(path, "wb") as f:
            f.write(f"P6 {self.width} {self.height} 255\n".encode())
            for y in range(self.height):
                row = self.pixels[y * self.per_line:y * self.per_line + 4 * self.width]
                f.write(bytes(b for x in range(self.width) for b in (row[4 * x + 2], row[4 * x + 1], row[4 * x])))

    def region(self, left, top, width, height):
        return b"".join(self.pixels[(top + y) * self.per_line + 4 * left:(top + y) * self.per_line + 4 * (left + width)]
                        for y in range(height))

    def dark_columns(self, left, top, width, height, limit=250):
        """The x of each column in the box that holds a dark pixel."""
        return [x for x in range(left, left + width)
                if any(sum(self.at(x, y)) < limit for y in range(top, top + height))]


def clusters(columns, gap=6):
    groups = []
    for x in columns:
        if groups and x - groups[-1][-1] <= gap:
            groups[-1].append(x)
        else:
            groups.append([x])
    return [(g[0], g[-1]) for g in groups]


class Program:
    def __init__(self, desktop, path, label):
        self.desktop = desktop
        self.label = label
        self.stderr = os.path.join(desktop.work, f"{label}.stderr")
        with open(self.stderr, "wb") as err:
            self.process = subprocess.Popen([path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err,
                                            env=desktop.environment(WAYLAND_DISPLAY=desktop.socket,
                                                                    QT_QPA_PLATFORM="wayland"))

    def fail(self, message):
        # What the screen showed then, beside the test's working folder.
        shot = os.path.abspath(f"wayland-{self.label}.ppm")
        with contextlib.suppress(Exception):
            self.desktop.screenshot().save(shot)
            message += f" (the screen then: {shot})"
        with open(self.stderr, errors="replace") as f:
            err = f.read()
        raise Failure(f"{self.label}: {message}" + (f"\nits stderr:\n{err}" if err else ""))

    def wait_for_page(self, within=30.0, shown=None):
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                self.fail(f"ended with status {self.process.returncode}")
            picture = self.desktop.screenshot()
            page = picture.page()
            if page and page[2] >= PAGE[0] - 2 and page[3] >= PAGE[1] - 2 and (shown is None or shown(page)):
                return picture, page
            time.sleep(0.2)
        self.fail("its page was not painted")

    def alive(self):
        return self.process.poll() is None

    def expect_end(self, within=QUIT_WITHIN):
        try:
            status = self.process.wait(timeout=within)
        except subprocess.TimeoutExpired:
            self.kill()
            self.fail(f"still running {within} s after the quit")
        if status != 0:
            self.fail(f"ended with status {status}")

    def kill(self):
        if self.alive():
            self.process.kill()
            self.process.wait()


# Each way to quit is reached from the title screen. What opens the Help menu is tried again
# should the menu not show: on a busy machine an input can come before the window takes it, and
# the test is of the quit, not of that.
def menu_titles(picture, page):
    # The menu bar's titles, left to right, as runs of dark pixels in the row above the page.
    return clusters(picture.dark_columns(page[0], page[1] - 18, page[2], 12), gap=13)


def open_help_menu(desktop, program, picture, page, open_it):
    titles = menu_titles(picture, page)
    if len(titles) != 3:
        program.fail(f"found {len(titles)} menu titles")
    below_help = (titles[2][0], page[1] + 2, 60, 30)  # where the menu opens, blank page until then
    before = picture.region(*below_help)
    for _ in range(3):
        open_it(titles[2])
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            if desktop.screenshot().region(*below_help) != before:
                return titles[2]
            time.sleep(0.1)
        desktop.keys("Escape", "Escape")
    program.fail("the Help menu did not open")


def quit_by_keyboard(desktop, program, picture, page):
    def open_it(_):
        desktop.click(page[0] + 20, page[1] + page[3] - 20)  # gives the window the keys
        time.sleep(0.3)
        desktop.keys("alt", "Left", "Down")  # the menu bar, round to Help, open it

    open_help_menu(desktop, program, picture, page, open_it)
    desktop.keys("Return")  # its first item: Quit


def quit_by_mouse(desktop, program, picture, page):
    def open_it(title):
        desktop.click((title[0] + title[1]) // 2, page[1] - 12)

    title = open_help_menu(desktop, program, picture, page, open_it)
    desktop.click(title[0] + 15, page[1] + 10)  # the first item: Quit


def chrome_above(picture, page):
    """How many rows of the window stand above its page: the menu bar and the title bars, light in
    the default palette, up to weston's darker background."""
    x, y = page[0] + 3, page[1] - 2
    while y >= 0 and sum(picture.at(x, y)) > 500:
        y -= 1
    return page[1] - 1 - y


def title_bar_top(picture, page):
    return page[1] - chrome_above(picture, page)


def title_bar_boxes(picture, page):
    # The boxes at the right end of the topmost title bar, as runs of dark pixels.
    top = title_bar_top(picture, page) + 2
    return clusters(picture.dark_columns(page[0] + page[2] - 90, top, 90, TITLE_BAR - 4), gap=4)


def wait_for_window(program, within=15.0):
    """The page with the menu bar's three titles and the title bar's two boxes, in the same place
    on two screenshots running: on a busy machine a screenshot can catch the window still being
    drawn, or not yet active, its boxes grey. Where that never comes, the caller says what is
    missing."""
    deadline = time.monotonic() + within
    last = None
    while True:
        picture, page = program.wait_for_page()
        drawn = len(menu_titles(picture, page)) == 3 and len(title_bar_boxes(picture, page)) == 2
        if (drawn and page == last) or time.monotonic() > deadline:
            return picture, page
        last = page if drawn else None
        time.sleep(0.2)


def quit_by_close_box(desktop, program, picture, page):
    boxes = title_bar_boxes(picture, page)
    if not boxes:
        program.fail("found no box in the title bar")
    close = boxes[-1]
    desktop.click((close[0] + close[1]) // 2, title_bar_top(picture, page) + TITLE_BAR // 2)


QUITS = {"keyboard": quit_by_keyboard, "mouse": quit_by_mouse, "close-box": quit_by_close_box}


@contextlib.contextmanager
def busy_cores():
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(os.cpu_count() or 1)]
    try:
        yield
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()


def quits(desktop, path, tries, busy):
    for way, act in QUITS.items():
        for attempt in range(1, tries + 1):
            program = Program(desktop, path, f"quit-{way}-{'busy' if busy else 'idle'}-{attempt}")
            try:
                desktop.park_pointer()
                picture, page = wait_for_window(program)
                time.sleep(0.3)  # weston's focus and pointer reach a window a moment after its first frame
                act(desktop, program, picture, page)
                program.expect_end()
            finally:
                program.kill()
        print(f"{way}: {tries} of {tries} quits ended with status 0 {'with every core busy' if busy else 'idle'}")


def case_quit_idle(desktop, path):
    quits(desktop, path, 4, busy=False)


def case_quit_busy(desktop, path):
    with busy_cores():
        quits(desktop, path, 12, busy=True)


def case_no_maximize_box(desktop, path):
    program = Program(desktop, path, "boxes")
    try:
        picture, page = wait_for_window(program)
        chrome = chrome_above(picture, page)
        if chrome > TITLE_BAR + MENU_BAR_AT_MOST:
            program.fail(f"{chrome} rows above the page: a title bar above the program's own")
        boxes = title_bar_boxes(picture, page)
        if len(boxes) != 2:
            program.fail(f"the title bar has {len(boxes)} boxes, not minimise and close")
        # A double click on the title bar maximizes nothing either: the page stays where it was.
        desktop.click(page[0] + page[2] // 3, title_bar_top(picture, page) + TITLE_BAR // 2, times=2)
        time.sleep(1.0)
        desktop.park_pointer()
        _, after = program.wait_for_page()
        if after != page or not program.alive():
            program.fail(f"a double click on the title bar moved the page from {page[:2]} to {after[:2]}")
        print("the title bar shows minimise and close only, and a double click leaves the window as it is")
    finally:
        program.kill()


def toggled_by(desktop, path, label, key):
    """The compositor's key puts the window in a state and takes it out again: after each, the
    program still runs, takes the keys, and its page is painted."""
    program = Program(desktop, path, label)
    try:
        _, page = wait_for_window(program)
        desktop.click(page[0] + 20, page[1] + page[3] - 20)
        time.sleep(0.3)
        for step in ("in", "out"):
            desktop.keys(key, pause=1.0)
            _, now = program.wait_for_page(within=10, shown=lambda p, before=page: p[:2] != before[:2])
            page = now
            # A key makes the program paint again, which is when a wrong size used to end it.
            desktop.keys("Tab", pause=0.8)
            if not program.alive():
                program.fail(f"ended after {key} ({step}) with status {program.process.returncode}")
            program.wait_for_page(within=5)
            print(f"{key} ({step}): still running, page painted at {now[:2]}")
        program.process.send_signal(signal.SIGTERM)
        program.process.wait(timeout=10)
    finally:
        program.kill()


def case_maximize(desktop, path):
    toggled_by(desktop, path, "maximize", "super+shift+m")


def case_fullscreen(desktop, path):
    toggled_by(desktop, path, "fullscreen", "super+shift+f")


def case_super_keeps_about(desktop, path):
    program = Program(desktop, path, "about")
    try:
        picture, page = wait_for_window(program)
        title_screen = picture.region(*page)
        for _ in range(3):  # as with the Help menu, an input can come before the window takes it
            desktop.click(page[0] + 20, page[1] + page[3] - 20)
            time.sleep(0.3)
            desktop.keys("alt", "Left", "Down", "Down", "Return", pause=0.4)  # Help > About Brindlex
            time.sleep(0.5)
            about = desktop.screenshot().region(*page)
            if about != title_screen:
                break
            desktop.keys("Escape", "Escape")
        else:
            program.fail("the About screen did not open")
        for key in ("super", "Super_R"):
            desktop.keys(key, pause=0.8)
            if desktop.screenshot().region(*page) != about:
                program.fail(f"{key} alone left the About screen")
        desktop.keys("Escape", pause=0.8)
        now = desktop.screenshot().region(*page)
        if now == about:
            program.fail("Escape did not leave the About screen")
        print("Super_L and Super_R alone keep the About screen; Escape leaves it")
        program.process.send_signal(signal.SIGTERM)
        program.process.wait(timeout=10)
    finally:
        program.kill()


CASES = {name[len("case_"):].replace("_", "-"): function
         for name, function in sorted(globals().items()) if name.startswith("case_")}


def main():
    # ctest ends a test that runs past its time with SIGTERM: clean up then too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    path = os.path.abspath(sys.argv[1])
    names = list(CASES) if sys.argv[2:] == ["all"] else sys.argv[2:]
    work = tempfile.mkdtemp(prefix="brindlex-wayland-")
    desktop = None
    try:
        desktop = Desktop(work)
        for name in names:
            CASES[name](desktop, path)
    except Failure as failure:
        print(f"FAILED: {failure}")
        if desktop:
            print("weston's log ends:\n" + desktop.log("weston.log")[-2000:])
        return 1
    finally:
        if desktop:
            desktop.stop()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
