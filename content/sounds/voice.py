"""Throats, living and dead: uneven glottal pulses and breath through moving formants."""

from typing import NamedTuple

import numpy as np

from .dsp import (along, arch, band, curve, cycles, faded, noise, resonance, saturated, sine, swept,
                  unit_peak, unit_rms, wander, white)

# The first four formants of a grown man, in hertz.
VOWELS = {
    "u": (320, 800, 2300, 3300),
    "o": (480, 850, 2450, 3350),
    "a": (760, 1200, 2550, 3500),
    "e": (600, 1750, 2550, 3600),
    "i": (350, 2100, 2850, 3700),
    "r": (480, 1300, 1700, 3200),
}
FORMANT_WIDTHS = (190, 230, 320, 420)


class Throat(NamedTuple):
    pitch: float  # hertz, at rest
    formants: float  # scales the vowels: below 1 is a bigger body
    rasp: float  # 0 is a healthy voice, 1 a torn one
    air: float  # breath against voice
    rattle: float  # hertz at which loose flesh flaps


def _mouth(source, throat, vowels, brightness):
    """Speaks `source` through evenly spaced vowels. Some treble always leaks: it helps to place it."""
    places = np.linspace(0, 1, len(vowels))

    def response(hertz, at):
        gain = 0.05 * band(hertz, 2500, 7000) + 0.25 * band(hertz, 80, 300)
        for index, width in enumerate(FORMANT_WIDTHS):
            centre = throat.formants * along({p: VOWELS[v][index] for p, v in zip(places, vowels)}, at)
            gain = gain + brightness ** (index / 2) / (1 + index / 2) * resonance(hertz, centre, width)
        return gain

    return swept(source, response)


def utterance(rng, throat, seconds, melody, vowels, effort):
    """A voiced sound at an even level. `melody` is a curve of multiples of the pitch, `effort` runs 0..1."""
    jitter = 0.04 * wander(rng, seconds, 9) + 0.09 * throat.rasp * wander(rng, seconds, 70)
    period, phase = np.divmod(cycles(throat.pitch * curve(seconds, melody) * np.exp(jitter)), 1)
    period = period.astype(int)
    shimmer = np.exp(0.4 * throat.rasp * rng.standard_normal(period[-1] + 1))
    # Weakening every other pulse adds the octave below, which turns a moan into a growl.
    shimmer[::2] *= 1 - 0.55 * throat.rasp
    pulses = np.diff(np.exp(-9 * phase), prepend=1) * shimmer[period]
    hiss = white(rng, seconds) * (0.35 + np.exp(-4 * phase))
    flapping = sine(cycles(throat.rattle * np.exp(0.35 * wander(rng, seconds, 14))))
    source = (unit_rms(pulses) + throat.air * unit_rms(hiss)) * (1 + 0.6 * throat.rasp * flapping)
    return saturated(_mouth(source, throat, vowels, 0.25 + 0.6 * effort), 0.3 + 0.4 * effort * throat.rasp)


def breath(rng, throat, seconds, vowels, top=0.4):
    """One breath, in or out, strongest at the fraction `top`."""
    catching = 1 + 0.8 * throat.rasp * wander(rng, seconds, 2 * throat.rattle)
    return unit_peak(_mouth(white(rng, seconds) * catching, throat, vowels, 1.2)) * arch(seconds, top)


def snarl(rng, throat, seconds):
    """The lunge: sudden, an octave up, wide open and spitting, so that it is never taken for the growl."""
    melody = {0: 1.7, 0.1: 2.7, rng.uniform(0.3, 0.6): rng.uniform(2.2, 3), 1: 1.6}
    torn = throat._replace(rasp=0.5 + throat.rasp / 3, formants=throat.formants * 1.15)
    cry = utterance(rng, torn, seconds, melody, rng.choice(["eaaer", "aaeei", "aeaar", "eeaao"]), effort=1)
    spit = noise(rng, seconds, 2500, 6000) * curve(seconds, {0: 0.6, 0.12: 0.15, 1: 0.08})
    return faded(cry + spit, 0.008, seconds / 4)
