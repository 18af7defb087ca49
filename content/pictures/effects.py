"""Sprite sheets and flashes: bites, blood and the three deaths."""

from functools import partial
from random import Random

from .figures import ZOMBIES, grasping_arm, head, limb
from .palette import AMBER, BLOOD, EMBER, MIST, NIGHT, SLATE, mix
from .props import lantern
from .svg import (between, cover, disc, document, element, glow, group, mirrored, outwards, polar, rect,
                  screen, shape, stroke)

CELL = (510, 340)
BLOOD_CELL = (256, 256)
# Each biter is the zombie whose silhouette announced it.
BITERS = {"man": 0, "man2": 1, "man3": 2, "man4": 3, "man5": 4, "monster": 5, "woman": 6, "woman2": 7}


def _sheet(size, columns, frames):
    """Frames drawn around their middle, each cut a pixel short so that none bleeds into the next."""
    width, height = size
    cells = (element("svg", group(frame, at=(width / 2 - 1, height / 2 - 1)), x=n % columns * width + 1,
                     y=n // columns * height + 1, width=width - 2, height=height - 2)
             for n, frame in enumerate(frames))
    return document(columns * width, -(-len(frames) // columns) * height, cells)


def _animation(draw):
    """The five-frame sheet of `draw(time)`, for times from 0 to 1."""
    return _sheet(CELL, 2, [draw(frame / 4) for frame in range(5)])


def _lunge(zombie, time):
    shoulders = shape("M-30 60-44 112Q-130 126-150 330H150Q130 126 44 112L30 60Z",
                      between(60, 260, MIST, SLATE, NIGHT))
    hands = mirrored(group(grasping_arm(time), at=(128 - 14 * time, 130 - 70 * time), turn=-8, scale=0.85))
    gape = (0.1, 0.4, 0.8, 1, 0.75)[round(time * 4)]
    face = group(head(zombie, gape), turn=zombie.tilt * (1 - time * 0.6))
    return group(shoulders, face, hands, at=(0, -16), scale=0.62 + 0.66 * time, opacity=min(1, 0.45 + time))


def _scratches(time):
    return group(
        shape(
            f"M{x + 50},-130q{-20 * time},{140 * time} {-100 * time},{260 * time}"
            f"q{62 * time},{-130 * time} {100 * time},{-260 * time}Z", BLOOD) for x in (-66, -22, 22, 66))


def _swipe(time):
    return [
        _scratches(time),
        group(grasping_arm(time), at=(60 - 70 * time, 60 + 50 * time), turn=20 - 34 * time,
              scale=1.3 + 0.9 * time)]


def _throttle(time):
    return [
        glow(0, 0, 170, BLOOD, time * 0.7),
        mirrored(
            group(grasping_arm(time), at=(130 - 30 * time, 110 - 50 * time), turn=-14, scale=1 + 0.8 * time))]


def _darkness(colour, time):
    return rect(-255, -170, *CELL, outwards(colour, NIGHT, reach=0.7), opacity=0.4 + 0.6 * time)


def _dragged_down(time):
    arms = (group(grasping_arm(0.3 + 0.6 * time), at=(x * 1.5, y), turn=angle - 90, scale=0.9)
            for angle in range(10, 370, 40) for x, y in [polar(200 - 92 * time, angle)])
    return [_darkness(BLOOD, time), lantern(0, 0, 0.6, lit=time < 1), *arms]


def _lantern_falls(time):
    eyes = (group(mirrored(glow(7, 0, 9, AMBER, 0.9), disc(7, 0, 1.8, AMBER)), at=place, opacity=time ** 2)
            for place in ((-190, -40), (-120, -96), (-64, -24), (24, -84), (110, -30), (186, -88), (204, 16)))
    smoke = stroke("M26 76Q0 50 24 24T14-40", MIST, 3, opacity=0.5) if time == 1 else ""
    return [_darkness(SLATE, time), glow(20, 128, 220 * time + 1, BLOOD, 1, 0.14), smoke, *eyes,
            lantern(30 * time, -80 + 176 * time ** 2, 0.85, lit=time < 1, turn=82 * time)]


def _surrounded(time):
    faces = (group(head(ZOMBIES[kind], time), at=(x * (1.35 - 0.35 * time), y),
                   scale=size * (0.6 + 0.4 * time), turn=-x / 8, opacity=size + 0.1)
             for kind, x, y, size in ((1, -200, -70, 0.5), (7, 200, -64, 0.5), (3, -140, 60, 0.7),
                                      (6, 146, 56, 0.7), (5, 0, 0, 1)))
    dice = Random(2)
    drips = (limb([(x, -175), (x, -170 + time * dice.uniform(10, 110))], (24, 7), BLOOD)
             for x in range(-250, 260, 17))
    return [_darkness(mix(BLOOD, NIGHT, 0.4), time), *faces, *drips]


def _splash(seed, time):
    """A slash's spray; the same drops in every frame, farther out."""
    dice, drops = Random(seed), []
    for _ in range(34):
        angle = dice.choice((0, 180)) + dice.gauss(0, 16 + 9 * (seed % 5))
        far, size = dice.uniform(30, 114) * time, dice.uniform(2, 8)
        colour = mix(BLOOD, dice.choice((NIGHT, EMBER)), dice.uniform(0, 0.3))
        drops += [limb([(0, 0), polar(far * 0.45, angle), polar(far * 0.75, angle)],
                       (40 * time, size * 0.6, size), colour),
                  disc(*polar(far, angle + dice.uniform(-9, 9)), size * 0.55, colour)]
    return group(drops)


def pictures():
    for name, kind in BITERS.items():
        yield f"zombie_{name}/1.png", _animation(partial(_lunge, ZOMBIES[kind]))
    for name, draw in (("zombie_hand", _swipe), ("zombie_hand2", _throttle), ("game_over1", _dragged_down),
                       ("game_over2", _lantern_falls), ("game_over3", _surrounded)):
        yield f"{name}/1.png", _animation(draw)
    for number, seeds in enumerate((range(4), range(4, 8), [8]), 1):
        yield f"blood/{number}.png", _sheet(BLOOD_CELL, 4, [_splash(seed, time) for seed in seeds
                                                            for time in (0.35, 0.65, 0.88, 1)])
    for number, strength in ((1, 0.95), (2, 0.6)):
        clear = [(BLOOD, 0)] * 4
        yield f"hit{number}.png", screen(
            cover(outwards(*clear, (BLOOD, 0.25), (BLOOD, 0.7), BLOOD, reach=0.7), opacity=strength))
