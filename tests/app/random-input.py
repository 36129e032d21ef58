#!/usr/bin/env python3
"""Random input for the running quillmark.exe, and the check of the save it leaves.

  random-input.py drive ORIGIN_X ORIGIN_Y SEED SECONDS PROBE_EXE LOG
      For SECONDS, sends seeded random clicks, quick taps, drags, wheel turns and keys to the
      canvas whose top-left screen pixel is ORIGIN_X, ORIGIN_Y, never onto what leaves the
      program or opens another window. Every few seconds it asks PROBE_EXE whether another window
      opened. Writes each action to LOG; exit code 1 when a check failed.
  random-input.py check ORIGINAL SAVED MAP
      Compares the saved file with the original byte by byte: they may differ only in the flag
      byte and in the editable values of each record that MAP ("flag N", "record I N" lines, as
      quillmark-fixture mapped prints them) places. Exit code 1 at the first other difference.
"""
import random
import subprocess
import sys
import time

# Canvas rectangles (left, top, right, bottom) as the screen layout gives them.
MAIN_PAGE_TARGETS = [(55, 264, 180, 284), (55, 324, 180, 344), (55, 354, 180, 374)]  # 保存, 修改人物, 修改物品
CHARACTER_PAGE_BOXES = (
    [(245, 15, 555, 50)]  # name box
    + [(470, 200 + 14 * k, 518, 214 + 14 * k) for k in range(24)]  # skill boxes
    + [(120, 418 + 25 * j, 216, 433 + 25 * j) for j in range(4)]  # attribute boxes
    + [(113, 537, 209, 552), (375, 537, 471, 552), (375, 557, 471, 572)]  # point boxes
)
CHARACTER_PAGE_TARGETS = (
    CHARACTER_PAGE_BOXES
    + [(685, 555, 785, 590), (595, 66, 715, 111)]  # 完成, check box
    + [(278, 200 + 14 * k, 460, 214 + 14 * k) for k in range(24)]  # skill labels
    + [(575, 287 + 15 * i, 767, 302 + 15 * i) for i in range(16)]  # character list
)
ITEMS_PAGE_BOXES = [(640, 550, 736, 568)]  # money
SCROLL_TRACK = (769, 50, 783, 510)
SCROLL_THUMB_TOP = (774, 55, 779, 145)  # where the thumb rests before any scrolling
ITEMS_PAGE_TARGETS = ITEMS_PAGE_BOXES + [(551, 42, 767, 520), SCROLL_TRACK, SCROLL_THUMB_TOP]
PAGE_TARGETS = [MAIN_PAGE_TARGETS, CHARACTER_PAGE_TARGETS, ITEMS_PAGE_TARGETS]
PAGE_BOXES = [MAIN_PAGE_TARGETS, CHARACTER_PAGE_BOXES, ITEMS_PAGE_BOXES]  # the main page has none
TARGETS = MAIN_PAGE_TARGETS + CHARACTER_PAGE_TARGETS + ITEMS_PAGE_TARGETS

# Never pressed or released over, on any page: the web-page entries, "载入存档", "另存为",
# "退出" and the logo.
FORBIDDEN = [(55, 174, 180, 254), (55, 294, 180, 314), (55, 384, 180, 404), (695, 15, 783, 48)]
FORBIDDEN_MARGIN = 4

TYPED = "0123456789abcdefghijklmnopqrstuvwxyz-"
KEYS = ["BackSpace", "Tab", "Return", "Left", "Right", "Up", "Down", "c", "i", "Escape", "F12"]
EPISODE_SECONDS = 4.0


def forbidden(x, y):
    m = FORBIDDEN_MARGIN
    return any(l - m <= x < r + m and t - m <= y < b + m for l, t, r, b in FORBIDDEN)


