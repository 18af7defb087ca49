"""Buttons and the shop. Whatever has a pitch is in the music's key, D minor."""

from functools import partial

import numpy as np

from .dsp import arch, curve, cycles, faded, fitted, in_room, layered, mix, note, sine, unit_peak
from .foley import BELL, CHIME, GLASS, STEEL, WOOD, creak, ring, scatter, strike, swish, thud
from .sound import MP3, OGG, Sound


def chimes(notes, gap, seconds, material=CHIME):
    return unit_peak(mix(*((gap * index, ring(material, note(name), seconds))
                           for index, name in enumerate(notes.split()))))


def click(rng):
    return mix((0, strike(rng, WOOD, 820, 0.07)), (0.035, 0.35 * strike(rng, WOOD, 1250, 0.05)))


def button(notes, material, rng):
    """A knock on a lantern, with a tune that tells the button."""
    knock = layered(0.7 * strike(rng, WOOD, 310, 0.1), chimes(notes, 0.075, 0.6, material))
    return in_room(rng, knock, 0.22, wet=0.25)


def coins(rng):
    purse = scatter(rng, STEEL, (2600, 4600), 0.35, pieces=12)
    return mix((0, purse), (0.2, 0.6 * chimes("A5 D6", 0.09, 0.65)))


def upgrade(rng):
    rising = layered(chimes("D4 A4 D5 F5 A5 D6", 0.07, 0.8), 0.25 * swish(rng, 0.6, 3000, top=0.6))
    return in_room(rng, rising, 0.4, wet=0.3)


def random_box(rng):
    """The box rocks with each frame from 0.2 s, its lid lifts at 2.1 s and the prize shines at 2.4 s."""
    rocking = ((at, (0.25 + 0.2 * at) * layered(strike(rng, WOOD, (170, 215)[frame % 2], 0.13),
                                                0.25 * strike(rng, STEEL, rng.uniform(1300, 2100), 0.08)))
               for frame, at in enumerate(np.arange(2, 21) / 10))
    scene = mix(*rocking, (2.1, 0.5 * creak(rng, WOOD, 520, 0.3, {0: 70, 1: 260})),
                (2.4, 0.7 * thud(rng, 90, 0.3)), (2.4, chimes("D5 A5 D6 E6 A6", 0.045, 1.3)))
    return in_room(rng, scene, 0.5, wet=0.25)


def enchant(rng):
    """A hammer blow for each turn of the animation over a rising hum, then the flash at 2.6 s.

    The flash is an open fifth, neither glad nor sad: the attempt may have failed.
    """
    flash = 2.6
    pitch = curve(flash, {0: note("D3"), 1: note("D4")})
    hum = sum(sine(cycles(pitch * multiple)) / multiple for multiple in (1, 1.5, 2.01, 3, 4.02))
    blows = ((at, 0.6 * strike(rng, STEEL, note("A5"), 0.7)) for at in np.arange(0.1, flash, 0.5))
    scene = mix(*blows, (0, 0.12 * hum * arch(flash, 0.93)),
                (flash - 0.9, 0.4 * swish(rng, 0.95, 3500, top=0.85)),
                (flash, 0.7 * thud(rng, 70, 0.5)), (flash, chimes("D5 A5 D6", 0.01, 1.8)))
    return faded(fitted(in_room(rng, scene, 1.0, wet=0.3), 3.7), 0.002, 0.3)


SOUNDS = [
    Sound("button_sound", OGG, 0.22, click),
    Sound("main_button1", OGG, 0.25, partial(button, "F5 A5", GLASS)),
    Sound("main_button2", OGG, 0.45, partial(button, "D4", BELL)),  # played at half gain
    Sound("main_button3", OGG, 0.25, partial(button, "D5 A5", CHIME)),
    Sound("main_button4", OGG, 0.25, partial(button, "A4 F4 D4", CHIME)),
    Sound("select_stage_sound", OGG, 0.3, partial(button, "D3 A3", BELL)),
    Sound("upgrade_sound", OGG, 0.3, upgrade),
    Sound("weapon/weapon_buy_effect", OGG, 0.55, coins),  # played at half gain
    Sound("random_box_open2", MP3, 0.38, random_box),
    Sound("enchant_sound", MP3, 0.38, enchant),
]
