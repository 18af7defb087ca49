"""The prologue video's soundtrack: wind, a far bell, and something that limps past and turns on us."""

import wave

import numpy as np

from .dsp import RATE, band_passed, curve, duration, faded, fitted, in_room, mix, note, panned, unit_peak
from .foley import BELL, ring, shuffle, wind
from .voice import Throat, snarl

SECONDS = 7.0
PEAK = 0.45
STALKER = Throat(pitch=78, formants=0.9, rasp=0.8, air=0.6, rattle=29)


def _soundtrack(rng):
    bell = in_room(rng, band_passed(ring(BELL, note("D4"), 6), 100, 1200), 3, wet=0.9)
    steps = shuffle(rng, 2.6, stride=0.66)
    walk = duration(steps)
    steps = panned(steps * curve(walk, {0: 0.5, 1: 1}), curve(walk, {0: -0.95, 1: 0.9}))
    stalker = mix((2.5, 0.8 * steps), (5.2, panned(snarl(rng, STALKER, 1.0), 0.5)))
    scene = mix((0, 0.25 * wind(rng, SECONDS)), (0.5, 0.4 * unit_peak(bell)),
                (0, in_room(rng, stalker, 1.3, wet=0.3)))
    return faded(fitted(scene, SECONDS), 0.4, 1.0)


def write_wav(path):
    """Writes SECONDS of 16-bit stereo to `path`, the same every time."""
    samples = PEAK * unit_peak(_soundtrack(np.random.default_rng(1)))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(samples.T * 32767).astype("<i2").tobytes())
