"""The seven weapons, drawn upright around their middle and about 420 units long."""

from typing import NamedTuple

from .palette import (AMBER, BLOOD, EMBER, GHOST, MIST, NIGHT, PALE, PAPER, SLATE, VENOM, VIOLET, WHITE, WOOD,
                      mix)
from .props import sparks
from .svg import across, disc, glow, group, rect, shape, stroke

GRADES = (1, 2, 3)  # plain; gilded and jewelled; alight


class Weapon(NamedTuple):
    name: str
    colour: str
    jewel: int  # height of the guard's middle
    grip: int  # length of the hilt below it; a claw has none
    blade: str
    engraving: str
    guard: str

    @property
    def key(self):
        return self.name.lower().replace(" ", "_")


WEAPONS = (
    Weapon("Dagger", PALE, jewel=50, grip=100,
           blade="M0-170Q36-90 24 40H-24Q-36-90 0-170Z",
           engraving="M0-120V30",
           guard="M-56 30Q0 44 56 30L50 54Q0 64-50 54Z"),
    Weapon("Titan Claw", AMBER, jewel=62, grip=0,
           blade="M-17 40V-140L0-196 17-140V40ZM-62 40-72-110-62-164-38-116-28 40Z"
                 "M62 40 72-110 62-164 38-116 28 40Z",
           engraving="M0-140V20M-55-112-46 20M55-112 46 20",
           guard="M-74 20H74V74L50 104H-50L-74 74ZM-46 110H46L50 138H-50ZM-51 144H51L56 178H-56Z"),
    Weapon("Dragon Claw", BLOOD, jewel=84, grip=0,
           blade="M-18 50C-34-60-14-150 56-198C14-130 10-50 18 50Z"
                 "M-56 60C-92-20-90-100-44-166C-62-90-48-20-22 46Z"
                 "M24 46C34-30 56-90 112-122C72-66 62 0 58 62Z",
           engraving="M0 30Q-10-80 20-146M-44 30Q-72-40-64-100M42 30Q48-30 72-72",
           guard="M-66 38-40 48-20 26 0 44 22 26 42 48 68 38 54 96 66 112 42 122 50 146 28 150 0 196-28"
                 " 150-50 146-42 122-66 112-54 96Z"),
    Weapon("Ghost Blade", GHOST, jewel=102, grip=100,
           blade="M-13 96C-10-20-2-130 44-214C44-140 24-20 17 96Z",
           engraving="M0 84C4-20 10-110 32-170",
           guard="M-40 102A42 13 0 1 1 44 102A42 13 0 1 1-40 102Z"),
    Weapon("Phantom Dancer", VIOLET, jewel=0, grip=0,
           blade="M-16-48C-44-110-10-180 62-212C24-160 34-110 16-48Z"
                 "M16 48C44 110 10 180-62 212C-24 160-34 110-16 48Z",
           engraving="M0-60Q-8-130 30-180M0 60Q8 130-30 180",
           guard="M-44-66 0-52 40-58Q92 0 40 58L0 52-44 66-12 38V-38ZM12-38V38Q66 30 62 0Q60-34 12-38Z"),
    Weapon("Snake Sword", VENOM, jewel=104, grip=92,
           blade="M-18 96C-48 50 8 20-18-24S10-96-14-134Q-22-170 6-214Q6-172 20-142"
                 "C46-92-6-72 20-28S-8 52 18 96Z",
           engraving="M0 86C-22 48 26 20 1-26S28-94 3-138",
           guard="M-62 66Q-80 116-20 116H24Q50 116 48 136Q82 116 58 98Q44 90-20 92"
                 "Q-48 92-40 76L-26 66-46 52Z"),
    Weapon("Flame Sword", EMBER, jewel=104, grip=94,
           blade="M-26 92Q-56 50-48 6L-32 26Q-54-30-40-76L-26-52Q-40-110-20-150L-12-128Q-14-180 12-216"
                 "Q10-170 28-136L36-156Q50-106 30-60L46-78Q56-26 34 20L52 2Q56 54 26 92Z",
           engraving="M0 80Q-14 30 2-10T0-110",
           guard="M-84 58Q-56 92 0 82Q56 92 84 58Q82 118 20 116L0 130-20 116Q-82 118-84 58Z"),
)


def weapon_art(weapon, grade):
    metal = mix(MIST, PALE, 0.25) if grade == 1 else AMBER
    steel = mix(PALE, weapon.colour, (0.4, 0.6, 0.95)[grade - 1])
    edge = {"stroke": NIGHT, "stroke_width": 3, "stroke_linejoin": "round"}
    pommel = weapon.jewel + weapon.grip
    hilt = [rect(-12, weapon.jewel, 24, weapon.grip, mix(WOOD, weapon.colour, 0.2), **edge),
            (stroke(f"M-10 {y}l20 8", NIGHT, 3) for y in range(weapon.jewel + 18, pommel - 12, 14)),
            disc(0, pommel, 16, metal, **edge)]
    aura = [glow(0, -20, 130, weapon.colour, 0.9, 1.7),
            (stroke(weapon.blade, weapon.colour, width, opacity=0.25) for width in (14, 30))]
    jewel = [disc(0, weapon.jewel, 15, weapon.colour, **edge), disc(-4, weapon.jewel - 5, 4, WHITE)]
    return group(aura if grade == 3 else "", hilt if weapon.grip else "",
                 shape(weapon.blade, across(mix(steel, WHITE, 0.7), steel, mix(steel, SLATE, 0.45)), **edge),
                 stroke(weapon.engraving, *((SLATE, 3), (AMBER, 7), (WHITE, 7))[grade - 1]),
                 shape(weapon.guard, across(mix(metal, PAPER, 0.4), metal, mix(metal, NIGHT, 0.45)),
                       fill_rule="evenodd", **edge),
                 jewel if grade > 1 else "",
                 sparks(9, 125, PAPER, weapon.name, 34) if grade == 3 else "")


def slanted(weapon, grade, size, **attributes):
    """The weapon along the diagonal of a square of that size."""
    return group(weapon_art(weapon, grade), turn=45, scale=size / 365, **attributes)
