"""Night Shift, the game's one track: vibes over electric piano, pad, bass and brushes, in F major.

Four parts of eight bars: the tune, its answer, a bridge that drifts to A flat, and a rest that leads back round.
"""
import numpy as np

from lib import instruments
from lib.mastering import levelled, save_sound
from lib.synth import add, band, gain, in_hall, noise, panned, samples, silence, strike, timeline, unit

RESOURCE = "Prototype3D/Audio/TemporaryMusic01/night-shift"
LUFS = -12  # loud, since the game plays it at 0.09
CEILING = gain(-1.8)
BEAT = 60 / 72
BAR = 4 * BEAT
SWING = 0.07  # beats by which an off-beat comes late
BARS_A_PART = 8

# The bass note, then the piano's voicing.
CHORDS = {
    "Fmaj9": "F2 A3 C4 E4 G4", "Am7": "A2 G3 C4 E4 A4", "Bbmaj9": "Bb2 A3 C4 D4 F4", "C9sus": "C2 G3 Bb3 D4 F4",
    "Dm9": "D2 A3 C4 E4 F4", "Gm9": "G2 F3 Bb3 D4 A4", "F9": "F2 A3 C4 Eb4 G4", "Bbm6": "Bb2 G3 Bb3 Db4 F4",
    "Dbmaj9": "Db2 Ab3 C4 Eb4 F4", "Eb6": "Eb2 G3 Bb3 C4 F4", "Cm7": "C2 G3 Bb3 Eb4 G4", "Fm9": "F2 Ab3 C4 Eb4 G4",
    "Bbm9": "Bb2 Ab3 C4 Db4 F4", "Eb9": "Eb2 G3 Bb3 Db4 F4", "Abmaj9": "Ab2 G3 Bb3 C4 Eb4", "F/A": "A2 F3 C4 F4 G4",
}

# A bar's chord, and its melody as note:beats ("-" rests).
SCORE = (
    ("Fmaj9", "-:.5 A4:.5 C5:.5 G5:1.5 F5:1"),
    ("Am7", "E5:1.5 C5:2.5"),
    ("Bbmaj9", "-:.5 A4:.5 C5:.5 F5:1.5 D5:1"),
    ("C9sus", "C5:1.5 G4:2.5"),
    ("Dm9", "-:.5 A4:.5 D5:.5 E5:1 F5:.5 A5:1"),
    ("Am7", "G5:1.5 E5:1.5 C5:1"),
    ("Gm9", "D5:1.5 Bb4:.5 A4:1 Bb4:1"),
    ("C9sus", "G4:3 -:1"),

    ("Fmaj9", "-:.5 A4:.5 C5:.5 G5:1.5 F5:1"),
    ("F9", "A5:1.5 G5:.5 Eb5:2"),
    ("Bbmaj9", "-:.5 D5:.5 F5:.5 A5:1.5 F5:1"),
    ("Bbm6", "G5:1.5 F5:.5 Db5:2"),
    ("Am7", "C5:1.5 E5:.5 G5:1 E5:1"),
    ("Dm9", "F5:1.5 E5:.5 D5:1 A4:1"),
    ("Gm9", "Bb4:1 D5:1 A4:1.5 G4:.5"),
    ("Fmaj9", "F4:3 -:.5 C5:.5"),

    ("Dbmaj9", "F5:2.5 Eb5:.5 F5:.5 Ab5:.5"),
    ("Eb6", "G5:2 Bb4:2"),
    ("Cm7", "Eb5:2.5 C5:.5 Eb5:.5 G5:.5"),
    ("Fm9", "F5:2 Ab4:2"),
    ("Bbm9", "Db5:1.5 F5:.5 Ab5:1 Bb5:1"),
    ("Eb9", "G5:1.5 F5:.5 Eb5:1 Db5:1"),
    ("Abmaj9", "C5:2.5 Eb5:.5 G5:1"),
    ("C9sus", "F5:2 D5:2"),

    ("Bbmaj9", "C5:4"),
    ("F/A", "-:2 A4:.5 C5:1.5"),
    ("Gm9", "D5:4"),
    ("Dm9", "-:2 F5:.5 E5:1.5"),
    ("Bbmaj9", "D5:4"),
    ("Am7", "-:2 E5:.5 C5:1.5"),
    ("Gm9", "Bb4:2 A4:2"),
    ("C9sus", "G4:3 -:1"),
)
SECONDS = len(SCORE) * BAR

