"""The story's illustrated pages."""

from .arms import WEAPONS, weapon_art
from .figures import grasping_arm, horde, person, walker
from .fonts import LANGUAGES
from .palette import AMBER, BLACK, BLOOD, DUSK, MIST, NIGHT, PALE, PAPER, WOOD
from .props import (bench, bottle, doorway, garland, lamp_post, lantern, letter, phone, ripples, splinters,
                    tune, window)
from .scenery import (GROUND, bridge, ferry, harbour, house, outskirts, room, shore, stairwell, street, tower,
                      tunnel)
from .story_text import PAGES
from .svg import HEIGHT, WIDTH, cover, downwards, ellipse, glow, group, rect, screen, stroke, text
from .widgets import INVITING, PRESSED, face

# By page number. A full picture hides its page for good, so it carries the page's words as well.
FULL_PICTURES = {1: "cg1", 5: "cg2", 10: "cg3", 15: "cg4"}


def _brother(pose, x, scale=1.3, **manner):
    return person(pose, x, GROUND, scale, **manner)


def _together(*props):
    """The two on the floor of the tower."""
    return [room(), lantern(900, 170, 0.9, cord=120), glow(640, 380, 420, AMBER, 0.3),
            _brother("kneel", 540, 2), person("kneel", 740, GROUND, 1.9, sister=True, flip=True), props]


def _scenes():
    """One illustration for each page. The action keeps above the horizon; the words go below it."""
    numbered = ([lantern(x, y, size, cord=y), text(str(number), x, y, 40 * size, NIGHT)]
                for number, x, y, size in ((112, 250, 170, 1.7), (111, 620, 160, 1.2), (110, 880, 180, 0.85),
                                           (109, 1060, 220, 0.55)))
    footprints = (ellipse(420 + 34 * n, GROUND + 9 + n * 7 % 20, 6 + n * 5 % 7, 3, PALE, opacity=0.5)
                  for n in range(24))
    children = [_brother("walk", 560, 0.5), person("walk", 640, GROUND, 0.62, sister=True)]
    return (
        # 1: the message
        [room(), window(330, 230), walker(3, 290, 372, 150, 0.5), phone(760, 250, 1.6, 9)],
        # 2: flight
        [outskirts(), house(1130, GROUND, 1, NIGHT, 2), horde((110, 230, 340), GROUND, 250),
         _brother("run", 720)],
        # 3: the floodgate
        [room(), doorway(720, GROUND, MIST, 0.25), lantern(930, 190, 0.9, cord=140), _brother("walk", 560)],
        # 4: the tunnel
        [tunnel(), _brother("walk", 330, light=True), group(children, opacity=0.5), tune(660, 330)],
        # 5: Market Street
        [street(), horde((660, 720, 790, 600), GROUND + 24, 140, 0.85),
         person("stand", 480, GROUND + 34, 0.9, light=True)],
        # 6: the workshop
        [room(), doorway(290, GROUND, WOOD, 0.65), _brother("stand", 500, light=True),
         bench(880, 350, GROUND), letter(830, 314, -6), lantern(1000, 304, 0.8, lit=False),
         lantern(780, 130, 0.7, 80, lit=False), lantern(930, 100, 0.6, 60, lit=False)],
        # 7: the numbers
        [outskirts(moon=(1180, 80)), *numbered, _brother("walk", 450, 1.1)],
        # 8: the bridge
        [bridge(), lamp_post(820, GROUND), lamp_post(1200, GROUND), *footprints,
         _brother("walk", 330, light=True)],
        # 9: the last message
        [outskirts(), cover(NIGHT, opacity=0.5), phone(640, 250, 1.5, -10), ripples(750, 230, PALE, 1.5),
         ripples(530, 270, PALE, 1.5, 180)],
        # 10: the stairs
        [stairwell(), lantern(1130, 70, 0.7, cord=30), walker(3, 130, 512, 250, 0.6),
         walker(1, 330, 464, 260, 0.85), person("run", 720, 348, 1.25, turn=-4)],
        # 11: the ward
        [room(), window(250, 220), bench(760, 370, GROUND), lantern(760, 120, 0.9, cord=80),
         bottle(760, 310, 1.5), letter(890, 334, 5),
         stroke("M590 362q30-22 50-4t50 2M600 364q-50 0-44 60", PAPER, 13), ellipse(630, 355, 14, 7, BLOOD)],
        # 12: the window
        [room(), window(430, 230), group(grasping_arm(0.5), at=(470, 190), turn=50, scale=0.8),
         group(grasping_arm(0.8), at=(520, 290), turn=84, scale=0.7), splinters(500, 230, 260, PALE, 1),
         _brother("run", 900), bottle(1006, 274, 0.45)],
        # 13: the choice
        [outskirts(tower(1130, 0.8, NIGHT), moon=(820, 100)),
         garland((440, 250), (-10, 400), 30, 8, (0.5, 0.14)), stroke(f"M440 246V{GROUND}", WOOD, 7),
         _brother("run", 700)],
        # 14: the dark
        [outskirts(tower(1040, 1, NIGHT), moon=(200, 100)), cover(BLACK, opacity=0.45), tune(800, 270),
         horde((90, 200, 320, 420), GROUND, 280, 0.35), horde((780, 890, 1180), GROUND, 240, 0.3),
         _brother("walk", 590)],
        # 15: the tower door
        [room(), doorway(740, GROUND, WOOD, 0.6), splinters(760, 310, 220, WOOD, 2),
         _brother("kick", 520, 1.5)],
        # 16: the bite
        [room(), glow(640, 280, 460, BLOOD, 0.9), _brother("stand", 540, 1.8),
         person("run", 730, GROUND + 14, 1.7, sister=True, flip=True, turn=-6),
         splinters(630, 210, 70, BLOOD, 3),
         group(weapon_art(WEAPONS[0], 1), at=(430, 420), scale=0.26, turn=200)],
        # 17: the song
        _together(tune(560, 170), bottle(360, 440, 0.7)),
        # 18: the dose
        _together(bottle(660, 262, 0.7, 40)),
        # 19: the harbour
        [harbour(0.3), ferry(1090, GROUND + 6, 0.8), shore(900),
         (lamp_post(x, GROUND, 0.9) for x in (200, 480, 780)),
         person("cling", 560, GROUND - 8, 1.25, sister=True), _brother("run", 566)],
        # 20: the far shore
        [harbour(1), shore(760), person("walk", 330, GROUND, 1.2, sister=True), _brother("walk", 520),
         tune(570, 220)],
    )


