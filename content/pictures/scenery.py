"""Full-screen places: the ruined town by night, its rooms and its harbour."""

from random import Random

from .palette import AMBER, BLACK, DUSK, EMBER, MIST, NIGHT, PALE, PAPER, SLATE, WOOD, mix
from .props import garland, lantern
from .svg import (HEIGHT, WIDTH, cover, disc, downwards, glow, group, outwards, rect, shape, stroke, through)

GROUND = 470  # the height of the horizon in every place


def sky(moon=(1010, 130)):
    dice, (x, y) = Random(1), moon
    stars = (disc(dice.uniform(0, WIDTH), dice.uniform(0, 330), dice.uniform(0.5, 1.4), PALE,
                  opacity=dice.uniform(0.2, 0.7)) for _ in range(90))
    craters = (disc(x + dx, y + dy, r, MIST, opacity=0.25)
               for dx, dy, r in ((-12, -10, 9), (13, 8, 6), (-4, 19, 4)))
    return group(rect(0, 0, WIDTH, GROUND, downwards(NIGHT, DUSK, mix(SLATE, MIST, 0.25))), stars,
                 glow(x, y, 220, PALE, 0.3), disc(x, y, 38, PALE), craters,
                 glow(x - 50, y + 26, 230, DUSK, 1, 0.1), glow(x + 90, y - 12, 190, SLATE, 0.9, 0.08))


def skyline(colour, tallest, seed):
    """Distant blocks, some with their tops broken off."""
    dice, x, points = Random(seed), 0, [(0, GROUND)]
    while x < WIDTH:
        width, top = dice.uniform(36, 84), GROUND - dice.uniform(0.3, 1) * tallest
        broken = dice.choice((0, 0, 14, 30))
        points += [(x + width * n / 4, top + dice.uniform(0, broken)) for n in range(5)]
        x += width
    return shape(through(points + [(x, GROUND)]), colour)


def tower(x, scale, colour, lit=True):
    """The bell tower, 400 units tall at scale 1."""
    return group(shape("M-52 0-40-230H-54V-244H-38V-310H-70Q-24-336-3-376V-404H3V-376"
                       "Q24-336 70-310H38V-244H54V-230H40L52 0Z", colour),
                 shape("M-22-246V-284A22 20 0 0 1 22-284V-246Z", AMBER if lit else SLATE),
                 shape("M0-296Q11-294 11-278L16-264H-16L-11-278Q-11-294 0-296Z", colour),
                 glow(0, -272, 130, AMBER, 0.55) if lit else "", at=(x, GROUND), scale=scale)


def house(x, ground, scale, colour, seed, lit=False):
    """A gutted town house, 240 units wide at scale 1."""
    dice = Random(seed)
    storeys = dice.choice((2, 3))
    eaves, trim = -100 * storeys - 20, mix(colour, MIST, 0.22)

    def pane(left, top):
        state = dice.choice(("dark", "dark", "boarded", "smashed", "lit" if lit else "dark"))
        glass = mix(EMBER, colour, 0.35) if state == "lit" else mix(colour, BLACK, 0.55)
        damage = {"boarded": stroke("M-4 12 42 22M-4 40 42 30", mix(WOOD, colour, 0.4), 7),
                  "smashed": shape("M0 0H26L12 12 14 24 0 30ZM38 50H16L30 38 38 20Z", trim)}
        return group(rect(0, 0, 38, 50, glass, stroke=trim, stroke_width=2),
                     damage.get(state, stroke("M19 0V50M0 24H38", trim, 2)), at=(left, top))

    roof = dice.choice(("M-146 6Q-110-14-84-62H20L30-36 46-48 54-20 78-62H84Q110-14 146 6Z",
                        "M-140 6-50-56V-96H-28V-70L0-90 140 6Z",
                        "M-120 6V-60L-84-52-70-76-40-30-8-40 16-8 60-22 84-48 120-30V6Z"))
    return group(rect(-120, eaves, 240, -eaves, colour), group(shape(roof, colour), at=(0, eaves)),
                 (pane(left, eaves + 26 + 100 * floor) for floor in range(storeys - 1)
                  for left in (-92, -19, 54)),
                 shape("M-122-122H122L142-92H70L58-104 50-92H-142Z", trim),
                 rect(-80, -80, 56, 80, mix(colour, BLACK, 0.55)), pane(36, -78),
                 stroke(f"M112 {eaves + 10}l-16 40 10 22-14 36", BLACK, 2, opacity=0.5),
                 at=(x, ground), scale=scale)


def paving():
    dice = Random(3)
    stones = (stroke(
        f"M{dice.uniform(0, WIDTH):.0f} {GROUND + 6 + 244 * depth ** 2:.0f}h{12 + 60 * depth:.0f}", MIST,
        1 + 3 * depth, opacity=0.1) for depth in (dice.random() for _ in range(150)))
    return group(rect(0, GROUND, WIDTH, HEIGHT - GROUND, downwards(SLATE, DUSK, NIGHT, NIGHT)), stones)


