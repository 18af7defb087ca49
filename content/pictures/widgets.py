"""Boards, buttons and notices: what gives every screen the same look."""

from typing import NamedTuple

from .icons import icon
from .palette import AMBER, DUSK, EMBER, MIST, NIGHT, PAPER, SLATE, WOOD, mix
from .svg import across, box, centred, downwards, group, mirrored, rect, stroke, text


class Look(NamedTuple):
    top: str
    bottom: str
    edge: str
    ink: str
    sign: str


PLAIN = Look(SLATE, DUSK, mix(AMBER, WOOD, 0.45), PAPER, AMBER)
INVITING = Look(mix(EMBER, WOOD, 0.3), mix(WOOD, NIGHT, 0.3), AMBER, PAPER, PAPER)
PRESSED = Look(mix(AMBER, PAPER, 0.45), AMBER, PAPER, NIGHT, NIGHT)
DISABLED = Look(NIGHT, NIGHT, SLATE, MIST, MIST)


def plate(width, height, look, radius=10):
    return group(box(width - 3, height - 3, downwards(look.top, look.bottom), rx=radius, stroke=look.edge,
                     stroke_width=2),
                 box(width - 11, height - 11, "none", rx=max(radius - 4, 0), stroke=look.edge, opacity=0.25))


def board(width, height, opacity=1):
    """A dark panel with brass corners."""
    corner = group(stroke("M-44 0H0V44M-26 9H-9V26", AMBER, 2), at=(width / 2 - 12, 12 - height / 2),
                   opacity=0.7)
    return group(box(width - 2, height - 2, downwards(DUSK, NIGHT), rx=10, stroke=PLAIN.edge, stroke_width=2,
                     fill_opacity=opacity), mirrored(corner), group(mirrored(corner), turn=180))


def rule(x, y, width, colour=AMBER):
    """A thin line that fades out at both ends."""
    return rect(x - width / 2, y - 1, width, 2, across((colour, 0), colour, (colour, 0)))


def heading(words, x, y, size=44):
    return group(text(words, x, y, size, AMBER), rule(x, y + size * 0.8, size * 0.7 * len(words)))


def _half_length(words, size):
    """An estimate, good enough to set a sign beside centred words."""
    return size * sum(0.45 if c in "MWmw" else 0.16 if c in " !fijlrt" else 0.29 for c in words)


def face(width, height, look, words, sign):
    """A button with words, a sign, or the sign to the left of the words."""
    if not words:
        return centred(width, height, plate(width, height, look, height / 2),
                       icon(sign, 0, 0, height * 0.48, look.ink))
    size = min(height * 0.5, 28)
    return centred(width, height, plate(width, height, look),
                   icon(sign, -_half_length(words, size) - 4, 0, size * 0.92, look.sign),
                   text(words, size * 0.5 + 4, 0, size, look.ink))


def pair(name, draw, look=PLAIN):
    """The normal and the pressed picture of a button that `draw(look)` draws."""
    return [(f"{name}_non.png", draw(look)), (f"{name}_select.png", draw(PRESSED))]


def buttons(rows):
    """Picture pairs for rows of (name, width, height, words, sign, look)."""
    for name, width, height, words, sign, normal in rows:
        yield from pair(name, lambda look: face(width, height, look, words, sign), normal)


def card(name, size, art, title, subtitle):
    """The picture pair of a large illustrated button."""
    width, height = size
    return pair(name, lambda look: centred(
        width, height, plate(width, height, look, 16),
        group(box(width - 32, height - 122, downwards(NIGHT, DUSK), rx=8), art, at=(0, -45)),
        text(title, 0, height / 2 - 74, 38, look.ink), text(subtitle, 0, height / 2 - 34, 21, look.sign)))


def notice(words, colour, emblem="", size=40):
    """A strip of darkness with one line on it, readable over anything."""
    strip = across((NIGHT, 0), *[(NIGHT, 0.96)] * 5, (NIGHT, 0))
    return centred(1000, 110, box(1000, 104, strip), rule(0, -52, 1000, colour), rule(0, 52, 1000, colour),
                   group(emblem, at=(-_half_length(words, size) - 16, 0)),
                   text(words, 44 if emblem else 0, 0, size, colour))
