"""Building blocks of sound. A signal is an array of samples; a stereo one has two rows.

Filters and echoes work on the whole signal as a circle, so whatever is made from them loops without a seam.
"""
import numpy as np
from scipy import fft

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def silence(seconds, stereo=False):
    return np.zeros((2, samples(seconds)) if stereo else samples(seconds))


def gain(decibels):
    return 10 ** (decibels / 20)


def hertz(note):
    """The pitch of a note such as "A4" or "Bb2"."""
    above_a4 = SEMITONES[note[0]] - (note[1] == "b") - SEMITONES["A"] + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (above_a4 / 12)


def unit(signal):
    """The signal at an RMS level of one, so that layers can be mixed by plain weights."""
    return signal / np.sqrt(np.mean(signal ** 2))


def band(signal, low, high, order=2):
    """Keeps what lies between two frequencies; each edge falls by 6 dB an octave for every order."""
    count = signal.shape[-1]
    frequency = np.maximum(fft.rfftfreq(count, 1 / RATE), 1e-3)
    response = ((1 + (low / frequency) ** (2 * order)) * (1 + (frequency / high) ** (2 * order))) ** -0.5
    return fft.irfft(fft.rfft(signal) * response, count)


def noise(rng, seconds, low, high, stereo=False, order=2):
    return unit(band(rng.standard_normal(silence(seconds, stereo).shape), low, high, order))


def flutter(rng, seconds, rate, depth):
    """A gain that wanders around one, about `rate` times a second."""
    return np.exp(depth * noise(rng, seconds, rate / 4, rate, order=4))


def sine(frequency):
    """A tone that follows a frequency given for every sample."""
    return np.sin(2 * np.pi * np.cumsum(frequency) / RATE)


def rise(time, seconds):
    """Eases from 0 to 1 over the given time."""
    return np.sin(np.pi / 2 * np.clip(time / seconds, 0, 1)) ** 2


def strike(time, attack, decay):
    return rise(time, attack) * np.exp(-time / decay)


def swell(time, peak_at, sharpness=2):
    """Grows to 1 at `peak_at`, then dies away more slowly."""
    progress = np.maximum(time, 0) / peak_at
    return (progress * np.exp(1 - progress)) ** sharpness


def faded(signal, fade_in=0.001, fade_out=0.03):
    time = np.arange(signal.shape[-1]) / RATE
    return signal * rise(time, fade_in) * rise(time[::-1], fade_out)


def ring(seconds, pitch, modes, attack=0.002):
    """A struck body; each of its modes is (multiple of the pitch, level, seconds of decay)."""
    time = timeline(seconds)
    return faded(sum(level * np.sin(2 * np.pi * pitch * ratio * time) * strike(time, attack, decay)
                     for ratio, level, decay in modes))


def panned(signal, position):
    """Places a mono signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], signal)


def add(track, at, signal):
    """Mixes a signal in at a time; what runs off the track's end comes back at its start."""
    places = (samples(at) + np.arange(signal.shape[-1])) % track.shape[-1]
    track[..., places] += signal


def layered(seconds, *layers):
    """Mixes (time, signal) layers into one mono sound."""
    track = silence(seconds)
    for at, signal in layers:
        add(track, at, faded(signal[:samples(seconds) - samples(at)]))
    return track


def convolved(signal, response):
    count = signal.shape[-1]
    return fft.irfft(fft.rfft(signal) * fft.rfft(response, count), count)


def in_hall(rng, signal, seconds, wet):
    """Adds a stereo echo that lasts `seconds`, its highs dying first. A one-shot needs silence to ring into."""
    time = timeline(seconds)
    echo = sum(level * noise(rng, seconds, low, high, stereo=True) * strike(time, 0.03, seconds / speed)
               for low, high, level, speed in ((180, 1200, 1.0, 7), (1200, 5000, 0.9, 12)))
    echo /= np.abs(fft.rfft(echo)).max() / 3
    return signal + wet * convolved(signal, echo)