# What the piano plays in a bar: (beat, voices of the chord, beats held, force).
ROLLED = ((0, (0, 1, 2, 3), 4, 0.7), (2.5, (1,), 1.5, 0.5), (3, (2,), 1, 0.45))
SWAYING = ((0, (0, 1, 2, 3), 2.5, 0.7), (2.5, (1, 2, 3), 1.5, 0.55))
BROKEN = tuple((step / 2, (voice,), 4 - step / 2, 0.68) for step, voice in enumerate((0, 1, 2, 3, 2, 1, 3)))
PIANO_BY_PART = (ROLLED, SWAYING, BROKEN, ROLLED)
BRUSHES_BY_PART = (0.4, 1, 1, 0)
PAD_BY_PART = (0.7, 0.8, 1.25, 1.1)


def moment(rng, bar, beat):
    """When a player would really strike the beat: swung, and never quite on time."""
    return bar * BAR + (beat + SWING * (beat % 1 == 0.5)) * BEAT + rng.uniform(0, 0.012)


def play_melody(rng, track, bar):
    beat = 0
    for written in SCORE[bar][1].split():
        note, beats = written.split(":")
        if note != "-":
            force = rng.uniform(0.9, 1) * (0.8 if beats == ".5" else 1)
            tone = instruments.vibes(note, float(beats) * BEAT + 0.6)
            add(track, moment(rng, bar, beat), panned(force * tone, 0.2))
        beat += float(beats)


def chord_notes(bar):
    return CHORDS[SCORE[bar][0]].split()


def play_piano(rng, track, bar):
    voicing = chord_notes(bar)[1:]
    for beat, voices, beats, force in PIANO_BY_PART[bar // BARS_A_PART]:
        for order, voice in enumerate(voices):
            tone = instruments.electric_piano(voicing[voice], beats * BEAT + 0.25, force * rng.uniform(0.88, 1))
            add(track, moment(rng, bar, beat) + 0.028 * order, panned(tone, 0.2 * voice - 0.5))


def play_pad(rng, track, bar):
    for note in chord_notes(bar)[1:]:
        tone = np.array([instruments.pad(rng, note, BAR * 1.35) for _side in range(2)])
        add(track, (bar - 0.15) * BAR, PAD_BY_PART[bar // BARS_A_PART] * tone)


def play_bass(rng, track, bar):
    for beat, beats, force in ((0, 2.5, 1), (2.5, 1.45, 0.6)):
        add(track, moment(rng, bar, beat), panned(force * instruments.bass(chord_notes(bar)[0], beats * BEAT), 0))


def play_brushes(rng, track, bar):
    for step, force in enumerate((0.3, 0.2, 1, 0.3) * 2):
        stroke = noise(rng, 0.5, 1500, 5000) * strike(timeline(0.5), 0.018, 0.025 + 0.045 * force)
        add(track, moment(rng, bar, step / 2), panned(BRUSHES_BY_PART[bar // BARS_A_PART] * force * stroke, -0.3))


def recorded(rng, player):
    track = silence(SECONDS, stereo=True)
    for bar in range(len(SCORE)):
        player(rng, track, bar)
    return unit(track)


def with_repeats(track):
    """Two dull echoes a dotted quaver apart, from side to side."""
    repeat = np.roll(band(track, 300, 1800)[::-1], samples(0.75 * BEAT), axis=1)
    return track + 0.16 * repeat + 0.06 * np.roll(repeat[::-1], samples(0.75 * BEAT), axis=1)


def rounded(track):
    """Bends the few highest peaks under the ceiling and leaves the rest alone."""
    return track / (1 + (track / CEILING) ** 6) ** (1 / 6)


def main():
    rng = np.random.default_rng(3)
    upper = (with_repeats(recorded(rng, play_melody)) + 0.8 * recorded(rng, play_piano)
             + 0.45 * recorded(rng, play_pad) + 0.045 * recorded(rng, play_brushes))
    mix = in_hall(rng, upper, 2.8, wet=0.32) + 0.7 * recorded(rng, play_bass)
    save_sound(RESOURCE, rounded(levelled(mix, LUFS, loops=True)), LUFS, loops=True)


if __name__ == "__main__":
    main()
