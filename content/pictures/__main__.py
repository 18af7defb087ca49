"""Writes every stand-in picture, font and video under the directory given."""

import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from . import effects, fonts, intro, menus, play, render, shop, story, tutorial, weapons

CATALOGUES = (story, intro, menus, effects, tutorial, shop, weapons, play)


def main(out):
    font_count = fonts.install(out)
    pictures = [picture for catalogue in CATALOGUES for picture in catalogue.pictures()]
    # Threads are enough: the work is done by child processes. The videos take longest, so they go first.
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        videos = [pool.submit(intro.write_prologue, out / path, layers) for path, layers in intro.prologues()]
        stills = [pool.submit(render.write_picture, out / path, document) for path, document in pictures]
        for job in videos + stills:
            job.result()
    print(f"pictures: {len(stills)} pictures, {font_count} fonts, {len(videos)} videos")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: python3 -m pictures OUT_DIR")
    main(Path(sys.argv[1]))
