"""What is heard on the story pages. They are short, since the player may move on at any time."""

import numpy as np

from .dsp import (band_passed, count, curve, cycles, faded, flutter, in_room, layered, mix, note, panned,
                  sine, unit_peak, wander)
from .foley import (CHIME, GLASS, STEEL, WOOD, bubble, burst, creak, crunch, footstep, ring, scatter, strike,
                    thud)
from .player import PLAYER, cry
from .sound import MP3, OGG, Sound
from .voice import breath
from .zombies import ZOMBIES, bite


def _steps(rng, number, stride, make):
    """Left foot, right foot, never quite in time: make(index)."""
    return mix(*((stride * (index + rng.uniform(0, 0.06)),
                  panned(rng.uniform(0.7, 1) * make(index), 0.2 * (-1) ** index)) for index in range(number)))


def _panting(rng):
    in_and_out = ((0, 0.07, "ei"), (0.26, 0.12, "ao"))
    return mix(*((0.56 * index + offset, level * breath(rng, PLAYER, 0.26, vowels))
                 for index in range(6) for offset, level, vowels in in_and_out))


def walking(rng):
    return in_room(rng, _steps(rng, 6, 0.56, lambda _: footstep(rng, 0.085)), 0.8, wet=0.3)


def running(rng):
    steps = _steps(rng, 11, 0.27, lambda _: footstep(rng, 0.03))
    return in_room(rng, layered(steps, _panting(rng)), 0.6, wet=0.25)


def running_up_stairs(rng):
    steps = _steps(rng, 13, 0.22, lambda stair: layered(
        0.7 * footstep(rng, 0.025), strike(rng, WOOD, 120 + 5 * stair, 0.2)))
    return in_room(rng, layered(steps, 1.4 * _panting(rng)), 1.1, wet=0.45)


def message(rng):
    tone = mix((0, ring(CHIME, note("E6"), 0.4)), (0.13, ring(CHIME, note("B6"), 0.8)))
    return in_room(rng, mix((0, tone), (0.75, tone)), 0.4, wet=0.15)


def phone_on_table(rng):
    def buzz():
        seconds = 0.6
        motor = sine(cycles(curve(seconds, {0: 110, 0.12: 172, 0.9: 176, 1: 120})))
        chatter = np.maximum(motor - 0.6, 0) * (1 + 0.4 * wander(rng, seconds, 40))
        return faded(0.4 * motor + unit_peak(band_passed(chatter, 450, 3000)), 0.04, 0.06)

    return in_room(rng, mix((0, buzz()), (0.95, buzz()), (1.9, buzz())), 0.3, wet=0.15)


def iron_door(rng):
    """The bolt, the hinge, and the door against the wall."""
    return in_room(rng, mix(
        (0, 0.6 * strike(rng, STEEL, 540, 0.2)), (0.17, 0.8 * strike(rng, STEEL, 290, 0.4)),
        (0.45, 0.6 * creak(rng, STEEL, 390, 1.7, {0: 25, 0.3: 130, 0.55: 390, 0.8: 300, 1: 45})),
        (2.1, strike(rng, STEEL, 105, 1.1)), (2.1, 0.7 * thud(rng, 60, 0.4))), 1.2, wet=0.4)


def wooden_door(rng):
    return in_room(rng, mix(
        (0, 0.5 * strike(rng, STEEL, 1300, 0.07)), (0.11, 0.7 * strike(rng, WOOD, 380, 0.1)),
        (0.3, creak(rng, WOOD, 430, 1.7, {0: 14, 0.25: 45, 0.5: 190, 0.7: 110, 1: 16})),
        (2.0, 0.5 * strike(rng, WOOD, 130, 0.25))), 0.6, wet=0.25)


def breaking_door(rng):
    """Two blows that it holds, and a third that it does not."""

    def blow():
        planks = strike(rng, WOOD, rng.uniform(105, 125), 0.35)
        return layered(thud(rng, 62, 0.4), planks, 0.4 * crunch(rng, 0.15))

    scene = mix((0, 0.6 * blow()), (0.65, 0.75 * blow()), (1.4, blow()), (1.42, 1.6 * crunch(rng, 0.7)),
                (1.55, scatter(rng, WOOD, (200, 900), 0.9, pieces=16)), (2.05, 0.7 * thud(rng, 55, 0.5)))
    return in_room(rng, scene, 0.8, wet=0.3)


def broken_window(rng):
    shards = (panned(scatter(rng, GLASS, (1800, 7000), 1.4, pieces=40), side) for side in (-0.6, 0.6))
    blow = layered(0.6 * thud(rng, 170, 0.12), burst(rng, 0.5, 1500, 10000))
    return in_room(rng, layered(blow, *shards), 0.7, wet=0.25)


def bitten(rng):
    return in_room(rng, mix((0, bite(ZOMBIES[5], rng)), (0.3, 0.6 * cry(rng, 0.9))), 0.8, wet=0.3)


def drinking(rng):
    """A cap, four gulps and a sigh."""

    def gulp():
        slosh = ((rng.uniform(0.12, 0.3), 0.2 * bubble(rng.uniform(500, 1200), 0.06)) for _ in range(4))
        return mix((0, 0.2 * crunch(rng, 0.04)), (0.02, bubble(rng.uniform(150, 185), 0.2)),
                   (0.1, 0.6 * bubble(rng.uniform(270, 330), 0.14)), *slosh)

    cap = 0.4 * crunch(rng, 0.25) * flutter(0.25, 28, 1)
    return mix((0, cap), *((0.45 + 0.5 * index, gulp()) for index in range(4)),
               (2.5, 0.4 * breath(rng, PLAYER, 0.8, "aao", top=0.15)))


def silence(_rng):
    return np.zeros(count(0.5))


SOUNDS = [
    Sound("story/walking", OGG, 0.35, walking),
    Sound("story/running", OGG, 0.4, running),
    Sound("story/running_up_stairs", OGG, 0.4, running_up_stairs),
    Sound("story/message_arrival", OGG, 0.2, message),
    Sound("story/cell_phone_vibrate", MP3, 0.2, phone_on_table),
    Sound("story/iron_door_open", OGG, 0.45, iron_door),
    Sound("story/wooden_open_door", MP3, 0.35, wooden_door),
    Sound("story/breaking_door", OGG, 0.55, breaking_door),
    Sound("story/broken_window", OGG, 0.5, broken_window),
    Sound("story/zombie_bite", OGG, 0.45, bitten),
    Sound("story/drinking", OGG, 0.3, drinking),
    Sound("story/empty", OGG, 0, silence),
]
