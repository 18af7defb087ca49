"""Every picture that shows one weapon: in the shop, in the weapon dialog, on the display and as a trail."""

from .arms import GRADES, WEAPONS, slanted, weapon_art
from .icons import icon
from .palette import AMBER, EMBER, NIGHT, PALE, PAPER, WHITE
from .svg import across, centred, disc, glow, group, shape, stroke, text
from .widgets import DISABLED, INVITING, PLAIN, PRESSED, notice, plate

DIALOG_LOOKS = {"non": PLAIN, "select": PRESSED, "disabled": DISABLED, "current": INVITING}
# Some of the game's file names spell a weapon differently from its key.
BUTTON_KEYS = {"flame_sword": "blaze_blade"}
ALERT_KEYS = {**BUTTON_KEYS, "ghost_blade": "ghostblade"}


def shop_tile(look, art):
    """No taller than this, or it would cover the enchant dialog's result line."""
    return centred(176, 152, plate(176, 152, look), art)


def name_plate(name):
    return centred(196, 44, text(name, 0, 0, 24))


def _stars(grade, x, y):
    return group(icon("spark", x + 15 * n, y, 15, AMBER) for n in range(grade)) if grade > 1 else ""


def _dialog_tile(weapon, grade, look):
    art = slanted(weapon, grade, 116, at=(0, -12), opacity=0.25 if look is DISABLED else 1)
    marks = {INVITING: icon("tick", 56, 32, 22, PAPER), DISABLED: icon("lock", 56, 30, 22, look.ink)}
    return centred(164, 164, plate(164, 164, look), art, _stars(grade, -62, -62), marks.get(look, ""),
                   text(weapon.name, 0, 60, 18, look.ink))


def _break_notice(weapon):
    pieces = [slanted(weapon, 1, 84), stroke("M-22-26-6-14-10-4 8 0 6 10 22 22", NIGHT, 9),
              shape("M18 8 30 6 24 16ZM-16-26-8-36-6-24Z", PALE)]
    return notice(f"{weapon.name} broke!", AMBER, pieces)


def _trail(colour):
    """A slash, stretched along the swipe: a thin tail at the top, and widest just behind the finger."""
    shine = across((colour, 0), (colour, 0.8), WHITE, (colour, 0.8), (colour, 0))
    outline = "M0-128C8-40 32 50 32 96Q28 122 0 128Q-28 122-32 96C-32 50-8-40 0-128"
    return centred(64, 256, shape(outline, shine))


def _graded(weapon, grade):
    for state, look in (("non", PLAIN), ("select", INVITING)):
        art = [slanted(weapon, grade, 138), _stars(grade, -68, -56)]
        yield f"{weapon.key}_{state}{grade}.png", shop_tile(look, art)
    for state, look in DIALOG_LOOKS.items():
        yield f"pop_{weapon.key}_{state}{grade}.png", _dialog_tile(weapon, grade, look)
    if grade > 1:
        # Upright, because the celebration turns it by 45 degrees.
        yield f"show_weapon_images/{weapon.key}{grade}.png", centred(300, 490, weapon_art(weapon, grade))


def pictures():
    for number, weapon in enumerate(WEAPONS):
        key = weapon.key
        yield f"{key}.png", name_plate(weapon.name)
        yield f"choose_{BUTTON_KEYS.get(key, key)}.png", centred(
            64, 64, plate(64, 64, PLAIN, 32), glow(0, 0, 30, weapon.colour, 0.4), slanted(weapon, 1, 48))
        yield f"alert_broken_{ALERT_KEYS.get(key, key)}.png", _break_notice(weapon)
        yield f"w{number}.png" if number else "line.png", _trail(weapon.colour)
        for grade in GRADES:
            yield from _graded(weapon, grade)
    # Pale under the red count that the game writes on it.
    yield "popup_weapon_amount.png", centred(46, 46, disc(0, 0, 21, PAPER, stroke=EMBER, stroke_width=2))
    # White, because the stage screen tints it red.
    yield "alert_no_more_weapons.png", notice("No weapons left!", WHITE)
