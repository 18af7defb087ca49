"""Turns SVG documents into files, through rsvg-convert and ffmpeg."""

import subprocess


def ffmpeg(arguments, target, stdin=b""):
    """Encodes without version tags, so that the same sources give the same bytes."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", *arguments, "-fflags", "+bitexact", "-flags", "+bitexact",
                    target], input=stdin, check=True)


def write_picture(target, document):
    """Writes a JPEG or a PNG, as the name of `target` says."""
    target.parent.mkdir(parents=True, exist_ok=True)
    png = subprocess.run(["rsvg-convert"], input=document.encode(), stdout=subprocess.PIPE, check=True).stdout
    if target.suffix == ".jpg":
        ffmpeg("-f png_pipe -i - -pix_fmt yuvj444p -q:v 2 -update 1".split(), target, png)
    else:
        target.write_bytes(png)
