"""One row of a table of sounds, and how it becomes files."""

import subprocess
import zlib
from typing import Callable, NamedTuple

import numpy as np

from .dsp import RATE, unit_peak

OGG = (".ogg",)
MP3 = (".mp3",)
CODECS = {".ogg": ("-c:a", "libvorbis", "-q:a", "5"), ".mp3": ("-c:a", "libmp3lame", "-b:a", "160k")}


class Sound(NamedTuple):
    stem: str  # the path below Sounds/, without its suffix
    suffixes: tuple[str, ...]
    peak: float  # of full scale; the approaches (zombies.py) have the least room, so they set the scale
    render: Callable[[np.random.Generator], np.ndarray]


def write(sound, root):
    """Writes the sound's files below `root`. Its name seeds it, so no sound changes when another does."""
    signal = sound.render(np.random.default_rng(zlib.crc32(sound.stem.encode())))
    if not np.isfinite(signal).all():
        raise ValueError(f"{sound.stem} has samples that are not numbers")
    channels = np.atleast_2d(sound.peak * unit_peak(signal) if signal.any() else signal)
    command = ["ffmpeg", "-v", "error", "-xerror", "-y",
               "-f", "f32le", "-ar", str(RATE), "-ac", str(len(channels)), "-i", "-"]
    for suffix in sound.suffixes:
        path = root.absolute() / "Sounds" / (sound.stem + suffix)
        path.parent.mkdir(parents=True, exist_ok=True)
        command += [*CODECS[suffix], "-fflags", "+bitexact", "-flags:a", "+bitexact", path]
    subprocess.run(command, input=channels.T.astype("<f4").tobytes(), check=True)
