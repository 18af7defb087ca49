"""What the player listens for. Mono and dry throughout, so that the lane's pan alone says where it is."""

from functools import partial
from typing import NamedTuple

from .dsp import curve, faded, fitted, flutter, mix, saturated, unit_rms
from .foley import crunch, footstep, shuffle, squelch, thud
from .sound import MP3, OGG, Sound
from .voice import Throat, breath, snarl, utterance

# The five lanes' pans add up to 3.01 in either ear and a slash adds 0.71 of its own peak (weapons.py).
# The sum must stay below 1 even after the encoder has overshot a little.
APPROACH_PEAK = 0.22
# The walk's level against the snarl's, at its first and last instant.
WALK_LEVELS = {0: 0.13, 1: 0.33}


class Zombie(NamedTuple):
    throat: Throat
    vowels: str
    melody: dict[float, float]
    heaves: float  # swells of the growl a second
    stride: float  # seconds


# Two that come at once must not blend, so each has its own register, tune and rhythms.
ZOMBIES = (
    Zombie(Throat(62, 0.78, 0.85, 0.35, 22), "ouoa", {0: 1, 0.6: 0.9, 1: 1.15}, 1.1, 0.62),  # brute
    Zombie(Throat(185, 1.18, 0.35, 0.45, 41), "uoao", {0: 0.9, 0.4: 1.25, 1: 0.95}, 1.7, 0.45),  # wailer
    Zombie(Throat(98, 0.95, 0.75, 0.30, 13), "roro", {0: 1.1, 0.5: 0.85, 1: 1.1}, 3.3, 0.56),  # gurgler
    Zombie(Throat(135, 1.10, 0.60, 1.30, 47), "eiea", {0: 1, 1: 1.2}, 2.2, 0.40),  # wheezer
    Zombie(Throat(82, 0.88, 0.30, 0.25, 27), "uuoa", {0: 1.25, 0.7: 0.9, 1: 1}, 1.0, 0.72),  # moaner
    Zombie(Throat(112, 1.00, 0.90, 0.50, 33), "rare", {0: 0.9, 0.3: 1.1, 0.6: 0.9, 1: 1.2}, 2.7, 0.50),  # cur
    Zombie(Throat(225, 1.28, 0.55, 0.70, 54), "iear", {0: 1.15, 0.5: 0.9, 1: 1.05}, 4.4, 0.34),  # hag
    Zombie(Throat(46, 0.92, 0.55, 0.20, 17), "aeaa", {0: 0.75, 1: 1.35}, 1.3, 0.66),  # croaker
    Zombie(Throat(152, 1.03, 0.40, 0.35, 37), "oaua", {0: 0.8, 0.7: 1.2, 1: 1.05}, 1.4, 0.42),  # howler
    Zombie(Throat(73, 0.83, 0.70, 0.90, 25), "aoar", {0: 1.1, 0.3: 0.9, 1: 1.1}, 3.8, 0.53),  # panter
)


def approach(zombie, seconds, rng):
    """A walk that nears, then the snarl.

    The clip starts with the first of ten even steps. The seventh lets the zombie be slashed and the tenth is
    its bite, so the snarl comes at 0.6 of the clip and is dying away at 0.9.
    """
    walk = 0.6 * seconds
    growl = utterance(rng, zombie.throat, walk, zombie.melody, zombie.vowels, effort=0.25)
    heaving = flutter(walk, zombie.heaves, 0.6)
    gasps = fitted(breath(rng, zombie.throat, 2 * walk, "aeia", top=0.1), walk) * (1 - heaving)
    steps = fitted(shuffle(rng, walk, zombie.stride * (seconds / 3) ** 0.5), walk)
    body = unit_rms(growl * heaving) + 0.35 * unit_rms(gasps) + 0.6 * unit_rms(steps)
    body = unit_rms(saturated(body, 0.35)) * curve(walk, WALK_LEVELS)
    lunge = unit_rms(snarl(rng, zombie.throat, seconds - walk))
    return saturated(mix((0, faded(body, 0.003, 0.005)), (walk, lunge)), 0.38)


def bite(zombie, rng):
    """Jaws close and tear."""
    throat = zombie.throat
    return faded(mix(
        (0, 0.6 * snarl(rng, throat, 0.25)),
        (0.14, crunch(rng, 0.2)), (0.14, 0.7 * thud(rng, 110, 0.15)),
        (0.2, 0.9 * squelch(rng, 0.5)), (0.48, 0.6 * crunch(rng, 0.2)),
        (0.3, 0.35 * faded(utterance(rng, throat, 0.6, {0: 1.5, 1: 0.9}, "rou", effort=0.4), 0.1, 0.3)),
    ), 0.002, 0.02)


def lurch(zombie, rng):
    """One step and its groan. The single-mode screen repeats it, as often as twice a second."""
    groan = utterance(rng, zombie.throat, 0.45, {0: 1.1, 0.3: 1.4, 1: 1}, zombie.vowels[-2:], effort=0.5)
    return saturated(mix((0, 0.7 * footstep(rng, 0.06)), (0.02, faded(groan, 0.04, 0.2))), 0.45)


def collapse(rng):
    groan = utterance(rng, ZOMBIES[2].throat, 0.6, {0: 2.2, 0.3: 1.5, 1: 0.5}, "aaru", effort=0.6)
    return mix((0, squelch(rng, 0.3)), (0.03, 0.7 * faded(groan, 0.02, 0.45)), (0.55, thud(rng, 65, 0.35)))


LANE_ZOMBIES = list(enumerate(ZOMBIES[:5], 1))

SOUNDS = [
    *(Sound(f"center_zombie/center_zombie_{seconds}sec_{number}", MP3, APPROACH_PEAK,
            partial(approach, zombie, seconds))
      for seconds in (3, 2) for number, zombie in enumerate(ZOMBIES, 1)),
    *(Sound(f"zombie_bite/zombie_bite_sound{lane}", OGG + MP3, 0.35, partial(bite, zombie))
      for lane, zombie in LANE_ZOMBIES),
    *(Sound(f"zombie1-{lane}", MP3, 0.17, partial(lurch, zombie)) for lane, zombie in LANE_ZOMBIES),
    Sound("zombie_die", MP3, 0.3, collapse),
]
