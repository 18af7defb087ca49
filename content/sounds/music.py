"""The menu's loop: a slow lullaby in D minor on a music box, over a breathing drone, a far bell and wind."""

import numpy as np

from .dsp import arch, count, faded, in_room, layered, mix, note, panned, sine, times
from .foley import BELL, CHIME, ring, wind
from .sound import OGG, Sound

BEAT = 0.9
BAR = 3 * BEAT

# One bar a row: its chord from the bass up, and its three beats of tune ("-" lets the last note ring).
SCORE = (
    ("D2 A2 F3 D4", "A4 D5 F5"),
    ("D2 A2 F3 E4", "E5 - D5"),
    ("Bb1 Bb2 F3 D4", "A5 - F5"),
    ("Bb1 Bb2 F3 D4", "E5 - -"),
    ("G2 D3 Bb3 D4", "Bb4 D5 G5"),
    ("Eb2 Bb2 G3 Eb4", "F5 Eb5 D5"),
    ("A1 A2 E3 C#4", "C#5 - Bb4"),
    ("A1 A2 G3 C#4", "A4 - -"),
    ("D2 A2 F3 D4", "A4 D5 F5"),
    ("C2 A2 F3 D4", "A5 - G#5"),
    ("B1 B2 F3 D4", "A5 D6 -"),
    ("Bb1 Bb2 F3 C#4", "C#6 - Bb5"),
    ("A1 A2 F3 D4", "A5 F5 D5"),
    ("G2 Bb2 G3 Eb4", "Eb5 - Bb4"),
    ("A1 A2 E3 C#4", "E5 - C#5"),
    ("D2 A2 F3 D4", "D5 - -"),
)
LOOP = len(SCORE) * BAR


def _drone(rng, chord):
    """Lasts two bars, so that each chord melts into the next. Either ear gets its own slight mistuning."""
    t = times(2 * BAR)

    def side():
        pitches = (note(name) * rng.uniform(0.997, 1.003) for name in chord.split())
        return sum(np.tanh(2 * sine(pitch * t + rng.random())) for pitch in pitches)

    return np.stack([side(), side()]) * arch(2 * BAR, top=0.3)


def _events(rng):
    for bar, (chord, tune) in enumerate(SCORE):
        yield bar * BAR, 0.05 * _drone(rng, chord)
        if bar % 8 == 0:
            yield bar * BAR + BEAT, 0.3 * ring(BELL, note("D3"), 8)
        for beat, name in enumerate(tune.split()):
            if name != "-":
                # A beat late, which is when the bar's chord has swelled; and uneven, like an old mechanism.
                start = bar * BAR + (beat + 1) * BEAT + rng.uniform(0, 0.03)
                tine = ring(CHIME, note(name) * rng.uniform(0.997, 1.003), 4)
                yield start, panned(rng.uniform(0.35, 0.5) * tine, rng.uniform(-0.4, 0.4))


def loop(rng):
    """Whatever sounds on past the end is added to the beginning, so the seam is like any other moment."""
    overlap = 4
    gusts = faded(wind(rng, LOOP + overlap), overlap, overlap)
    piece = layered(in_room(rng, mix(*_events(rng)), 3.5, wet=0.6), 0.13 * gusts)
    return layered(*np.split(piece, [count(LOOP)], axis=-1))


SOUNDS = [Sound("main_bgm", OGG, 0.4, loop)]
