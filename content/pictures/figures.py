"""The dead, seen from the front, and the living, seen from the side. Both stand on their origin."""

import math
from random import Random
from typing import NamedTuple

from .palette import AMBER, BLOOD, EMBER, MIST, NIGHT, PALE, PAPER, SLATE, mix
from .props import lantern
from .svg import between, disc, ellipse, glow, group, mirrored, polar, shape, stroke, through

# Per style: what lies behind the head and what lies over it.
HAIR = {
    "bald": ("", ""),
    "tufts": ("", "M-66-30-82-66-68-68-74-100-48-98-42-128-18-114 2-138 16-116 46-126 48-100"
                  " 76-96 66-70 78-52 62-34 52-74 34-62 22-84 2-66-14-86-34-66-48-78Z"),
    "long": ("M0-124C-100-124-80-10-104 130L-82 104-78 168-58 112-44 150H44L60 116 76 176 84 108 104 140"
             "C80-10 100-124 0-124Z",
             "M6-120C-70-124-78-50-62 50C-54-10-44-56 4-88C20-50 52-40 60 56C82-50 70-120 6-120Z"),
    "bun": ("M-32-112A36 34 0 1 1 32-112ZM-70-160 66-124 64-119Z",
            "M0-118C-66-118-80-50-66 20C-58-40-40-62 0-80C40-62 58-40 70 34C80-50 66-118 0-118Z"),
    "cap": ("", "M-68-62-80-112Q0-150 80-112L68-62Q84-50 76-44Q0-66-76-44Q-84-50-68-62Z"),
    "hat": ("", "M-112-44Q-96-68-66-72L-56-134Q-24-148 0-134Q30-150 56-130L66-72Q96-70 112-52"
                "L70-50 60-62 48-53Q-40-60-112-44Z"),
    "horns": ("M-40-92Q-96-104-84-166Q-136-96-60-48ZM40-92Q96-104 92-146L110-122Q112-76 60-48Z", ""),
}


class Zombie(NamedTuple):
    hair: str
    build: float  # breadth, 1 for an average body
    lean: int  # how far the shoulders hang to one side
    tilt: int  # of the head, in degrees
    hem: int  # height above the ground at which the clothes end
    arms: tuple  # (elbow, wrist, turn of the hand) each, from the shoulder, x pointing outwards


HANGING, CLUTCHING = ((22, 124), (12, 244), 184), ((50, 104), (-24, 136), 236)
GROPING, LUNGING = ((44, 74), (104, 44), 156), ((46, 70), (8, 36), 196)
ZOMBIES = (
    Zombie("tufts", 1, 30, 22, 270, (GROPING, HANGING)),
    Zombie("cap", 1.15, -28, -14, 255, (CLUTCHING, GROPING)),
    Zombie("hat", 0.9, 40, 10, 170, (HANGING, HANGING)),
    Zombie("bald", 0.85, -36, -28, 290, (GROPING, LUNGING)),
    Zombie("tufts", 1.1, 20, -20, 200, (HANGING, LUNGING)),
    Zombie("horns", 1.55, 0, 5, 250, (HANGING, HANGING)),
    Zombie("long", 0.8, -24, 22, 110, (HANGING, CLUTCHING)),
    Zombie("bun", 0.82, 20, -12, 70, (LUNGING, GROPING)),
)


def limb(joints, widths, fill):
    """A tapering chain of bones with rounded joints."""
    parts = [disc(*joint, width / 2, fill) for joint, width in zip(joints, widths)]
    for (ax, ay), (bx, by), a, b in zip(joints, joints[1:], widths, widths[1:]):
        dx, dy = polar(0.5, math.degrees(math.atan2(by - ay, bx - ax)) + 90)
        parts.append(shape(through([(ax + dx * a, ay + dy * a), (bx + dx * b, by + dy * b),
                                    (bx - dx * b, by - dy * b), (ax - dx * a, ay - dy * a)]), fill))
    return group(parts)


