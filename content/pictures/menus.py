"""The main menu, options, more apps, the stage grid, the results and the buttons that screens share."""

from .figures import horde, person, walker
from .icons import icon
from .palette import (AMBER, BLACK, BLOOD, DUSK, EMBER, GHOST, MIST, NIGHT, PALE, PAPER, SLATE, VENOM, VIOLET,
                      WOOD, mix)
from .props import LIT, garland, lamp_post, paper_shade
from .scenery import outskirts, street, tower
from .svg import box, centred, cover, disc, downwards, glow, group, rect, screen, text
from .widgets import (DISABLED, INVITING, PLAIN, PRESSED, board, buttons, card, face, heading, pair, plate,
                      rule)

# The pause popup's two buttons stand 240 apart, and one of them is also the results screen's.
WIDE = (224, 76)
BUTTONS = (
    ("back", 76, 76, "", "back", PLAIN),
    ("close", 60, 60, "", "cross", PLAIN),
    ("select_mode_close", 72, 72, "", "cross", PLAIN),
    ("pause", 64, 64, "", "pause", PLAIN),
    ("confirm", 200, 64, "Confirm", "tick", INVITING),
    ("done", 200, 64, "Done", "tick", INVITING),
    ("cancel", 200, 64, "Cancel", "cross", PLAIN),
    ("watch_again", 264, 64, "Watch again", "again", PLAIN),
    ("resume", *WIDE, "Resume", "play", INVITING),
    ("go_to_main", *WIDE, "Main menu", "home", PLAIN),
    ("play_again", *WIDE, "Play again", "again", INVITING),
    ("next_stages", *WIDE, "Next stage", "forward", INVITING),
)
MAIN_BUTTONS = {"ranking": "cup", "options": "sliders", "play": "play", "shop": "purse", "more": "grid"}
OPTION_CAPTIONS = (("game_volume", "Volume", "speaker"), ("vibration", "Vibration", "vibrate"),
                   ("intro", "Prologue", "film"), ("game_tutorial", "Tutorial", "book"))
RESULT_CAPTIONS = (("zombie_kills", "Zombies slain", "skull"), ("just_scored", "Score", "spark"),
                   ("best_score", "Best score", "cup"), ("coin_earned", "Coins earned", "coin"))
APP_ICONS = (("111", "moon", VIOLET), ("22", "boat", GHOST), ("33", "moth", AMBER), ("44", "bell", EMBER),
             ("55", "leaf", VENOM), ("66", "peaks", PALE), ("77", "waves", GHOST), ("88", "note", VIOLET))
# The game writes the number over the paper in white, or in grey on a locked stage, so it stays dark.
STAGE_LANTERNS = (
    ("cleared", (mix(EMBER, WOOD, 0.3), mix(BLOOD, NIGHT, 0.55)), "", ""),
    ("current", (EMBER, EMBER, AMBER, PAPER), glow(0, 0, 62, AMBER, 1, 0.8) * 4, ""),
    ("select", LIT[1:3], glow(0, 0, 62, PAPER, 1, 0.8) * 4, ""),
    ("locked", (NIGHT, NIGHT, SLATE), "", icon("lock", 38, 26, 22, MIST)),
)


def title(y, size):
    return group(glow(640, y, size * 5.5, BLACK, 0.9, 0.3), glow(640, y, size * 4.5, EMBER, 0.4, 0.25),
                 text("Nightlanterns", 640, y + 4, size, BLACK),
                 text("Nightlanterns", 640, y, size, downwards(PAPER, PAPER, AMBER, EMBER)))


def backdrop(*children):
    """The street, dimmed so that what stands on it can be read."""
    return screen(street(), cover(NIGHT, opacity=0.6), children)