def vignette(strength=0.8):
    return cover(outwards((BLACK, 0), (BLACK, 0), (BLACK, strength), reach=0.75))


def outskirts(*landmarks, moon=(1010, 130)):
    """Open ground with the town behind it."""
    return group(sky(moon), skyline(mix(SLATE, DUSK, 0.2), 190, 5), landmarks, skyline(DUSK, 100, 8),
                 paving(), glow(640, GROUND, 900, MIST, 0.4, 0.07))


def street(lit=True):
    """The market street, looking up towards the bell tower."""
    rows = ((150, 0.36, 0.15), (232, 0.58, 0.45), (372, 0.92, 0.75), (590, 1.4, 1))
    houses = (house(640 + side * offset, GROUND + 70 * scale - 18, scale, mix(SLATE, NIGHT, nearness * 0.85),
                    offset + side * 7, lit) for offset, scale, nearness in rows for side in (-1, 1))
    lights = [glow(640, 530, 520, AMBER, 0.3, 0.2), garland((500, 392), (780, 388), 18, 7, (0.11, 0.11)),
              garland((420, 322), (860, 330), 36, 6, (0.2, 0.2)),
              garland((-20, 130), (400, 290), 50, 3, (0.7, 0.34)),
              garland((1300, 120), (880, 296), 50, 3, (0.7, 0.34))]
    return group(outskirts(tower(640, 0.62, DUSK, lit), moon=(850, 226)), houses,
                 lights if lit else "", vignette())


def room():
    """A bare brick wall and a floor."""
    dice = Random(4)
    bricks = (rect(column * 84 - row % 2 * 42, row * 36 + 4, 79, 31, SLATE, opacity=dice.uniform(0.08, 0.45),
                   rx=2) for row in range(13) for column in range(16))
    return group(cover(mix(NIGHT, DUSK, 0.6)), bricks, paving(), vignette(1))


def tunnel():
    arches = (shape(f"M{760 - r},{GROUND}v{-r * 0.35}a{r},{r * 0.8} 0 0 1 {2 * r},0v{r * 0.35}Z",
                    mix(NIGHT, mix(SLATE, EMBER, 0.3), 110 / r), stroke=NIGHT, stroke_width=r / 30)
              for r in (760, 560, 410, 300, 220, 160, 115))
    return group(cover(NIGHT), arches, paving(), lantern(760, 390, 0.3, cord=30))


def stairwell():
    steps = [point for n in range(17) for point in ((80 * n - 40, 560 - 24 * n), (80 * n + 40, 560 - 24 * n))]
    posts = "".join(f"M{x} {y}v-84" for x, y in steps[::2])
    return group(room(), stroke(posts + "M-40 476 1320 68", SLATE, 5),
                 shape(through(steps + [(1320, HEIGHT), (-40, HEIGHT)]), NIGHT),
                 stroke(through(steps), MIST, 3))


def bridge():
    posts = "".join(f"M{x} {GROUND}v-74" for x in range(20, WIDTH, 62))
    return group(outskirts(moon=(250, 120)),
                 stroke(f"{posts}M0 {GROUND - 66}H{WIDTH}M0 {GROUND - 30}H{WIDTH}", NIGHT, 8))


def harbour(daylight):
    """The sea, from first light (0) to sunrise (1)."""
    dice, sun = Random(6), GROUND + 60 - 90 * daylight
    air = [mix(night, day, daylight)
           for night, day in ((NIGHT, SLATE), (DUSK, MIST), (SLATE, EMBER), (EMBER, AMBER))]
    glints = (stroke(
        f"M{880 + dice.gauss(0, 30 + depth * 0.7) - 30:.0f} {GROUND + depth}h{dice.uniform(20, 80):.0f}",
        AMBER, 2, opacity=daylight * dice.uniform(0.2, 0.8)) for depth in range(4, 250, 4))
    return group(rect(0, 0, WIDTH, GROUND, downwards(*air)), glow(880, sun, 520, PAPER, 0.7 * daylight),
                 disc(880, sun, 56, PAPER),
                 rect(0, GROUND, WIDTH, HEIGHT - GROUND, downwards(mix(air[2], SLATE, 0.6), DUSK, NIGHT)),
                 glints)


def ferry(x, y, scale):
    return group(shape("M-170-44H190L140 8H-146ZM-110-44V-92H50L76-44ZM-64-92-58-140H-28L-24-92Z", NIGHT),
                 stroke("M120-44V-190L186-46M120-190-166-46", NIGHT, 3),
                 (rect(left, -78, 16, 16, AMBER) for left in range(-94, 40, 30)), lantern(138, -140, 0.26),
                 at=(x, y), scale=scale)


def shore(right):
    """Dark land from the left edge as far as `right`."""
    return shape(f"M0 {GROUND - 4}H{right - 120}Q{right} {GROUND} {right + 60} {HEIGHT}H0Z", NIGHT)