def claw(fill, grip=0.3):
    """A hand with its wrist at the origin and its fingers up; `grip` (0 to 1) hooks them."""
    def finger(base, angle, length):
        joints = [base]
        for bone, bend in ((0.45, 0), (0.33, 26), (0.34, 70)):
            dx, dy = polar(length * bone * (1 - grip * 0.25),
                           angle + bend * grip * (1 if angle < -80 else -1))
            joints.append((joints[-1][0] + dx, joints[-1][1] + dy))
        return limb(joints, (11, 9.5, 7.5, 1.5), fill)

    fingers = (((-13, -16), -152, 42), ((-14, -40), -112, 54), ((-4, -45), -95, 62), ((7, -43), -76, 57),
               ((15, -36), -56, 45))
    return group(shape("M-11 4-20-20-19-42-3-50 19-40 18-16 11 4Z", fill), (finger(*row) for row in fingers))


def grasping_arm(grip):
    """A forearm in close-up, reaching up to the origin."""
    skin = between(-90, 230, PALE, MIST, NIGHT)
    return group(limb([(0, 0), (4, 110), (0, 260)], (24, 40, 48), skin), claw(skin, grip),
                 stroke("M-3-4-12-36M0-4-3-40M3-4 7-38M5-4 13-32M-3 14Q-8 50 0 90", SLATE, 1.4, opacity=0.5),
                 glow(6, 52, 15, BLOOD, 0.8, 2.2))


def _teeth(y, direction, dice):
    return group(shape(f"M{x - 4.5},{root}l1.5,{direction * dice.uniform(8, 17)}l5,{-direction * 2}"
                       f"L{x + 4.5},{root}Z", PAPER)
                 for x in range(-20, 21, 10) for root in [y + direction * x * x / 70] if dice.random() > 0.12)


def head(zombie, gape=0.4):
    """A face 200 units tall around the origin; `gape` (0 to 1) drops its jaw."""
    dice, drop = Random(repr(zombie)), 44 * gape
    behind, over = HAIR[zombie.hair]
    hair = between(-150, 170, MIST, SLATE, mix(SLATE, NIGHT, 0.4))
    skull = (f"M-62-20C-72-88-36-112 0-112S72-88 62-20Q68 8 48 30L38 {62 + drop}Q28 {90 + drop} 0 {92 + drop}"
             f"Q-28 {90 + drop}-38 {62 + drop}L-48 30Q-68 8-62-20Z")
    mouth = f"M-30 44Q0 26 30 44Q34 {52 + drop / 2} 24 {62 + drop}Q0 {78 + drop}-24 {62 + drop}Q-34 52-30 44Z"
    half = [shape("M60-24Q78-34 73-10Q70 8 60 10Z", MIST),
            shape("M58 2Q40 14 37 58L48 30Q58 18 58 2ZM60-66Q46-50 58-30Z", SLATE, opacity=0.45),
            glow(29, -16, 44, SLATE, 0.9), shape("M9-18Q24-38 51-36Q56-8 36-2Q16 0 9-18Z", NIGHT),
            shape("M2 2Q12 14 9 22L2 19Z", NIGHT),
            stroke("M5-30 9-50M12-60Q28-68 42-60M14 20Q30 26 36 42", SLATE, 2, opacity=0.55)]
    scar = group(stroke("M-20 0Q0-6 22 2M-12-7V4M0-9V3M12-6V6", mix(BLOOD, SLATE, 0.4), 2),
                 at=(dice.uniform(-26, 26), -76), turn=dice.uniform(-50, 50))
    drool = (stroke(f"M{x},{66 + drop}v{dice.uniform(10, 40)}", BLOOD, dice.uniform(2, 5))
             for x in (-16, -6, 15))
    eyes = ([glow(x, -18, 17, AMBER, 0.8), disc(x, -18, size, PAPER)] for x, size in ((-31, 4), (30, 2.8)))
    return group(shape(behind, hair), shape(skull, between(-110, 140, PALE, PALE, MIST)), mirrored(half),
                 scar, eyes, drool, shape(mouth, NIGHT, stroke=mix(BLOOD, NIGHT, 0.35), stroke_width=4),
                 _teeth(36, 1, dice), _teeth(69 + drop, -1, dice), shape(over, hair))


