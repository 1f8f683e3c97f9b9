"""The pitched voices shared by the music, the intro and the game's chimes."""
import numpy as np

from lib.synth import faded, hertz, ring, rise, strike, timeline

BAR_MODES = ((1, 1, 0.95), (2, 0.09, 0.5), (3.99, 0.13, 0.16), (9.2, 0.012, 0.04))
BELL_MODES = ((0.5, 0.35, 1.0), (1, 1, 0.8), (1.003, 0.4, 0.9), (1.5, 0.22, 0.55), (2, 0.35, 0.45),
              (2.51, 0.14, 0.28), (3.01, 0.1, 0.2), (4.2, 0.04, 0.1))


def vibes(note, seconds):
    """A metal bar under a soft mallet, damped after `seconds`."""
    tremolo = 1 - 0.14 * np.sin(2 * np.pi * 2.1 * timeline(seconds)) ** 2
    return faded(ring(seconds, hertz(note), BAR_MODES, attack=0.005) * tremolo, fade_out=seconds * 0.6)


def bell(note, seconds):
    return faded(ring(seconds, hertz(note), BELL_MODES, attack=0.004), fade_out=seconds / 2)


def electric_piano(note, seconds, force):
    """A tine that is brighter the harder it is struck, and mellows as it rings."""
    time = timeline(seconds)
    phase = 2 * np.pi * hertz(note) * time
    brightness = force * (0.5 + 1.3 * np.exp(-time / 0.35))
    tone = np.sin(phase + brightness * np.sin(phase * 1.0007))
    return faded(force * tone * strike(time, 0.006, 1.3), fade_out=0.35)


def pad(rng, note, seconds):
    """Three slightly detuned voices of few harmonics that breathe in and out."""
    time = timeline(seconds)
    tone = sum(np.sin(2 * np.pi * (hertz(note) * detune * harmonic * time + rng.random())) / harmonic ** 1.8
               for detune in (0.9975, 1, 1.0022) for harmonic in range(1, 6))
    return tone * rise(time, seconds * 0.3) * rise(time[::-1], seconds * 0.35) / 3


def bass(note, seconds):
    """Plucked with the thumb; its upper harmonics carry the line on a phone's speaker."""
    modes = ((1, 1, 1.4), (2, 0.6, 0.9), (3, 0.25, 0.55), (4, 0.12, 0.3), (5, 0.05, 0.2))
    return faded(ring(seconds, hertz(note), modes, attack=0.014), fade_out=0.15)