def _backgrounds():
    yield "main.jpg", screen(street(), horde((550, 510, 770, 720), 500, 110, 0.55),
                             walker(6, 860, 548, 210, 0.8), walker(0, 410, 552, 220, 0.8),
                             person("stand", 620, 532, 0.74, light=True), title(100, 104),
                             text("Listen. Then strike.", 640, 178, 26, PALE, letter_spacing=3))
    yield "bg.jpg", backdrop(group(board(1040, 520, 0.88), at=(640, 376)))
    yield "select_mode_bg.jpg", backdrop(heading("Choose your night", 640, 100, 52))
    yield "stages_bg.jpg", screen(outskirts(tower(1205, 1, NIGHT), moon=(1090, 70)),
                                  cover(NIGHT, opacity=0.5), heading("Stages", 624, 62, 52),
                                  (rule(624, 141 + 103 * row, 1240, PLAIN.edge) for row in range(5)))
    yield "results_bg.jpg", backdrop(group(board(820, 410, 0.9), at=(640, 320)),
                                     heading("Results", 640, 58, 52),
                                     (rule(640, 220 + 86.4 * row, 760, SLATE) for row in range(3)))


def _main_button(look, name, sign):
    width, height = (216, 140) if name == "play" else (190, 112)
    return centred(width, height, plate(width, height, look, 18),
                   icon(sign, 0, -height * 0.16, height * 0.38, look.sign),
                   text(name.title(), 0, height * 0.25, height * 0.25, look.ink))


def _mode_cards():
    road = [garland((-150, -76), (150, -30), 16, 5, (0.36, 0.16)), person("walk", -70, 86, 0.56, light=True),
            lamp_post(130, 86, 0.3)]
    siege = [glow(0, 20, 150, BLOOD, 0.7, 0.5), horde((-112, -62, 112, 62), 86, 160, 0.9),
             person("stand", -10, 86, 0.56, light=True)]
    yield from card("stage_mode", (340, 300), road, "Stages", "Forty stages, one story")
    yield from card("survival_mode", (340, 300), siege, "Survival", "Last as long as you can")


def _caption(words, sign, y, size):
    return [icon(sign, -146, y, size, AMBER), text(words, -108, y, size, anchor="start")]


def _volume_bar(level, look):
    height = 14 + 12 * level
    return centred(48, 84, rect(-17, 36 - height, 34, height, downwards(look.top, look.bottom), rx=5,
                                stroke=look.edge, stroke_width=2))


def _switch(words, look, side):
    return centred(170, 64, plate(170, 64, look, 31), disc(side * 53, 0, 22, look.ink),
                   text(words, -side * 22, 0, 28, look.ink))


def _options():
    yield "options.png", centred(270, 70, text("Options", -125, 0, 48, AMBER, "start"))
    for name, words, sign in OPTION_CAPTIONS:
        yield f"{name}.png", centred(340, 64, _caption(words, sign, 0, 36))
    for level in range(1, 6):
        yield from pair(f"volume{level}", lambda look: _volume_bar(level, look))
    yield "on.png", _switch("On", INVITING, 1)
    yield "off.png", _switch("Off", DISABLED, -1)


def _more_apps():
    yield "more.png", centred(160, 70, text("More", -66, 0, 48, AMBER, "start"))
    for name, sign, colour in APP_ICONS:
        yield f"apps_link/{name}.png", centred(
            156, 156,
            box(152, 152, downwards(mix(colour, DUSK, 0.6), DUSK), rx=32, stroke=colour, stroke_width=2),
            glow(0, 0, 76, colour, 0.5), icon(sign, 0, 0, 88, mix(colour, PAPER, 0.5)))


def pictures():
    for part in (_backgrounds, _mode_cards, _options, _more_apps):
        yield from part()
    shared = dict(buttons(BUTTONS))
    yield from shared.items()
    yield "popup_go_to_main_non.png", shared["go_to_main_non.png"]
    yield "CloseNormal.png", face(64, 64, PLAIN, "", "power")
    yield "CloseSelected.png", face(64, 64, PRESSED, "", "power")
    for name, sign in MAIN_BUTTONS.items():
        yield from pair(name, lambda look: _main_button(look, name, sign),
                        INVITING if name == "play" else PLAIN)
    for name, paper, halo, badge in STAGE_LANTERNS:
        yield f"{name}.png", centred(124, 100, halo, paper_shade(47, 39, paper), badge)
    # A row's figure stands on the row's height, so its caption is lettered 25 units above its middle.
    for name, words, sign in RESULT_CAPTIONS:
        yield f"{name}.png", centred(380, 110, _caption(words, sign, -25, 38))