def _rags(left, right, y, dice):
    """The points of a torn edge."""
    return [(left + (right - left) * n / 10, y + dice.uniform(4, 38) * (n % 2) - dice.uniform(0, 14))
            for n in range(11)]


def _zombie_arm(elbow, wrist, turn, build):
    return group(limb([(-4, 4), elbow], (44 * build, 34 * build), mix(PALE, MIST, 0.55)),
                 limb([elbow, wrist], (25 * build, 18), mix(PALE, MIST, 0.15)),
                 group(claw(PALE, 0.45), at=wrist, turn=turn, scale=0.68 + 0.2 * build))


def shambler(zombie):
    """A whole zombie, about 650 units tall."""
    dice, lean, breadth = Random(repr(zombie)), zombie.lean, 62 * zombie.build
    cloth = between(-520, 60, mix(PALE, MIST, 0.45), mix(PALE, MIST, 0.8), MIST)
    legs = between(-300, 20, MIST, MIST, SLATE)
    shoulders = [(lean + side * breadth, -474 + side * lean * 0.6) for side in (-1, 1)]
    (left_x, left_y), (right_x, right_y) = shoulders
    flare = breadth * 0.9 + (300 - zombie.hem) * 0.17
    body = [(left_x, left_y - 20), (lean, -516), (right_x, right_y - 20), (right_x + 4, right_y + 50),
            (breadth * 0.78 + lean / 3, -340), *_rags(flare, -flare, -zombie.hem, dice),
            (-breadth * 0.78 + lean / 3, -340), (left_x - 4, left_y + 50)]
    thigh = 34 + 24 * zombie.build
    return group(
        limb([(-breadth / 2.2, -300), (-breadth / 2.6, -160), (-breadth - 8, -44), (-breadth + 14, -22)],
             (thigh, thigh * 0.7, 25, 22), legs),
        limb([(breadth / 2.2, -300), (breadth * 0.8, -150), (breadth * 0.6, -22), (breadth * 0.6 + 26, -8)],
             (thigh, thigh * 0.74, 28, 24), legs),
        shape(through(body), cloth),
        group(shape("M-26-62 0 6 28-62ZM14 50l26-6-6 12 8 6-14 8 4 10-20-4 6-12Z", SLATE),
              stroke("M0 6Q-8 70-4 140M-36 40Q-26 90-34 130M34 104 26 150", SLATE, 2.5, opacity=0.6),
              shape("M-22 0q14-12 24 4l-2 44-5-22-5 40-5-44-6 10Z", BLOOD, opacity=0.8),
              at=(lean * 0.7, -446), flip=lean < 0),
        limb([(lean, -490), (lean * 1.3, -540)], (34, 28), MIST),
        (group(_zombie_arm(*arm, zombie.build), at=shoulder, flip=flip)
         for arm, shoulder, flip in zip(zombie.arms, shoulders, (True, False))),
        group(head(zombie), at=(lean * 1.6, -572 + 36 * zombie.build), scale=0.56, turn=zombie.tilt))


def walker(kind, x, ground, height, light=1):
    """A shambler in a scene. Dimmed rather than faded, so that no lantern shows through it."""
    return group(shambler(ZOMBIES[kind % len(ZOMBIES)]), at=(x, ground), scale=height / 650,
                 filter=f"brightness({light})")


def horde(places, ground, height, light=0.7):
    """Zombies at the given x positions, every second one farther off."""
    return group(walker(n * 3 + int(places[0]), x, ground - 14 * (n % 2), height * (1 - 0.2 * (n % 2)),
                        light * (1 - 0.35 * (n % 2))) for n, x in enumerate(places))


