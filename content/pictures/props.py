"""Things: lanterns, the random box and what the story's people come across."""

from random import Random

from .icons import icon
from .palette import AMBER, BLOOD, DUSK, EMBER, GHOST, MIST, NIGHT, PALE, PAPER, SLATE, WOOD, mix
from .svg import (across, box, disc, downwards, element, ellipse, glow, group, mirrored, outwards, polar,
                  rect, shape, stroke, text, through)

LIT = (PAPER, AMBER, EMBER, mix(BLOOD, NIGHT, 0.2))
UNLIT = (SLATE, DUSK)


def paper_shade(rx, ry, paper):
    """The ribbed body of a lantern between its two caps."""
    ribs = (stroke(f"M{-half},{ry * level}Q0,{ry * level * 1.25} {half},{ry * level}", NIGHT, rx / 36)
            for level in (-0.7, -0.42, -0.14, 0.14, 0.42, 0.7) for half in [rx * (1 - level ** 2) ** 0.5])
    caps = (group(box(rx * 0.9, ry * 0.18, mix(WOOD, NIGHT, 0.45), rx=2), at=(0, side * ry * 0.97))
            for side in (-1, 1))
    return group(ellipse(0, 0, rx, ry, outwards(*paper, reach=0.58)), group(ribs, opacity=0.24), caps)


def lantern(x, y, scale=1, cord=0, lit=True, turn=0):
    """A paper lantern, 100 units tall at scale 1, hanging by `cord` units."""
    return group(glow(0, 0, 190, AMBER, 0.5) if lit else "",
                 stroke(f"M0-50V{-58 - cord / scale}", WOOD, 2.5),
                 stroke("M0 52V64M0 64-4 86M0 64V88M0 64 4 86", BLOOD if lit else SLATE, 3),
                 paper_shade(40, 48, LIT if lit else UNLIT), at=(x, y), scale=scale, turn=turn)


def garland(start, end, sag, count, scales):
    """Lanterns on a slack line; their size runs from the first of `scales` to the second."""
    def point(share):
        return (start[0] + (end[0] - start[0]) * share,
                start[1] + (end[1] - start[1]) * share + 4 * sag * share * (1 - share))

    def hang(share):
        (x, y), scale = point(share), scales[0] + (scales[1] - scales[0]) * share
        return lantern(x, y + 58 * scale, scale)

    return group(stroke(through(point(step / 24) for step in range(25)), WOOD, 1.5),
                 (hang((index + 0.5) / count) for index in range(count)))


def lamp_post(x, ground, scale=1):
    return group(glow(-62, 0, 190, AMBER, 0.35, squash=0.16),
                 stroke("M0 0 3-300M16-280-72-292M2-240-40-287", mix(WOOD, NIGHT, 0.3), 8),
                 lantern(-62, -232, 0.72, cord=14), at=(x, ground), scale=scale)


def sparks(count, radius, colour, seed, size=16):
    dice = Random(seed)
    return group(icon("spark", *polar(radius * dice.uniform(0.55, 1), 360 * (n + dice.random()) / count),
                      size * dice.uniform(0.5, 1.2), colour) for n in range(count))


def rays(count, radius, colour, opacity):
    fan = "".join(through([(0, 0), polar(radius, 360 * n / count), polar(radius, 360 * (n + 0.4) / count)])
                  for n in range(count))
    return shape(fan, outwards(colour, (colour, 0.4), (colour, 0)), opacity=opacity)


def chest(is_open=False):
    """The random box, 200 units wide."""
    planks = downwards(mix(WOOD, EMBER, 0.4), mix(WOOD, NIGHT, 0.3))
    edge = {"stroke": NIGHT, "stroke_width": 3}
    lid = [shape("M-100-14V-34Q-100-74-60-74H60Q100-74 100-34V-14Z", planks, **edge),
           mirrored(rect(56, -74, 16, 60, AMBER, **edge))]
    opened = [group(lid, at=(0, -44), turn=-9), group(rays(14, 160, PAPER, 1), at=(0, -20)),
              glow(0, -22, 130, PAPER, 1, 0.5)]
    return group(glow(0, 0, 150, AMBER, 0.4),
                 opened if is_open else lid,
                 rect(-100, -14, 200, 90, planks, rx=6, **edge),
                 stroke("M-98 18H98M-98 48H98", NIGHT, 2, opacity=0.5),
                 mirrored(rect(56, -14, 16, 90, AMBER, **edge), (disc(64, y, 3, WOOD) for y in (2, 32, 62))),
                 disc(0, 12, 31, AMBER, **edge), text("?", 0, 12, 50, NIGHT))


