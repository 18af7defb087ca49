"""Signal tools. A signal is a float array at RATE: one row for mono, two rows for stereo."""

import numpy as np

RATE = 48000


def count(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(count(seconds)) / RATE


def duration(signal):
    return signal.shape[-1] / RATE


def along(points, position):
    """The value at `position` of the broken line through {position: value}."""
    return np.interp(position, list(points), list(points.values()))


def curve(seconds, points):
    """A control signal through {fraction of its length: value}."""
    return along(points, np.linspace(0, 1, count(seconds)))


def arch(seconds, top=0.5):
    """An envelope that swells smoothly to 1 at the fraction `top` and dies away again."""
    return np.sin(curve(seconds, {0: 0, top: np.pi / 2, 1: np.pi})) ** 2


def decay(seconds, attack=0.001):
    """The envelope of something struck: it has lost 60 dB at its end."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * 1000 ** (-t / seconds)


def faded(signal, rise, fall):
    t = times(duration(signal))
    return signal * np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)


def wander(rng, seconds, speed):
    """A random drift within -1..1 that changes course `speed` times a second."""
    knots = rng.uniform(-1, 1, int(seconds * speed) + 2)
    return np.interp(times(seconds) * speed, np.arange(len(knots)), knots)


def cycles(hertz):
    """The running count of periods of a changing frequency."""
    return np.cumsum(hertz) / RATE


def sine(periods):
    return np.sin(2 * np.pi * periods)


def flutter(seconds, hertz, depth):
    """A gain that dips by `depth`, `hertz` times a second."""
    return 1 - depth * sine(times(seconds) * hertz / 2) ** 2


def note(name):
    """The frequency of a note such as "C#5" or "Bb3"."""
    semitone = "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b")
    return 440 * 2 ** (int(name[-1]) - 4 + (semitone - 9) / 12)


def unit_rms(signal):
    return signal / np.sqrt(np.mean(signal**2))


def unit_peak(signal):
    return signal / np.abs(signal).max()


def saturated(signal, drive):
    """Rounds off the peaks: rougher, and louder for the same headroom. `drive` is the RMS level fed in."""
    return unit_peak(np.tanh(drive * unit_rms(signal)))


def band(hertz, low, high):
    """The gain at `hertz` of a band-pass filter with slopes of 12 dB an octave."""
    return hertz**2 / np.sqrt((hertz**4 + low**4) * (1 + (hertz / high) ** 4))


def resonance(hertz, centre, width):
    """The gain at `hertz` of a peak that is `width` wide at half its height."""
    return 1 / (1 + (2 * (hertz - centre) / width) ** 2)


def _fft_size(length):
    return 1 << (length - 1).bit_length()


def band_passed(signal, low, high):
    size = _fft_size(len(signal))
    gains = band(np.fft.rfftfreq(size, 1 / RATE), low, high)
    return np.fft.irfft(np.fft.rfft(signal, size) * gains)[: len(signal)]


def swept(signal, response):
    """Applies a filter that moves: its gain is response(hertz, fraction of the signal's length)."""
    size, overlap = 1024, 4
    hop = size // overlap
    window = np.hanning(size + 1)[:-1]
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(signal, size), size)[::hop]
    position = (np.arange(len(frames))[:, None] * hop - size / 2) / len(signal)
    gains = response(np.fft.rfftfreq(size, 1 / RATE), position)
    frames = np.fft.irfft(np.fft.rfft(frames * window) * gains) * window
    result = np.zeros((len(frames) + overlap, hop))
    for index, part in enumerate(np.split(frames, overlap, axis=1)):
        result[index : index + len(frames)] += part
    return result.ravel()[size : size + len(signal)]


def convolved(signal, response):
    length = signal.shape[-1] + response.shape[-1] - 1
    size = _fft_size(length)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[..., :length]


def white(rng, seconds):
    return rng.standard_normal(count(seconds))


def noise(rng, seconds, low, high):
    """Noise between two frequencies, with peaks of about 1."""
    return unit_rms(band_passed(white(rng, seconds), low, high)) / 3


def mix(*events):
    """Sums (start in seconds, signal) pairs. The result is stereo if any of them is."""
    rows = max(signal.shape[:-1] for _, signal in events)
    result = np.zeros((*rows, max(count(start) + signal.shape[-1] for start, signal in events)))
    for start, signal in events:
        result[..., count(start) : count(start) + signal.shape[-1]] += signal
    return result


def layered(*signals):
    return mix(*((0, signal) for signal in signals))


def fitted(signal, seconds):
    """Cuts or pads to an exact length."""
    return layered(signal, np.zeros(count(seconds)))[..., : count(seconds)]


def panned(signal, pan):
    """Places a mono signal, or moves it along a curve, between -1 (left) and 1 (right)."""
    angle = (pan + 1) * np.pi / 4
    return np.stack([signal * np.cos(angle), signal * np.sin(angle)])


def in_room(rng, signal, seconds, wet):
    """Adds a stereo reverberation of `seconds`, whose treble dies first as it does between walls."""

    def echoes():
        tail = swept(white(rng, seconds), lambda hertz, at: band(hertz, 120, along({0: 6000, 1: 1200}, at)))
        tail *= decay(seconds, attack=0.025)
        return tail / np.sqrt(np.sum(tail**2))

    return layered(signal, wet * convolved(signal, np.stack([echoes(), echoes()])))
