"""Writes every sound below the folder given."""

import argparse
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from . import menus, music, player, story, weapons, zombies
from .sound import write

# The slowest come first, so that they are not left running alone at the end.
SOUNDS = [sound for topic in (music, story, menus, player, zombies, weapons) for sound in topic.SOUNDS]


def main():
    parser = argparse.ArgumentParser(prog="sounds", description=__doc__)
    parser.add_argument("out_dir", type=Path)
    root = parser.parse_args().out_dir
    with ProcessPoolExecutor() as pool:
        list(pool.map(partial(write, root=root), SOUNDS))
    print(f"sounds: wrote {sum(len(sound.suffixes) for sound in SOUNDS)} files")


if __name__ == "__main__":
    main()
