"""Measures the encoded sounds as the game will decode them. Usage: test_sounds.py RESOURCES_DIR"""

import io
import subprocess
import sys
import unittest
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

RATE = 48000
# A clip's length in seconds: (when its zombie can be slashed, when it bites).
APPROACH_MOMENTS = {3: (1.8, 2.7), 2: (1.2, 1.8)}
LANE_PANS = np.array([-1, -0.5, 0, 0.5, 1])


def decode(path):
    """One row of samples for each channel."""
    data = subprocess.check_output(["ffmpeg", "-v", "error", "-i", path, "-ar", str(RATE), "-f", "wav", "-"])
    with wave.open(io.BytesIO(data)) as file:
        return np.frombuffer(file.readframes(len(data)), "<i2").reshape(-1, file.getnchannels()).T / 32768


def decibels(samples):
    return 10 * np.log10(np.mean(samples**2) + 1e-12)


def level(clip, start, end):
    return decibels(clip[:, round(start * RATE) : round(end * RATE)])


def left_gain(pan):
    return np.cos((pan + 1) * np.pi / 4)


class Sounds(unittest.TestCase):
    folder: Path

    @classmethod
    def load(cls, pattern):
        paths = sorted(cls.folder.glob(pattern))
        if not paths:
            raise FileNotFoundError(cls.folder / pattern)
        with ThreadPoolExecutor() as pool:
            return {path.name: clip for path, clip in zip(paths, pool.map(decode, paths))}

    @classmethod
    def setUpClass(cls):
        cls.approaches = [(name, clip, *moments) for seconds, moments in APPROACH_MOMENTS.items()
                          for name, clip in cls.load(f"center_zombie/*_{seconds}sec_*.mp3").items()]
        cls.slashes = cls.load("zombie_slash/*.ogg")

    def test_an_approach_is_mono_broadband_heard_at_once_and_grows(self):
        self.assertEqual(len(self.approaches), 20)
        for name, clip, snarl, _ in self.approaches:
            with self.subTest(name):
                self.assertEqual(len(clip), 1)
                self.assertGreater(level(clip, 0, 0.03), -40)
                self.assertGreater(level(clip, snarl * 2 / 3, snarl), level(clip, 0, snarl / 3) + 3)
                power = np.abs(np.fft.rfft(clip[0, :RATE])) ** 2  # one bin to a hertz
                octaves = [power[low : 2 * low].sum() for low in (250, 500, 1000, 2000, 4000)]
                self.assertGreater(min(octaves), power.sum() / 500)

    def test_the_snarl_comes_when_the_zombie_can_be_slashed_and_lasts_until_the_bite(self):
        for name, clip, snarl, bite in self.approaches:
            with self.subTest(name):
                moments = np.arange(0.15, bite, 0.01)
                rises = [level(clip, at, at + 0.15) - level(clip, at - 0.15, at) for at in moments]
                self.assertAlmostEqual(moments[np.argmax(rises)], snarl, delta=0.035)
                self.assertGreater(max(rises), 6)
                self.assertGreater(level(clip, bite - 0.15, bite), level(clip, snarl - 0.3, snarl) + 4)

    def test_five_approaches_and_a_slash_do_not_clip_even_if_their_peaks_coincide(self):
        approach = max(np.abs(clip).max() for _, clip, *_ in self.approaches)
        slash = max(np.abs(clip).max() for clip in self.slashes.values())
        self.assertLess(approach * left_gain(LANE_PANS).sum() + slash * left_gain(0), 1)

    def test_effects_of_play_are_audible_but_short_and_no_louder_than_a_snarl(self):
        faintest_snarl = min(level(clip, snarl, bite) for _, clip, snarl, bite in self.approaches)
        effects = dict(self.slashes)
        for pattern in ("*button*.ogg", "weapon/*_swing?.ogg", "male_hurt_sound.*", "stamina_down.ogg"):
            effects |= self.load(pattern)
        for name, clip in effects.items():
            with self.subTest(name):
                self.assertLess(clip.shape[1], RATE)
                self.assertGreater(decibels(clip), -40)
                self.assertLess(decibels(clip), faintest_snarl)

    def test_the_music_loops_without_a_click_or_a_gap(self):
        (music,) = self.load("main_bgm.ogg").values()
        seam = np.hstack([music[:, -RATE:], music[:, :RATE]])
        jump = np.abs(music[:, 0] - music[:, -1]).max()
        self.assertLess(jump, np.percentile(np.abs(np.diff(seam)), 99.9))
        for start in (0.98, 1):
            self.assertGreater(level(seam, start, start + 0.02), decibels(music) - 10)

    def test_the_silent_story_pages_are_silent(self):
        (clip,) = self.load("story/empty.ogg").values()
        self.assertGreater(clip.size, 0)
        self.assertFalse(clip.any())


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    Sounds.folder = Path(sys.argv.pop(1)) / "Sounds"
    unittest.main()
