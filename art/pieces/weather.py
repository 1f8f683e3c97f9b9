"""Five strengths of rain on the glass wall, and the thunder beyond the apron."""
from typing import NamedTuple

import numpy as np

from lib.mastering import save_sound
from lib.synth import (add, band, convolved, faded, flutter, in_hall, noise, panned, ring, samples, silence, sine,
                       strike, swell, timeline, unit)

FOLDER = "Atmospheres/Audio/"
RAIN_SECONDS = 24
TAP_MODES = ((1, 1, 0.003), (1.53, 0.7, 0.002), (2.4, 0.4, 0.0012))


class Rain(NamedTuple):
    """Each stage brings in a new layer, so that they differ in more than loudness."""
    name: str
    lufs: float
    taps_a_second: int
    hiss: float  # this and the next three are levels against the taps
    drips: float
    gutter: float
    roar: float
    gusts: float  # how far the wind sways it all


RAINS = (
    Rain("rain-01-drizzle", -32, 16, hiss=1.7, drips=0, gutter=0, roar=0, gusts=0.04),
    Rain("rain-02-light", -28, 70, hiss=0.9, drips=0.6, gutter=0, roar=0.1, gusts=0.05),
    Rain("rain-03-moderate", -25, 320, hiss=1.0, drips=0.35, gutter=0.35, roar=0.5, gusts=0.08),
    Rain("rain-04-heavy", -22, 1200, hiss=1.2, drips=0, gutter=1.0, roar=1.7, gusts=0.13),
    Rain("rain-05-downpour", -19, 4000, hiss=2.0, drips=0, gutter=0.9, roar=4.5, gusts=0.24),
)


class Thunder(NamedTuple):
    name: str
    lufs: float
    seconds: float
    highest: float  # Hz; the farther the storm, the less of its highs arrive
    rolls: tuple  # (start, seconds to its peak, level)


THUNDERS = (
    Thunder("thunder-01-soft-roll", -15.5, 8, 520, ((0, 0.9, 1), (1.9, 1.0, 0.5))),
    Thunder("thunder-02-long-roll", -14.5, 13, 650, ((0, 0.8, 0.7), (1.7, 0.7, 1), (4, 1.0, 0.7), (6.6, 1.3, 0.35))),
    Thunder("thunder-03-distant-storm", -17, 14, 380, ((0, 1.6, 0.7), (3.8, 1.2, 1), (7.4, 1.4, 0.55))),
    Thunder("thunder-on-confirmation", -15, 3.4, 700, ((0, 0.3, 1), (0.7, 0.5, 0.55))),
)


def taps(rng, per_second):
    """Drops on glass and sills: many small and far, a few near."""
    pitches = np.geomspace(650, 3400, 18)
    count = max(1, round(per_second * RAIN_SECONDS / len(pitches)))
    track = silence(RAIN_SECONDS, stereo=True)
    for pitch in pitches:
        hits = silence(RAIN_SECONDS, stereo=True)
        force, side = 0.15 + rng.random(count) ** 3, rng.uniform(0.15, 1.42, count)
        hits[:, rng.integers(samples(RAIN_SECONDS), size=count)] = force * np.array([np.cos(side), np.sin(side)])
        splash = 0.35 * noise(rng, 0.06, pitch, 6000) * strike(timeline(0.06), 0.0005, 0.004)
        track += convolved(hits, ring(0.06, pitch, TAP_MODES, attack=0.0005) + splash)
    return unit(track)


def bubbles(rng, per_second, low, high, decay):
    """Water falling into water: each bubble's note rises as it dies."""
    track = silence(RAIN_SECONDS, stereo=True)
    time = timeline(decay * 7)
    for _ in range(round(per_second * RAIN_SECONDS)):
        note = sine(rng.uniform(low, high) * (1 + 0.1 * time / decay)) * strike(time, 0.001, decay)
        add(track, rng.uniform(0, RAIN_SECONDS), panned(note * rng.uniform(0.3, 1), rng.uniform(-0.8, 0.8)))
    return unit(track)


def rain(rng, stage):
    hiss = noise(rng, RAIN_SECONDS, 1100, 3800, stereo=True, order=1) * flutter(rng, RAIN_SECONDS, 70, 0.15)
    roar = noise(rng, RAIN_SECONDS, 110, 620, stereo=True, order=1)
    falling = taps(rng, stage.taps_a_second) + stage.hiss * hiss + stage.roar * roar
    running = stage.drips * bubbles(rng, 2.2, 650, 1400, 0.016) + stage.gutter * bubbles(rng, 70, 330, 1100, 0.011)
    whole = falling * flutter(rng, RAIN_SECONDS, 0.45, stage.gusts) + running
    return band(in_hall(rng, whole, 0.7, wet=0.3), 60, 6500)


def thunder(rng, storm):
    """Each band tumbles in its own way, and the higher ones are the first to die."""
    time = timeline(storm.seconds)
    track = silence(storm.seconds, stereo=True)
    middle = storm.highest / 2
    # From and to in Hz, level, sharpness of the swell, tumbles a second.
    bands = ((40, 110, 0.85, 1.5, 4), (100, middle, 0.9, 2, 8), (middle, storm.highest, 0.65, 3, 14))
    for low, high, level, sharpness, tumble in bands:
        shape = sum(size * swell(time - start, peak_at, sharpness) for start, peak_at, size in storm.rolls)
        rumble = noise(rng, storm.seconds, low, high, order=3) + 0.6 * noise(rng, storm.seconds, low, high, True, 3)
        track += level * rumble * shape * flutter(rng, storm.seconds, tumble, 0.33)
    return faded(track, fade_in=0.05, fade_out=storm.seconds * 0.3)


def main():
    rng = np.random.default_rng(2)
    for stage in RAINS:
        save_sound(FOLDER + stage.name, rain(rng, stage), stage.lufs, loops=True)
    for storm in THUNDERS:
        save_sound(FOLDER + storm.name, thunder(rng, storm), storm.lufs)


if __name__ == "__main__":
    main()