class Driver:
    def __init__(self, origin, rng, probe, log):
        self.origin = origin
        self.rng = rng
        self.probe = probe
        self.log = log
        self.page = 0  # the page the episode began on; the input may have left it since
        self.start = time.monotonic()

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], check=False)

    def screen(self, point):
        return self.origin[0] + point[0], self.origin[1] + point[1]

    def point(self):
        """A point inside a control most of the time, mostly one of the episode's page."""
        while True:
            chance = self.rng.random()
            if chance < 0.8:
                l, t, r, b = self.rng.choice(PAGE_TARGETS[self.page] if chance < 0.65 else TARGETS)
                p = (self.rng.randrange(l, r), self.rng.randrange(t, b))
            else:
                p = (self.rng.randrange(0, 800), self.rng.randrange(0, 600))
            if not forbidden(*p):
                return p

    def move(self, p):
        self.xdotool("mousemove", *self.screen(p))

    def note(self, text):
        self.log.write(f"{time.monotonic() - self.start:7.2f} {text}\n")
        self.log.flush()

    # The actions. A held click spans frames; a quick tap may fall between two of them.
    def click(self):
        p = self.point()
        self.note(f"click {p}")
        self.move(p)
        self.xdotool("mousedown", 1)
        time.sleep(self.rng.uniform(0.08, 0.25))
        self.xdotool("mouseup", 1)

    def tap(self):
        p = self.point()
        self.note(f"tap {p}")
        self.move(p)
        self.xdotool("click", 1)

    def drag(self):
        start = self.point()
        if self.rng.random() < 0.3:
            l, t, r, b = SCROLL_THUMB_TOP
            start = ((l + r) // 2, self.rng.randrange(t, b))
        end = self.point()
        steps = self.rng.randint(1, 6)
        self.note(f"drag {start} -> {end} in {steps}")
        self.move(start)
        self.xdotool("mousedown", 1)
        for step in range(1, steps + 1):
            time.sleep(self.rng.uniform(0.02, 0.12))
            self.move((start[0] + (end[0] - start[0]) * step // steps, start[1] + (end[1] - start[1]) * step // steps))
        time.sleep(self.rng.uniform(0.0, 0.15))
        self.xdotool("mouseup", 1)

    def wheel(self):
        p = self.point()
        button = self.rng.choice([4, 5])
        self.note(f"wheel {button} at {p}")
        self.move(p)
        self.xdotool("click", "--repeat", self.rng.randint(1, 4), button)

    def type_text(self):
        text = "".join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 12)))
        self.note(f"type {text!r}")
        self.xdotool("type", "--delay", self.rng.randint(5, 60), text)

    def edit(self):
        """A click into one of the page's boxes, then digits mostly."""
        l, t, r, b = self.rng.choice(PAGE_BOXES[self.page])
        p = (self.rng.randrange(l, r), self.rng.randrange(t, b))
        text = "".join(self.rng.choice("0123456789" * 4 + TYPED) for _ in range(self.rng.randint(1, 11)))
        self.note(f"edit {p} {text!r}")
        self.move(p)
        self.xdotool("mousedown", 1)
        time.sleep(0.15)
        self.xdotool("mouseup", 1)
        self.xdotool("key", "--repeat", self.rng.randint(1, 12), "BackSpace")
        self.xdotool("type", "--delay", self.rng.randint(5, 60), text)

    def key(self):
        key = self.rng.choice(KEYS)
        self.note(f"key {key}")
        self.xdotool("key", key)

    ACTIONS = [(click, 5), (tap, 3), (drag, 3), (wheel, 1), (edit, 4), (type_text, 2), (key, 4)]

    def start_episode(self, number):
        """Back to the main page, then one of the three pages by turn, so every page gets input."""
        self.page = number % 3
        self.note(f"episode {number} on page {self.page}")
        self.xdotool("windowfocus", "--sync", self.main_window())
        self.xdotool("key", "Escape")
        if self.page:
            l, t, r, b = MAIN_PAGE_TARGETS[self.page]
            self.move(((l + r) // 2, (t + b) // 2))
            self.xdotool("mousedown", 1)
            time.sleep(0.2)
            self.xdotool("mouseup", 1)

    def main_window(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Quillmark$"], capture_output=True, text=True)
        return (found.stdout.split() or ["0"])[0]

    def other_windows(self):
        """Dialogs and message boxes of the program, as the probe sees them through Win32."""
        found = subprocess.run(["wine", self.probe, "windows"], capture_output=True, text=True)
        return [line.strip() for line in found.stdout.splitlines() if line.startswith("window=")]

    def run(self, seconds):
        actions = [action for action, _ in self.ACTIONS]
        weights = [weight for _, weight in self.ACTIONS]
        end = time.monotonic() + seconds
        episode = 0
        while time.monotonic() < end:
            self.start_episode(episode)
            episode_end = min(end, time.monotonic() + EPISODE_SECONDS)
            while time.monotonic() < episode_end:
                self.rng.choices(actions, weights)[0](self)
                time.sleep(self.rng.uniform(0.0, 0.1))
            opened = self.other_windows()
            if opened:
                print(f"FAIL: another window opened during episode {episode}: {opened}")
                return 1
            episode += 1
        self.note(f"{episode} episodes")
        return 0


def drive(origin_x, origin_y, seed, seconds, probe, log_path):
    with open(log_path, "w") as log:
        driver = Driver((int(origin_x), int(origin_y)), random.Random(int(seed)), probe, log)
        return driver.run(float(seconds))


# Record layout: the 24 skill slots the editor shows, in row order; two slots share a byte.
NAMED_SLOTS = [36, 35, 34, 33, 27, 26, 25, 24, 23, 22, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 2, 1, 0]
SKILL_BYTES = 44
ATTRIBUTES = range(0, 16)  # strength, agility, intelligence, charisma
POINTS = range(288, 300)  # skill, attribute and weapon points
MONEY = range(304, 308)  # shown for the player only


def editable_masks(flag, records):
    """Byte offset -> the bits of that byte that saving may change."""
    masks = {flag: 0xFF}
    for index, offset in records.items():
        for field in (ATTRIBUTES, POINTS) + ((MONEY,) if index == 0 else ()):
            for i in field:
                masks[offset + i] = 0xFF
        for slot in NAMED_SLOTS:
            at = offset + SKILL_BYTES + slot // 2
            masks[at] = masks.get(at, 0) | (0x0F if slot % 2 == 0 else 0xF0)
    return masks


def describe(offset, records):
    for index, start in records.items():
        if start <= offset < start + 312:
            return f"record {index} +{offset - start}"
    return "outside every record"


def check(original_path, saved_path, map_path):
    original = open(original_path, "rb").read()
    saved = open(saved_path, "rb").read()
    if len(original) != len(saved):
        print(f"FAIL: the saved file has {len(saved)} bytes, the original {len(original)}")
        return 1
    flag, records = None, {}
    for line in open(map_path):
        words = line.split()
        if words[0] == "flag":
            flag = int(words[1])
        elif words[0] == "record" and int(words[2]) >= 0:
            records[int(words[1])] = int(words[2])
    masks = editable_masks(flag, records)
    changed = 0
    for offset, (a, b) in enumerate(zip(original, saved)):
        if a != b:
            if (a ^ b) & ~masks.get(offset, 0):
                print(f"FAIL: byte {offset} ({describe(offset, records)}) changed from {a:#04x} to {b:#04x}")
                return 1
            changed += 1
    print(f"{changed} editable byte(s) changed")
    return 0


if __name__ == "__main__":
    commands = {"drive": (drive, 6), "check": (check, 3)}
    if len(sys.argv) < 2 or sys.argv[1] not in commands or len(sys.argv) != commands[sys.argv[1]][1] + 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(commands[sys.argv[1]][0](*sys.argv[2:]))
