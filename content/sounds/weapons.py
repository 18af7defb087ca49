"""The seven weapons: each is swung, cuts, is drawn and breaks in its own voice."""

from functools import partial
from typing import Callable, NamedTuple

from .dsp import (arch, curve, cycles, decay, faded, flutter, layered, mix, noise, note, resonance, saturated,
                  sine, swept, unit_peak, white)
from .foley import CHIME, STEEL, burst, crackle, crunch, ring, scatter, squelch, strike, swish, thud
from .sound import MP3, OGG, Sound

# Shares the headroom with five approaches (zombies.py).
SLASH_PEAK = 0.28
# Swings come with every swipe, just when the player listens hardest, so they stay below a snarl.
SWING_PEAK = 0.15
# A weapon's three swings: (multiple of its pitch, multiple of its time).
STROKES = ((1, 1), (1.2, 0.85), (0.84, 1.15))


def whistle(rng, seconds):
    return 0.4 * swish(rng, seconds, 5500, top=0.2)


def rumble(rng, seconds):
    return noise(rng, seconds, 50, 180) * arch(seconds, 0.3)


def roar(rng, seconds):
    return 0.8 * noise(rng, seconds, 250, 900) * flutter(seconds, 38, 0.9) * arch(seconds, 0.3)


def wail(rng, seconds):
    pitch = rng.uniform(650, 800) * curve(seconds, {0: 0.9, 0.35: 1.2, 1: 0.75})
    voices = sum(sine(cycles(pitch * interval)) for interval in (1, 1.015, 1.42))
    return 0.13 * voices * arch(seconds)


def bangles(rng, seconds):
    pitches = rng.permutation([note(name) for name in ("D7", "F7", "A7", "C8")])
    return 0.25 * mix(*((0.12 * seconds * i, ring(CHIME, pitch, 0.64 * seconds))
                        for i, pitch in enumerate(pitches)))


def rattle(rng, seconds):
    return 0.6 * noise(rng, seconds, 4500, 9000) * flutter(seconds, 24, 1) ** 3 * arch(seconds, 0.5)


def flames(rng, seconds):
    blaze = noise(rng, seconds, 90, 600) + crackle(rng, seconds, 110, 1500, 7000)
    return 0.8 * blaze * arch(seconds, 0.25)


class Weapon(NamedTuple):
    air: float  # hertz of its swish
    swing: float  # seconds
    steel: float  # hertz of its ring
    blades: int
    aura: Callable  # (rng, seconds): its signature, heard in everything it does


WEAPONS = (
    Weapon(2600, 0.17, 3100, 1, whistle),  # Dagger
    Weapon(520, 0.30, 620, 2, rumble),  # Titan Claw
    Weapon(1250, 0.20, 1150, 3, roar),  # Dragon Claw
    Weapon(950, 0.38, 1480, 1, wail),  # Ghost Blade
    Weapon(2100, 0.16, 2350, 2, bangles),  # Phantom Dancer
    Weapon(1650, 0.28, 1850, 1, rattle),  # Snake Sword
    Weapon(700, 0.36, 880, 1, flames),  # Flame Sword
)


def _each_blade(weapon, make):
    """A claw's blades come one just after another, each a little higher: make(multiple of the pitch)."""
    return unit_peak(mix(*((0.055 * blade, make(1.13**blade)) for blade in range(weapon.blades))))


def swing(weapon, stroke, rng):
    higher, longer = stroke
    seconds = weapon.swing * longer
    air = _each_blade(weapon, lambda up: swish(rng, seconds, weapon.air * higher * up, top=0.3))
    return layered(air, 0.6 * weapon.aura(rng, 1.3 * seconds))


def slash(weapon, rng):
    """The kill: it lands at once and is over soon, since the next zombie may already be walking."""
    edge = _each_blade(weapon, lambda up: layered(
        burst(rng, 0.12, weapon.air, 8000), 0.4 * ring(STEEL, weapon.steel * up, 0.45)))
    weight = thud(rng, 60 + weapon.air / 25, 0.22)
    return saturated(mix((0, edge), (0.01, 0.8 * weight), (0.025, squelch(rng, 0.34)),
                         (0.03, 0.45 * weapon.aura(rng, 0.5))), 0.3)


def draw(weapon, rng):
    """The edge scrapes out of its sheath and rings free."""
    seconds = 0.24

    def response(hertz, at):
        pitch = weapon.steel * (0.75 + 0.25 * at)
        return sum(resonance(hertz, pitch * multiple, 160) * strength for multiple, strength, _ in STEEL)

    scrape = unit_peak(swept(white(rng, seconds), response)) * curve(seconds, {0: 0.2, 1: 0.8})
    free = _each_blade(weapon, lambda up: strike(rng, STEEL, weapon.steel * up, 0.6))
    return mix((0, faded(scrape, 0.005, 0.03)), (0.2, free), (0.15, 0.6 * weapon.aura(rng, 0.65)))


def shatter(weapon, rng):
    """A snap, the signature cut short, and the pieces on the ground."""
    snap = layered(strike(rng, STEEL, 0.7 * weapon.steel, 0.6), crunch(rng, 0.09), 0.6 * thud(rng, 130, 0.1))
    pieces = scatter(rng, STEEL, (weapon.steel, 1.7 * weapon.steel), 0.45, pieces=7)
    return saturated(mix((0, snap), (0, 2 * weapon.aura(rng, 0.6) * decay(0.6)), (0.2, 0.7 * pieces)), 0.2)


def _sounds(number, weapon):
    for index, stroke in enumerate(STROKES, 1):
        yield Sound(f"weapon/weapon{number}_swing{index}", OGG, SWING_PEAK, partial(swing, weapon, stroke))
    yield Sound(f"weapon/weapon{number}_select", OGG, 0.25, partial(draw, weapon))
    yield Sound(f"weapon/weapon{number}_broken", OGG, 0.28, partial(shatter, weapon))
    yield Sound(f"zombie_slash/weapon{number}_slash", OGG + MP3, SLASH_PEAK, partial(slash, weapon))


PLAIN_SWORD = WEAPONS[0]._replace(air=1300, swing=0.26)

SOUNDS = [
    *(sound for number, weapon in enumerate(WEAPONS, 1) for sound in _sounds(number, weapon)),
    Sound("swordswing", MP3, SWING_PEAK, partial(swing, PLAIN_SWORD, STROKES[0])),
    Sound("swordswing2", MP3, SWING_PEAK, partial(swing, PLAIN_SWORD, STROKES[1])),
]
