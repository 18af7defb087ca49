"""Things that are struck, scraped, swung and broken. Each comes out with peaks of about 1."""

import numpy as np

from .dsp import (RATE, along, arch, band, band_passed, convolved, count, curve, cycles, decay, layered, mix,
                  noise, resonance, sine, swept, times, unit_peak, wander, white)

# A material is its modes of vibration: (multiple of the pitch, strength, share of the ringing time).
WOOD = ((1, 1, 1), (1.6, 0.8, 0.8), (2.5, 0.7, 0.6), (3.9, 0.5, 0.45), (5.7, 0.4, 0.3), (8.9, 0.3, 0.2))
STEEL = ((1, 1, 1), (1.012, 0.5, 0.9), (1.59, 0.6, 0.8), (2.76, 0.8, 0.7), (3.93, 0.5, 0.5), (5.4, 0.5, 0.4),
         (7.1, 0.3, 0.3), (8.93, 0.3, 0.25))
GLASS = ((1, 1, 1), (1.71, 0.6, 0.7), (2.32, 0.7, 0.6), (4.25, 0.4, 0.35))
BELL = ((0.5, 0.6, 1), (1, 0.8, 0.8), (1.004, 0.4, 0.8), (1.19, 0.7, 0.6), (1.5, 0.3, 0.5), (2, 1, 0.5),
        (2.52, 0.3, 0.3), (3.01, 0.5, 0.25), (4.17, 0.3, 0.15), (5.43, 0.2, 0.1))
CHIME = ((1, 1, 1), (1.002, 0.3, 0.9), (2, 0.2, 0.5), (3.01, 0.08, 0.3), (6.27, 0.1, 0.1))


def ring(material, pitch, seconds):
    return unit_peak(layered(*(
        strength * sine(times(seconds * share) * pitch * multiple) * decay(seconds * share)
        for multiple, strength, share in material if pitch * multiple < RATE / 3)))


def burst(rng, seconds, low, high):
    return unit_peak(noise(rng, seconds, low, high) * decay(seconds))


def strike(rng, material, pitch, seconds):
    """A ring with the noise of the blow that started it."""
    return unit_peak(layered(ring(material, pitch, seconds), 0.6 * burst(rng, 0.04, pitch, 8000)))


def thud(rng, pitch, seconds):
    """A soft, heavy blow."""
    drop = sine(cycles(pitch * curve(seconds, {0: 1.8, 0.15: 1, 1: 0.7}))) * decay(seconds, attack=0.003)
    return unit_peak(drop + 0.9 * burst(rng, seconds, pitch, 7 * pitch))


def crackle(rng, seconds, density, low, high):
    """`density` random ticks a second: grit, embers or splinters, depending on the band."""
    ticks = white(rng, seconds) * (rng.random(count(seconds)) < density / RATE)
    return unit_peak(band_passed(ticks, low, high))


def scatter(rng, material, pitches, seconds, pieces):
    """Pieces that land over `seconds`, ever fewer and fainter, with pitches in the given range."""
    return unit_peak(mix(*(
        (seconds * late, (1 - 0.85 * late) * rng.uniform(0.3, 1)
         * strike(rng, material, rng.uniform(*pitches), rng.uniform(0.08, 0.25)))
        for late in np.linspace(0, 1, pieces) ** 1.7 * rng.uniform(0.85, 1, pieces))))


def swish(rng, seconds, pitch, top=0.4):
    """Air round a passing edge: the faster it moves, the higher and louder."""

    def response(hertz, at):
        centre = pitch * along({0: 0.45, top: 1, 1: 0.35}, at)
        return resonance(hertz, centre, 0.5 * centre) + 0.12 * band(hertz, centre / 3, 2.5 * centre)

    return unit_peak(swept(white(rng, seconds), response) * arch(seconds, top) ** 1.5)


def bubble(pitch, seconds):
    return sine(cycles(pitch * curve(seconds, {0: 1, 1: 2}))) * decay(seconds, attack=0.002)


def squelch(rng, seconds):
    """Flesh parting: a wet tear with bubbles in it."""
    tear = noise(rng, seconds, 500, 4000) * wander(rng, seconds, 90) ** 2
    tear += crackle(rng, seconds, 500, 900, 7000)
    bubbles = ((at, 0.14 * bubble(rng.uniform(300, 1300), 0.03)) for at in rng.uniform(0, 0.6 * seconds, 7))
    return unit_peak(mix((0, tear * np.sqrt(decay(seconds))), *bubbles))


def crunch(rng, seconds):
    """Bone or timber giving way."""
    return unit_peak(crackle(rng, seconds, 700, 500, 5000) * np.sqrt(decay(seconds)))


def creak(rng, material, pitch, seconds, slips):
    """A hinge that sticks and slips; `slips` is a curve of slips a second."""
    slipped = np.floor(cycles(curve(seconds, slips) * np.exp(0.12 * wander(rng, seconds, 16))))
    jerks = np.diff(slipped, prepend=0) * (1 + 0.6 * wander(rng, seconds, 11)) * np.sqrt(arch(seconds))
    return unit_peak(convolved(jerks, strike(rng, material, pitch, 0.07)))


def footstep(rng, roll):
    """A heel and, `roll` seconds later, the sole on gritty ground."""
    heel = layered(thud(rng, rng.uniform(85, 110), 0.13), 0.6 * burst(rng, 0.07, 500, 3500))
    sole = layered(burst(rng, 0.12, 250, rng.uniform(1500, 2500)), 0.5 * crunch(rng, 0.1))
    return unit_peak(mix((0, heel), (roll, 0.45 * sole)))


def shuffle(rng, seconds, stride):
    """A limp: one foot falls every `stride` seconds and the other is dragged after it."""

    def limp():
        drag = 0.7 * stride
        scrape = noise(rng, drag, 600, rng.uniform(3500, 6000)) * (1 + 0.6 * wander(rng, drag, 50))
        scrape += crackle(rng, drag, 400, 1500, 9000)
        return mix((0, footstep(rng, 0.06)), (0.25 * stride, 0.3 * scrape * arch(drag, 0.6)))

    return mix(*((at, limp()) for at in np.arange(0, seconds, stride)))


def wind(rng, seconds):
    """Gusts in stereo, which whistle higher as they strengthen."""

    def side():
        gusts = 0.6 * wander(rng, seconds, 0.45) + 0.15 * wander(rng, seconds, 2)

        def response(hertz, at):
            gust = np.exp(np.interp(at * len(gusts), np.arange(len(gusts)), gusts))
            whistle = resonance(hertz, 520 * np.sqrt(gust), 45) + 0.4 * resonance(hertz, 930 * gust**0.4, 70)
            return gust * (band(hertz, 90, 380 * gust) + 1.3 * whistle)

        return swept(white(rng, seconds), response)

    return unit_peak(np.stack([side(), side()]))
