"""The tutorial's pages in every language, and its buttons."""

from .arms import WEAPONS, slanted
from .figures import ZOMBIES, head, walker
from .fonts import LANGUAGES
from .icons import icon
from .palette import AMBER, MIST, PALE, PAPER, SLATE, WHITE
from .play import HEALTH, STAMINA, lanes
from .props import lantern, ripples
from .svg import WIDTH, across, centred, disc, glow, group, mirrored, shape, stroke, text
from .tutorial_text import WORDS
from .widgets import PLAIN, PRESSED, board, face

FOLDERS = {"en": "tutorial_images", "ja": "tutorial_ja", "zh": "tutorial_zh"}
# One sprite shows every page in turn, between the heads-up display and the page buttons.
PAGE = (WIDTH, 500)
BUTTONS = (("previous_non", "Back", "back", PLAIN), ("skip_non", "Skip", "cross", PLAIN),
           ("next_non", "Next", "forward", PLAIN), ("next_select", "Next", "forward", PRESSED))


def _say(language, key, x, y, size, colour=PAPER):
    return text(WORDS[key][language.code], x, y, size, colour, language=language)


def _topic(language, key, x, y):
    """A heading at `y` and the lines under it, the first of them always at the same height."""
    title, lines = WORDS[key][language.code].split("\n", 1)
    below = 58 + 17 * (lines.count("\n") - 1)
    return [text(title, x, y, 30, AMBER, language=language), text(lines, x, y + below, 24, language=language)]


def _slash(x, y, scale=1):
    """A trail that ends under a fingertip."""
    return group(shape("M-130 60Q-10 40 116-52L124-38Q0 54-130 60Z", across((PALE, 0.1), WHITE)),
                 glow(120, -45, 50, AMBER, 0.9), disc(120, -45, 13, PAPER), at=(x, y), scale=scale)


def _listener(y, scale):
    return group(disc(0, 6, 50, SLATE), shape("M-92 110Q-84 62-20 56H20Q84 62 92 110Z", SLATE),
                 icon("headphones", 0, -4, 150, AMBER), at=(0, y), scale=scale)


def _headphones(language):
    side = [walker(0, 400, 90, 220, 0.6), ripples(300, -24, PALE, 1.5, 180)]
    return [board(1120, 490), _say(language, "headphones", 0, -186, 46, AMBER), _listener(-20, 1),
            mirrored(side), _say(language, "by ear", 0, 164, 27)]


def _measured_slash():
    """True to size, since the page is shown unscaled: a zombie's strip a fifth of the screen wide, as in the lane
    drill, and the Dagger's reach of 300, more than 150 of it in the strip. The finger goes on; the trail stops."""
    strip = stroke("M-128-222V40M128-222V40", MIST, 2, stroke_dasharray="2 10")
    trail = group(shape("M0 0L300-9V9Z", across((PALE, 0.1), WHITE)), glow(300, 0, 50, AMBER, 0.9),
                  disc(300, 0, 13, PAPER), stroke("M324 0H340", MIST, 3, stroke_dasharray="2 10"),
                  icon("cross", 356, 0, 24, MIST),
                  stroke("M0-22V-32M0-27H300M300-22V-32", AMBER, 2), text("300", 70, -44, 22, AMBER),
                  stroke("M52 22V32M52 27H300M300 22V32", AMBER, 2), text("> 150", 112, 50, 22, AMBER),
                  at=(-176, -40), turn=-14)
    return [walker(0, 36, 30, 190, 0.6), strip, trail]


def _three_steps(language):
    scenes = {
        "listen": [walker(2, 0, 20, 150, 0.5), mirrored(ripples(40, -60, MIST, 0.8))],
        "wait": [group(head(ZOMBIES[0], 1), at=(0, -96), scale=0.9), mirrored(ripples(56, -70, AMBER, 1.2))],
        "swipe": _measured_slash()}
    return [group(board(384, 480), scene, _topic(language, key, 0, 62), at=(x, 0))
            for (key, scene), x in zip(scenes.items(), (-400, 0, 400))]


def _five_lanes(language):
    def lane(x):
        return [walker(round(x / 256), x, 100, 210, 0.8), ripples(x, 96, AMBER, 0.8, 90)]

    return [_say(language, "five", 0, -196, 46, AMBER), lanes(5, -130, 160, lane),
            _say(language, "bands", 0, 204, 32)]


def _drill(language):
    """Above the five-lane banner, which is shown with it."""
    return _say(language, "drill", 0, -90, 42, AMBER)


def _display(language):
    """Points up at the stamina bar, the weapon button and the health bar."""
    callouts = (("stamina", -397, STAMINA[1]), ("weapon", 90, PAPER), ("health", 420, HEALTH[1]))
    return [[stroke(f"M{x} -56V-92m-10 12 10-12 10 12", colour, 3), _topic(language, key, x, -28)]
            for key, x, colour in callouts]


def _wear_and_reach(language):
    """Keeps to the page's lower part: the page about the display lies over the rest."""
    wear = [slanted(WEAPONS[0], 1, 120, at=(x, -76), opacity=opacity)
            for x, opacity in ((-110, 1), (0, 0.55), (110, 0.2))]
    reach = [_slash(-50, -80, 0.8), stroke("M66-122 150-124", MIST, 3, stroke_dasharray="2 10"),
             icon("cross", 176, -124, 24, MIST)]
    return [group(board(560, 290), group(art, at=(0, 16)), _topic(language, key, 0, 20), at=(x, 90))
            for key, art, x in (("wear", wear, -290), ("reach", reach, 290))]


def _farewell(language):
    return [lantern(0, -90, 0.84, cord=70), _say(language, "ready", 0, 110, 52)]


PAGES = {
    "1": _headphones,
    "2": _three_steps,
    "3": _five_lanes,
    "4": _drill,
    "5-2": _wear_and_reach,
    "6": _farewell,
}


def pictures():
    for language in LANGUAGES:
        folder = FOLDERS[language.code]
        for name, draw in PAGES.items():
            yield f"{folder}/text{name}.png", centred(*PAGE, draw(language))
        yield f"{folder}/text5-1.png", centred(WIDTH, 200, _display(language))
    yield "tutorial_images/text_non.png", centred(*PAGE)
    for name, words, sign, look in BUTTONS:
        yield f"tutorial_images/{name}.png", face(190, 56, look, words, sign)
