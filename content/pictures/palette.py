"""The game's colours. The night and the dead are cold; lanterns and the living are warm."""

BLACK = "#000000"
NIGHT = "#070a12"
DUSK = "#121a2b"
SLATE = "#27344d"
MIST = "#66788f"
PALE = "#d3e0dc"
WHITE = "#ffffff"

PAPER = "#f8ebc8"
AMBER = "#f4ad3d"
EMBER = "#d2541e"
BLOOD = "#b0141f"
WOOD = "#54321d"

# Kept for what is enchanted.
GHOST = "#72dfd2"
VIOLET = "#b38cf2"
VENOM = "#8fd14f"


def mix(first, second, share):
    """The colour that lies `share` of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()
