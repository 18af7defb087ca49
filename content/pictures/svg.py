"""A small vocabulary of SVG. Every function returns markup; keyword arguments become attributes."""

import math
import re
import zlib
from xml.sax.saxutils import escape

from .fonts import ENGLISH
from .palette import PAPER

WIDTH, HEIGHT = 1280, 720

_gradients = {}


def element(tag, *children, **attributes):
    """A child is markup or any nesting of iterables of markup."""
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items())
    return f"<{tag}{written}>{_flatten(children)}</{tag}>"


def _flatten(markup):
    return markup if isinstance(markup, str) else "".join(map(_flatten, markup))


def document(width, height, *children):
    body = _flatten(children)
    used = sorted(set(re.findall(r"url\(#(\w+)\)", body)))
    return element("svg", element("defs", (_gradients[name] for name in used)), body,
                   xmlns="http://www.w3.org/2000/svg", width=width, height=height)


def centred(width, height, *children):
    """A document whose origin is its middle, the point by which the game places a picture."""
    return document(width, height, group(children, at=(width / 2, height / 2)))


def screen(*children):
    return document(WIDTH, HEIGHT, children)


def group(*children, at=(0, 0), scale=1, turn=0, flip=False, **attributes):
    transform = f"translate({at[0]} {at[1]}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return element("g", children, transform=transform, **attributes)


def _gradient(tag, stops, **attributes):
    """Stops are evenly spaced; each is a colour or a (colour, opacity) pair."""
    name = f"g{zlib.crc32(repr((tag, stops, attributes)).encode()):x}"
    pairs = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    _gradients[name] = element(tag, (
        element("stop", offset=index / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
        for index, (colour, opacity) in enumerate(pairs)), id=name, **attributes)
    return f"url(#{name})"


def downwards(*stops):
    return _gradient("linearGradient", stops, x2=0, y2=1)


def across(*stops):
    return _gradient("linearGradient", stops)


def outwards(*stops, reach=0.5):
    return _gradient("radialGradient", stops, r=reach)


def between(top, bottom, *stops):
    """A downward gradient fixed to two heights, so that it runs unbroken over several shapes."""
    return _gradient("linearGradient", stops, gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=top, y2=bottom)


def rect(x, y, width, height, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def box(width, height, fill, **attributes):
    """A rectangle around the origin."""
    return rect(-width / 2, -height / 2, width, height, fill, **attributes)


def cover(fill, **attributes):
    return rect(0, 0, WIDTH, HEIGHT, fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def disc(x, y, radius, fill, **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def ring(radius, colour, width, **attributes):
    return disc(0, 0, radius, "none", stroke=colour, stroke_width=width, **attributes)


def shape(path, fill, **attributes):
    return element("path", d=path, fill=fill, **attributes)


def stroke(path, colour, width, **attributes):
    return shape(path, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round", **attributes)


def through(points):
    """The path of straight lines through `points`."""
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def mirrored(*children):
    """Both halves of a symmetrical drawing, given one."""
    return group(children) + group(children, flip=True)


def glow(x, y, radius, colour, strength=0.6, squash=1):
    """Soft light. A gradient, because a blur filter is many times slower to render."""
    falloff = outwards(*((colour, opacity) for opacity in (1, 0.52, 0.22, 0.06, 0)))
    return ellipse(x, y, radius, radius * squash, falloff, opacity=strength)


def text(words, x, y, size, fill=PAPER, anchor="middle", language=ENGLISH, leading=1.42, **attributes):
    """Lettering whose block of lines is vertically centred on `y`."""
    lines = words.split("\n")
    first = y + size * (0.35 - leading * (len(lines) - 1) / 2)
    return element("g", (element("text", escape(line), x=x, y=round(first + index * size * leading))
                         for index, line in enumerate(lines)),
                   font_family=language.face, font_weight="bold", font_size=size, fill=fill,
                   text_anchor=anchor, **attributes)