class Pose(NamedTuple):
    hip: tuple
    neck: tuple
    legs: tuple  # (knee, ankle, toe), the far leg first
    arms: tuple  # (elbow, wrist), the far arm first


POSES = {
    "stand": Pose((0, -100), (2, -166), (((-6, -52), (-12, -5), (2, -3)), ((9, -52), (8, -5), (23, -3))),
                  (((22, -136), (50, -146)), ((-8, -130), (-2, -100)))),
    "walk": Pose((0, -98), (7, -164), (((-10, -52), (-36, -12), (-24, -3)), ((20, -54), (28, -6), (43, -8))),
                 (((28, -136), (56, -142)), ((-12, -130), (-14, -100)))),
    "run": Pose((0, -94), (28, -154),
                (((-22, -54), (-66, -58), (-72, -44)), ((44, -68), (32, -20), (47, -14))),
                (((50, -126), (78, -140)), ((-8, -138), (-16, -110)))),
    "kick": Pose((0, -100), (-24, -162),
                 (((0, -52), (-12, -5), (4, -3)), ((46, -114), (94, -108), (100, -123))),
                 (((6, -146), (28, -160)), ((-52, -138), (-64, -112)))),
    "kneel": Pose((-12, -46), (6, -110),
                  (((12, -8), (-34, -6), (-48, -3)), ((26, -12), (-24, -7), (-38, -3))),
                  (((32, -86), (60, -92)), ((18, -74), (46, -66)))),
    "cling": Pose((-24, -100), (8, -160),
                  (((22, -96), (6, -58), (18, -50)), ((14, -90), (-6, -54), (6, -46))),
                  (((30, -144), (48, -138)), ((26, -140), (46, -134)))),
}


def person(pose, x, ground, scale=1, sister=False, light=False, flip=False, turn=0):
    """The narrator, in a coat and scarf, or his sister; `light` puts a lantern in the far hand."""
    hip, neck, legs, arms = POSES[pose]
    coat = mix(PAPER, MIST, 0.15) if sister else mix(AMBER, EMBER, 0.35)
    shaded, shoulder = mix(coat, NIGHT, 0.4), (neck[0] - 1, neck[1] + 9)
    skirt = [(hip[0] - 13, hip[1] - 14), (hip[0] + 13, hip[1] - 14), (hip[0] + 22, hip[1] + 30),
             (hip[0] - 24 - (neck[0] - hip[0]) * 0.7, hip[1] + 30)]
    hair = ("M15-24Q6-40-9-33Q-20-22-18 0L-26 24Q-2 18 0-18Z" if sister
            else "M16-24 10-33 0-36-12-31-15-18-9-8-3-21Z")
    face = [ellipse(2, -18, 12, 14.5, PAPER), shape("M12-21 17-14 12-12Z", PAPER),
            shape(hair, mix(EMBER, NIGHT, 0.55)),
            "" if sister else shape("M10-5Q12 5 0 5L-10 4Q-26 18-44 10L-36 6-42 0Q-24 6-9-6Z", BLOOD)]

    def arm(joints, colour):
        return [limb([shoulder, *joints], (14, 11, 8), colour), disc(*joints[1], 5, PAPER)]

    held = arms[0][1]
    return group(arm(arms[0], shaded),
                 (limb([hip, *leg], (21, 14, 9, 6), mix(coat, NIGHT, dark))
                  for leg, dark in zip(legs, (0.65, 0.5))),
                 shape(through(skirt), coat), limb([hip, (shoulder[0], shoulder[1] + 4)], (26, 28), coat),
                 group(face, at=neck), arm(arms[1], mix(coat, NIGHT, 0.15)),
                 lantern(held[0] + 2, held[1] + 28, 0.38, cord=4) if light else "",
                 at=(x, ground), scale=scale, flip=flip, turn=turn)