def phone(x, y, scale, turn):
    bubbles = [[rect(-46, top, 84, 40, SLATE, rx=9), stroke(f"M-36 {top + 13}h62m-62 14h38", PALE, 4)]
               for top in (-74, -22)]
    return group(glow(0, 0, 330, GHOST, 0.3), box(130, 240, NIGHT, rx=18, stroke=MIST, stroke_width=3),
                 box(112, 204, downwards(PALE, mix(GHOST, MIST, 0.4)), rx=5), bubbles, lantern(0, 56, 0.42),
                 rect(26, -96, 22, 10, "none", stroke=SLATE, stroke_width=1.5), rect(27, -95, 4, 8, BLOOD),
                 at=(x, y), scale=scale, turn=turn)


def ripples(x, y, colour, scale=1, turn=0):
    """Sound, spreading to the right."""
    arcs = (stroke(f"M{r * 0.8},{-r * 0.6}A{r} {r} 0 0 1 {r * 0.8},{r * 0.6}", colour, 4,
                   opacity=1.2 - r / 80) for r in (26, 48, 70))
    return group(arcs, at=(x, y), scale=scale, turn=turn)


def tune(x, y, rise=22):
    """A hummed melody, drifting up and to the right."""
    return group(icon("note", x + 52 * n, y - rise * n + 16 * (n % 2), 30, AMBER, opacity=1 - n * 0.18,
                      turn=14 * (n % 2) - 7) for n in range(4))


def doorway(x, ground, colour, ajar):
    """An arched door, 330 units tall, of which `ajar` (0 to 1) has swung away from the light behind."""
    arch = "M-90 0V-240A90 90 0 0 1 90-240V0Z"
    leaf = [
        shape(arch, across(mix(colour, NIGHT, 0.5), colour)),
        stroke("M-45 0V-316M0 0V-328M45 0V-316", NIGHT, 2, opacity=0.6),
        ([rect(-90, y, 180, 16, NIGHT, opacity=0.6), (disc(n * 36, y + 8, 3.5, MIST) for n in range(-2, 3))]
         for y in (-240, -80)),
        disc(62, -150, 13, "none", stroke=AMBER, stroke_width=4)]
    return group(shape("M-90 0H90L260 90H-40Z", downwards((AMBER, 0.45), (AMBER, 0))),
                 stroke(arch[:-1], SLATE, 34), shape(arch, downwards(EMBER, AMBER, PAPER)),
                 element("g", leaf, transform=f"translate({-90 * ajar}) scale({1 - ajar} 1)"), at=(x, ground))


def splinters(x, y, radius, colour, seed):
    """Pieces of glass or wood, flying apart."""
    dice = Random(seed)
    return group((group(shape("M0-6 44 0 6 8Z", colour), at=polar(radius * dice.uniform(0.4, 1), angle),
                        turn=angle + dice.uniform(-40, 40), scale=dice.uniform(0.4, 1.3),
                        opacity=dice.uniform(0.4, 0.9)) for angle in range(0, 360, 14)), at=(x, y))


def window(x, y):
    return group(box(260, 300, downwards(SLATE, MIST), stroke=mix(WOOD, NIGHT, 0.3), stroke_width=18),
                 glow(50, -70, 110, PALE), disc(50, -70, 28, PALE),
                 stroke("M0-150V150M-130 0H130", mix(WOOD, NIGHT, 0.3), 8), at=(x, y))


def bench(x, top, ground):
    leg = rect(172, 0, 16, ground - top, mix(WOOD, NIGHT, 0.4))
    return group(mirrored(leg), rect(-210, 0, 420, 18, WOOD), at=(x, top))


def letter(x, y, turn):
    return group(box(96, 70, PAPER), stroke("M-36-20h70m-70 14h54m-54 14h66m-30 14h30", WOOD, 2.5),
                 at=(x, y), turn=turn)


def bottle(x, y, scale, turn=0):
    return group(
        glow(0, 8, 110, GHOST, 0.55),
        shape("M-9-38H9V-20Q24-14 24 0V34Q24 40 18 40H-18Q-24 40-24 34V0Q-24-14-9-20Z", SLATE, stroke=PALE,
              stroke_width=2), rect(-20, -2, 40, 38, downwards(GHOST, mix(GHOST, SLATE, 0.5)), rx=4),
        rect(-8, -50, 16, 14, EMBER, rx=2), stroke("M-15 2V28", PALE, 3), at=(x, y), scale=scale, turn=turn)
