"""The typefaces that pictures are lettered in, and the font files that the game loads."""

import shutil
from pathlib import Path
from typing import NamedTuple

SYSTEM_FONTS = Path("/usr/share/fonts")
CJK_FONT = "opentype/noto/NotoSerifCJK-Bold.ttc"
GAME_FONTS = {
    "fonts/malgunbd.ttf": "truetype/open-sans/OpenSans-Semibold.ttf",
    "fonts/arial.ttf": "truetype/open-sans/OpenSans-Regular.ttf",
    "fonts/rougd.ttf": "truetype/averia-gwf/AveriaSerifGWF-Bold.ttf",
}


class Language(NamedTuple):
    code: str
    suffix: str  # of file and folder names
    face: str


ENGLISH = Language("en", "", "Averia Serif GWF")
LANGUAGES = (ENGLISH, Language("ja", "_ja", "Noto Serif CJK JP"), Language("zh", "_zh", "Noto Serif CJK SC"))


def install(out):
    """Copies the game's fonts and returns their number."""
    # Without this face the renderer would letter empty boxes and still report success.
    if not (SYSTEM_FONTS / CJK_FONT).exists():
        raise FileNotFoundError(f"{SYSTEM_FONTS / CJK_FONT}: install fonts-noto-cjk")
    for path, source in GAME_FONTS.items():
        (out / path).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(SYSTEM_FONTS / source, out / path)
    return len(GAME_FONTS)
