"""What the play screens show besides effects: the heads-up display, banners, popups and silhouettes."""

from .figures import ZOMBIES, shambler
from .icons import icon
from .palette import AMBER, BLOOD, DUSK, EMBER, MIST, NIGHT, PALE, PAPER, mix
from .props import lantern, ripples
from .svg import WIDTH, box, centred, document, downwards, glow, group, stroke, text
from .widgets import board, heading, notice, rule

HEALTH, STAMINA = ("skull", mix(BLOOD, EMBER, 0.25)), ("heart", AMBER)
SILHOUETTE_SIZE = (525, 720)
LAST_WORDS = ("Your lantern goes out.", "You heard it too late.", "The night keeps you.",
              "One more voice in the dark.", "No one saw the dawn.")


def bar(width, height, colour):
    """The filling of a gauge. It spans the picture's whole width, of which the game shows a percentage."""
    return box(width, height, downwards(mix(colour, PAPER, 0.45), colour, mix(colour, NIGHT, 0.4)), rx=3)


def trough(width, height):
    """The frame around a `bar` of that size, marked in tenths."""
    marks = "".join(f"M{width * tenth / 10} {-height / 2}v{height}" for tenth in range(-4, 5))
    return group(box(width + 6, height + 6, DUSK, rx=6, stroke=MIST, stroke_width=2),
                 stroke(marks, MIST, 1, opacity=0.4))


def emblem(gauge, size):
    sign, colour = gauge
    return centred(size, size, icon(sign, 0, 0, size, NIGHT),
                   icon(sign, 0, 0, size * 0.9, mix(colour, PAPER, 0.25)))


def lanes(count, top, bottom, middle):
    """The screen's width cut into `count` bands, each with `middle(x)` in it, around x = 0."""
    band = WIDTH / count
    cuts = "".join(f"M{band * n - WIDTH / 2} {top}V{bottom}" for n in range(1, count))
    return group(stroke(cuts, MIST, 2, stroke_dasharray="2 10"),
                 (middle(band * (n + 0.5) - WIDTH / 2) for n in range(count)))


def _level_banner(level):
    """Its upper half stays clear for the stage title, or the tutorial's words, shown at the same time.
    Wordless, because every language shares it: a lantern for each direction, and the sound from each."""
    def direction(x):
        return [lantern(x, 72, 0.62), ripples(x, 150, AMBER, 0.8, 90)]

    return centred(WIDTH, 440, lanes(level, 10, 150, direction))


def pictures():
    yield "default_zombie.png", document(510, 340)
    yield "test_non2.png", document(*SILHOUETTE_SIZE)
    for number, zombie in enumerate(ZOMBIES, 1):
        yield f"silhouette{number}.png", centred(*SILHOUETTE_SIZE, glow(0, 20, 260, PALE, 0.16, 1.3),
                                                 group(shambler(zombie), at=(0, 345), scale=0.97))
    for name, frame, gauge in (("health", "health_bar_bg", HEALTH), ("stamina", "stamina_bar_bg1", STAMINA)):
        yield f"{name}_bar.png", centred(380, 36, bar(380, 24, gauge[1]))
        yield f"{frame}.png", centred(390, 36, trough(380, 24))
        yield f"{name}.png", emblem(gauge, 40)
    yield "hp_bar.png", centred(360, 60, bar(360, 28, HEALTH[1]))
    yield "hp.png", emblem(HEALTH, 52)
    for level in range(2, 6):
        yield f"lv{level}.png", _level_banner(level)
    yield "alert_stage_cleared.png", notice("Stage cleared", AMBER, lantern(0, -8, 0.62), 64)
    for number, words in enumerate(LAST_WORDS, 1):
        yield f"gameover_text{number}.png", centred(1000, 300, glow(0, 0, 500, BLOOD, 0.45, 0.3),
                                                    text("Game over", 0, -40, 96, mix(BLOOD, EMBER, 0.4)),
                                                    rule(0, 30, 700, BLOOD), text(words, 0, 74, 40, PALE))
    # The popup's buttons are centred 10 units right of the screen's middle, so the board is too.
    yield "pause-popup_board.png", centred(
        620, 340,
        group(board(600, 300), heading("Paused", 0, -96), text("They will wait for you.", 0, 100, 24, MIST),
              at=(10, -10)))
    yield "weapon_board.png", centred(1080, 520, board(1080, 520), heading("Choose your weapon", 0, -214, 36))
