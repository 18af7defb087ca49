"""The player's own body. Its voice is clean, so that it is never taken for a zombie's."""

from .dsp import faded, fitted, in_room, mix, note
from .foley import BELL, crunch, ring, squelch, thud
from .sound import MP3, OGG, Sound
from .voice import Throat, breath, snarl, utterance
from .zombies import ZOMBIES

PLAYER = Throat(pitch=135, formants=1, rasp=0.1, air=0.15, rattle=30)


def cry(rng, seconds):
    voice = utterance(rng, PLAYER, seconds, {0: 1.3, 0.15: 1.85, 0.5: 1.55, 1: 0.85}, "aaaor", effort=0.55)
    gasp = breath(rng, PLAYER, 0.22, "ar")
    return mix((0, faded(voice, 0.015, 0.65 * seconds)), (0.6 * seconds, 0.15 * gasp))


def heartbeat(rng):
    return mix((0, thud(rng, 58, 0.22)), (0.19, 0.7 * thud(rng, 68, 0.18)))


def hurt(rng):
    return mix((0, 0.6 * thud(rng, 100, 0.14)), (0, 0.5 * crunch(rng, 0.1)), (0.05, cry(rng, 0.4)))


def tired(rng):
    """Repeats every 2 s, and leaves most of that time free to listen in."""
    return mix((0, heartbeat(rng)), (0.05, 0.4 * breath(rng, PLAYER, 0.33, "ei", top=0.7)),
               (0.42, 0.6 * breath(rng, PLAYER, 0.48, "aao", top=0.2)))


def death(rng):
    """Follows the 3.8 s of the game-over sequence: the mauling, the fall, and a knell as the words show."""
    scene = mix(
        (0, 0.6 * snarl(rng, ZOMBIES[0].throat, 0.5)), (0.2, crunch(rng, 0.3)), (0.25, squelch(rng, 0.6)),
        (0.3, 0.8 * cry(rng, 0.95)), (1.2, thud(rng, 60, 0.45)), (1.55, 0.6 * heartbeat(rng)),
        (2.2, 0.8 * ring(BELL, note("D3"), 4)))
    return faded(fitted(in_room(rng, scene, 1.5, wet=0.3), 3.8), 0.002, 0.8)


SOUNDS = [
    Sound("game_over", OGG, 0.45, death),
    Sound("male_hurt_sound", OGG + MP3, 0.36, hurt),
    Sound("stamina_down", OGG, 0.2, tired),
]
