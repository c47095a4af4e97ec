#!/usr/bin/env python3
"""Measures the desktop game in a virtual X display (Xvfb, xdotool).

  desktop_frames.py HEXFILL drag    a 5 s drag of the first level's first piece
                                    in a 1080 x 2340 window: frame intervals
                                    (median, p95, p99, counts over 16.7 and 25 ms)
                                    and processor time a frame
  desktop_frames.py HEXFILL still   processor share of the still menu, level
                                    selection and an untouched level, 10 s each
                                    after 3 s of rest (window as a 1280 x 1024
                                    display gives it, 425 x 921)

The game writes a line a frame to HEXFILL_FRAME_LOG (see sdl/DesktopLoop.cpp).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

SCREENS = {"drag": "1400x2600x24", "still": "1280x1024x24"}


def start_display(screen):
    for number in range(90, 140):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", screen, "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        if server.poll() is None:
            return server, f":{number}"
    sys.exit("no free display for Xvfb")


class Game:
    def __init__(self, hexfill, display, work):
        self.hexfill, self.work = hexfill, work
        self.env = dict(os.environ, DISPLAY=display, HEXFILL_FRAME_LOG=f"{work}/frames.log")
        self.log = open(f"{work}/game.log", "w+")
        self.process = subprocess.Popen([hexfill, "--data", f"{work}/data"], env=self.env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.await_line("sdl: first frame presented")
        line = self.await_line("sdl: window ")
        self.width, self.height = (int(v) for v in line.split()[2].split("x"))
        self.window = subprocess.check_output(["xdotool", "search", "--sync", "--pid",
                                               str(self.process.pid)], env=self.env,
                                              text=True).split()[0]

    def await_line(self, prefix):
        for _ in range(200):
            self.log.seek(0)
            for line in self.log:
                if line.startswith(prefix):
                    return line
            time.sleep(0.05)
        sys.exit(f"the game never logged {prefix!r}")

    def ui_position(self, path, before=""):
        script = f"screen {self.width} {self.height}\nseed 7\nwait 2.4\n{before}\ndump {path}\n"
        out = subprocess.run([self.hexfill, "--headless", "--script", "-", "--data",
                              f"{self.work}/probe"], input=script, capture_output=True,
                             text=True).stdout
        for line in out.splitlines():
            if line.startswith("dump: ") and '"position":[' in line:
                x, y = line.split('"position":[')[1].split(",")[:2]
                return float(x), float(y)
        sys.exit(f"the runner placed no {path}")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True)

    def click_ui(self, x, y):  # pixels from the bottom left
        self.xdotool("mousemove", "--window", self.window, int(x), int(self.height - y), "click", 1)

    def world_point(self, x, y):  # the 1080 x 2340 reference screen, world drawn by height
        s = self.height / 2340
        return int(self.width / 2 + (x - 540) * s), int(self.height - y * s)

    def cpu_seconds(self):
        fields = open(f"/proc/{self.process.pid}/stat").read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def frames(self, start, end):
        rows = []
        for line in open(f"{self.work}/frames.log"):
            t, cpu, presented, caught_up = line.split()
            if start <= float(t) <= end:
                rows.append((float(t), float(cpu), presented == "1", caught_up == "1"))
        return rows

    def open_level_selection(self):
        play = self.ui_position("MenuPanel/Canvas/PbPlay0")
        self.click_ui(*play)
        time.sleep(0.5)
        self.click_ui(self.width / 2, self.height / 2)  # closes the interstitial
        time.sleep(1)

    def open_first_level(self):
        cell = self.ui_position("GuiPanel/CellPanel/Canvas/Cell0",
                                f"tap @MenuPanel/Canvas/PbPlay0\ntap {self.width // 2} "
                                f"{self.height // 2}\nwait 1")
        self.click_ui(*cell)

    def close(self):
        self.process.terminate()
        self.process.wait()


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * share))]


def report_drag(game, start, end):
    rows = game.frames(start, end)
    intervals = [(b[0] - a[0]) * 1e3 for a, b in zip(rows, rows[1:])]
    cpu = [r[1] for r in rows]
    print(f"window {game.width}x{game.height}: {len(rows)} frames in {end - start:.2f} s, "
          f"{len(rows) / (end - start):.1f} fps, {sum(r[2] for r in rows)} presented")
    print(f"frame interval ms: median {statistics.median(intervals):.2f}, "
          f"p95 {percentile(intervals, 0.95):.2f}, p99 {percentile(intervals, 0.99):.2f}, "
          f"max {max(intervals):.2f}; over 16.7 ms: {sum(i > 16.7 for i in intervals)}, "
          f"over 25 ms: {sum(i > 25 for i in intervals)}")
    print(f"frame CPU ms: median {statistics.median(cpu):.2f}, p95 {percentile(cpu, 0.95):.2f}, "
          f"p99 {percentile(cpu, 0.99):.2f}, max {max(cpu):.2f}")


def measure_drag(game):
    time.sleep(2.4)
    game.open_level_selection()
    game.open_first_level()
    time.sleep(3)
    x0, y0 = game.world_point(529.6, 842.4)
    steps = ["mousemove", "--window", game.window, x0, y0, "mousedown", 1]
    for i in range(1, 5 * 125 + 1):  # a zigzag up and down, a move every 8 ms
        phase = (i % 125) / 125
        up = (phase if phase < 0.5 else 1 - phase) * game.height * 0.6
        steps += ["sleep", "0.008", "mousemove", "--window", game.window,
                  int(x0 + up * 0.2), int(y0 - up)]
    start = time.monotonic()
    game.xdotool(*steps)
    end = time.monotonic()
    game.xdotool("mouseup", 1)
    game.close()  # the frame log is complete once the game has ended
    report_drag(game, start + 0.1, end)


def measure_still(game):
    time.sleep(3)
    cpu, start = game.cpu_seconds(), time.monotonic()
    time.sleep(10)
    return game.cpu_seconds() - cpu, start, time.monotonic()


def report_still(game, name, used, start, end):
    rows = game.frames(start, end)
    print(f"{name}: {100 * used / (end - start):.2f} % of a core over {end - start:.1f} s; "
          f"{len(rows)} frames run, {sum(r[2] for r in rows)} presented, "
          f"{sum(r[3] for r in rows)} of them caught up after a wait")


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCREENS:
        sys.exit(__doc__)
    server, display = start_display(SCREENS[sys.argv[2]])
    work = tempfile.mkdtemp(prefix="hexfill-measure-")
    try:
        game = Game(os.path.abspath(sys.argv[1]), display, work)
        if sys.argv[2] == "drag":
            measure_drag(game)
        else:
            time.sleep(2.4)
            menu = measure_still(game)
            game.open_level_selection()
            selection = measure_still(game)
            game.open_first_level()
            level = measure_still(game)
            game.close()
            report_still(game, f"menu ({game.width}x{game.height} window)", *menu)
            report_still(game, "level selection", *selection)
            report_still(game, "untouched level", *level)
    finally:
        server.terminate()


if __name__ == "__main__":
    main()
