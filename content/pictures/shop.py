"""The shop's frame, pages and dialogs. The weapons themselves are in `weapons`."""

from .icons import icon
from .palette import AMBER, EMBER, GHOST, MIST, NIGHT, PALE, PAPER, VIOLET, WHITE, mix
from .play import HEALTH, STAMINA, bar, emblem, trough
from .props import chest, lantern, rays, sparks
from .scenery import room
from .svg import (HEIGHT, WIDTH, across, box, centred, cover, disc, document, glow, group, polar, rect, ring,
                  screen, shape, stroke, text, through)
from .weapons import name_plate, shop_tile
from .widgets import INVITING, PLAIN, board, buttons, card, notice

BUTTONS = (
    ("weapons", 270, 66, "Weapons", "sword", PLAIN),
    ("health", 270, 66, "Health", "skull", PLAIN),
    ("stamina", 270, 66, "Stamina", "heart", PLAIN),
    ("coin", 270, 66, "Free coins", "coin", PLAIN),
    ("buy", 176, 56, "Buy", "coin", INVITING),
    ("enchant", 176, 40, "Enchant", "spark", PLAIN),  # its middle is only 20 above the list's edge
    ("health_upgrade", 340, 68, "Upgrade health", "up", INVITING),
    ("stamina_upgrade", 340, 68, "Upgrade stamina", "up", INVITING),
)
REFUSAL = mix(EMBER, PAPER, 0.25)
ALERTS = (
    ("not_enough_coins2", "Not enough coins", "coin", REFUSAL),
    ("no_more_random_box", "You have no random box", "cross", REFUSAL),
    ("no_more_weapons2", "Buy this weapon first", "lock", REFUSAL),
    ("purchase_success", "Purchased!", "tick", AMBER),
    ("upgrade_success", "Upgraded!", "up", AMBER),
)
UPGRADES = (("health", HEALTH, "Each level lets you take one more bite."),
            ("stamina", STAMINA, "Each level gives you twenty more swings."))


def _frame():
    yield "shop_bg.jpg", screen(room(), lantern(42, 250, 0.6, cord=120), lantern(1238, 290, 0.6, cord=160),
                                rect(0, 20, WIDTH, 90, NIGHT, opacity=0.7),
                                text("Shop", 130, 65, 48, AMBER, "start"))
    yield "shop_board.png", centred(1110, 414, box(1106, 410, NIGHT, rx=8, stroke=PLAIN.edge, stroke_width=2,
                                                   fill_opacity=0.92))
    yield "shop_board2.png", centred(1110, 414, board(1110, 414))
    for name, gauge in (("coin", ("coin", AMBER)), ("skull", HEALTH), ("heart", STAMINA)):
        yield f"{name}.png", emblem(gauge, 55)
    for name, words, sign, colour in ALERTS:
        yield f"alert_{name}.png", notice(words, colour, icon(sign, 10, 0, 44, colour))


def _list():
    yield "random_box.png", name_plate("Random Box")
    yield "random_box_select.png", shop_tile(PLAIN, group(chest(), at=(0, 6), scale=0.58))
    yield "fake_button.png", document(190, 130)
    for name, colour in (("weapon_amount", AMBER), ("weapon_amount_zero", MIST)):
        yield f"{name}.png", centred(60, 52, box(56, 46, NIGHT, rx=23, stroke=colour, stroke_width=3))


def _rune_circle(frame):
    """One of five frames that together turn the circle by one point of its star, so that they loop."""
    star = through(polar(128, 144 * point) for point in range(6))
    runes = (icon("spark", *polar(146, angle), 18, GHOST) for angle in range(0, 360, 24))
    return centred(
        400, 400, disc(0, 0, 168, NIGHT), glow(0, 0, 200, VIOLET, 0.7 + 0.15 * (frame % 3)),
        group(ring(128, PALE, 2), ring(166, VIOLET, 4), runes, stroke(star, GHOST, 3), turn=frame * 14.4),
        glow(0, 0, 80, WHITE, 0.9), icon("sword", 0, 0, 76, WHITE), sparks(10, 186, PAPER, frame, 22))


def _dialogs():
    yield "weapon_buy_board.png", centred(640, 370, board(640, 370))
    # The enchant result is written in dark blue or dark red, which only this shelf of light makes readable.
    shelf = box(600, 44,
                across((AMBER, 0), mix(AMBER, PAPER, 0.6), PAPER, PAPER, mix(AMBER, PAPER, 0.6), (AMBER, 0)))
    yield "weapon_buy_board2.png", centred(660, 480, board(660, 480), glow(0, -80, 260, AMBER, 0.3, 0.55),
                                           group(shelf, at=(0, -2)))
    yield "weapon_buy_board3.png", screen()
    for name, turn in (("shake", -6), ("shake2", 6), ("open", 0)):
        yield f"random_box_{name}.png", centred(420, 420, group(chest(name == "open"), turn=turn, scale=1.15))
    for frame in range(5):
        yield f"enchant/{frame + 1}.png", _rune_circle(frame)
    yield "enchant_light1.png", centred(HEIGHT, HEIGHT, rays(18, 360, PAPER, 0.9), glow(0, 0, 360, WHITE, 1))
    yield "show_weapon_images/bg.png", screen(
        cover(NIGHT),
        group(rays(20, 760, AMBER, 0.4), glow(0, 0, 460, EMBER), sparks(30, 520, PAPER, 1), at=(640, 360)),
        text("Your weapon\nawakens", 250, 140, 52, AMBER, leading=1.15))


def _upgrades():
    for name, gauge, promise in UPGRADES:
        yield f"shop_{name}_bar.png", centred(800, 50, bar(800, 42, gauge[1]))
        yield f"shop_{name}_bar_bg.png", centred(820, 240, trough(800, 42), text(promise, 0, -86, 32))
        yield f"{name}_{gauge[0]}.png", emblem(gauge, 64)
    yield "triangle.png", document(30, 22, shape("M15 1 28 21H2Z", PAPER))


def _free_coins():
    def reward(sign):
        coins = ([disc(x, y, 22, NIGHT), icon("coin", x, y, 48, AMBER)]
                 for x, y in ((60, 24), (108, 24), (84, -16)))
        return [glow(84, 4, 90, AMBER, 0.5), icon(sign, -84, 0, 96, PALE), icon("forward", 0, 0, 32, MIST),
                *coins]

    yield from card("watch_video", (380, 300), reward("film"), "Watch a video", "and earn free coins")
    yield from card("download", (380, 300), reward("download"), "Try an app", "and earn free coins")


def pictures():
    yield from buttons(BUTTONS)
    for part in (_frame, _list, _dialogs, _upgrades, _free_coins):
        yield from part()