def _ending():
    """Wordless, because all languages share it."""
    town = [tower(130, 0.4, DUSK, lit=False), house(40, GROUND, 0.26, DUSK, 1),
            house(210, GROUND, 0.2, DUSK, 4)]
    released = (lantern(250 + 97 * n % 800, 330 - n * 53 % 280, 0.14 + n % 4 * 0.07) for n in range(16))
    return screen(harbour(1), town, ferry(640, 560, 1.2), released)


def pictures():
    shade = rect(0, GROUND, WIDTH, HEIGHT - GROUND, downwards((NIGHT, 0), *[(NIGHT, 0.9)] * 4, NIGHT))
    for number, (scene, words) in enumerate(zip(_scenes(), PAGES, strict=True), 1):
        art = group(scene, shade)
        for language in LANGUAGES:
            page = screen(art, text(words[language.code], 640, 566, 29, language=language))
            yield f"story{language.suffix}/{number}.png", page
            if number in FULL_PICTURES:
                yield f"story{language.suffix}/{FULL_PICTURES[number]}.jpg", page
    yield "story/cg_ending.jpg", _ending()
    # This button alone shows its "select" picture at rest and its "non" picture while pressed.
    yield "story_next_select.png", face(190, 56, INVITING, "Next", "forward")
    yield "story_next_non.png", face(190, 56, PRESSED, "Next", "forward")
