"""A display, a mouse and a pair of ears for the real game."""

import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
RUN = [ROOT / "scripts/run"]
LISTENING_FRAMES = 7200  # 0.15 s, of four bytes each
MENU_LEFT = "### MainScreen - onExit ###"


class DesktopTest(unittest.TestCase):
    """Each test has a display and a data folder of its own. Points are design units, from the bottom left."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.store = self.folder / "nightlanterns/settings.db"
        self.log_file = self.folder / "log"
        self.mixer_output = self.folder / "mixer.raw"

        server = self.spawn(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env = {
            "PATH": os.environ["PATH"], "HOME": str(self.folder), "XDG_DATA_HOME": str(self.folder),
            "DISPLAY": f":{int(server.stdout.readline())}", "NIGHTLANTERNS_DEBUG": "1",
            "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(self.mixer_output),
        }

    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, **options))
        self.addCleanup(process.terminate)
        return process

    def launch(self, command=RUN):
        with self.log_file.open("w") as log:
            self.game = self.spawn(command, env=self.env, cwd=ROOT, stdout=log, stderr=log)

    def log(self):
        return self.log_file.read_text()

    def stored(self, key):
        with closing(sqlite3.connect(self.store)) as database:
            row = database.execute("SELECT value FROM settings WHERE key = ?", [key]).fetchone()
        return row and row[0]

    def prepare_store(self, **values):
        self.store.parent.mkdir(exist_ok=True)
        with closing(sqlite3.connect(self.store)) as database, database:
            database.execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)")
            database.executemany("REPLACE INTO settings VALUES(?, ?)", values.items())

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.env, check=True, timeout=30)

    def window(self, command, *arguments):
        """Finds the window as a dock does, by its class."""
        self.xdotool("search", "--class", "^Nightlanterns$", command, *arguments)

    def tap(self, x, y):
        self.xdotool("mousemove", x, 720 - y, "click", 1)

    def swipe(self, x, bottom, top):
        self.xdotool("mousemove", x, 720 - bottom, "mousedown", 1, "mousemove", x, 720 - top, "mouseup", 1)

    def back(self):
        self.xdotool("key", "Escape")

    def until(self, done, action=None, seconds=60):
        """Waits for `done`. An action is repeated meanwhile, since the game ignores input during a fade."""
        deadline = time.monotonic() + seconds
        next_action = 0
        while not done():
            self.assertLess(time.monotonic(), deadline, f"waited in vain; the log:\n{self.log()}")
            if action and time.monotonic() > next_action:
                action()
                next_action = time.monotonic() + 1
            time.sleep(0.01)

    def until_logged(self, line, action=None):
        before = self.log().count(line)
        self.until(lambda: self.log().count(line) > before, action)

    def tap_until(self, line, x, y):
        self.until_logged(line, lambda: self.tap(x, y))

    def quit_by_back_key(self):
        self.until(lambda: self.game.poll() is not None, self.back)
        self.assertEqual(self.game.returncode, 0, self.log())
        self.assertNotIn("missing resource", self.log())

    def loudness(self):
        """Of the mixer's latest output: left and right, in dB of full scale."""
        length = LISTENING_FRAMES * 4
        end = self.mixer_output.stat().st_size // 4 * 4 if self.mixer_output.exists() else 0
        if end < length:
            return np.array([-120, -120])
        samples = np.fromfile(self.mixer_output, "<i2", length // 2, offset=end - length).reshape(-1, 2) / 32768
        return 10 * np.log10(np.mean(samples**2, axis=0) + 1e-12)

    def is_silent(self):
        return max(self.loudness()) < -100
