"""The close sounds of play: cloth and plastic under the finger, the sling, the receiver and the stamps."""
import numpy as np

from lib.instruments import vibes
from lib.mastering import save_sound
from lib.synth import flutter, hertz, layered, noise, ring, rise, sine, strike, swell, timeline, unit

TACTILE = "Prototype3D/Audio/Palette01/"
FINISH = "Prototype3D/Audio/Finish01/"
HOLD_SECONDS = 3

# Modes of struck things: (multiple of the pitch, level, seconds of decay).
SHELL = ((1, 1, 0.034), (1.59, 0.8, 0.028), (2.31, 0.7, 0.022), (3.42, 0.5, 0.016), (4.9, 0.3, 0.011),
         (7.3, 0.14, 0.007))
STUFFING = ((1, 1, 0.034), (1.47, 0.8, 0.027), (2.2, 0.6, 0.02), (3.1, 0.3, 0.014))
BUCKLE = ((1, 1, 0.007), (1.68, 0.5, 0.005), (2.7, 0.2, 0.003))
DESK = ((1, 1, 0.05), (2.1, 0.9, 0.035), (3.3, 0.7, 0.024), (5.2, 0.45, 0.015), (8.4, 0.2, 0.008))


def puff(rng, low, high, decay, attack=0.002):
    seconds = attack + 7 * decay
    return noise(rng, seconds, low, high) * strike(timeline(seconds), attack, decay)


def rustle(rng, seconds, low, high):
    """Weave catching on weave: noise broken into fine grains."""
    return unit(noise(rng, seconds, low, high, order=3) * flutter(rng, seconds, 160, 0.4))


def knock(rng, pitch, modes):
    return layered(0.2, (0, ring(0.2, pitch, modes)), (0, 0.3 * puff(rng, 250, 1800, 0.014)))


def cloth_hold(rng):
    weave = rustle(rng, HOLD_SECONDS, 500, 2400) * flutter(rng, HOLD_SECONDS, 5, 0.2)
    return weave + 0.7 * noise(rng, HOLD_SECONDS, 160, 520) * flutter(rng, HOLD_SECONDS, 9, 0.2)


def shell_hold(rng):
    """A ribbed shell sliding over its neighbours."""
    rib_rate = 27 * unit(flutter(rng, HOLD_SECONDS, 2, 0.15))
    rib_rate *= round(rib_rate.mean() * HOLD_SECONDS) / (rib_rate.mean() * HOLD_SECONDS)  # whole ribs to a loop
    hollow = sum(noise(rng, HOLD_SECONDS, pitch * 0.93, pitch * 1.07, order=4) for pitch in (290, 470, 760))
    return unit(hollow) * (1 + 0.55 * sine(rib_rate)) + 0.45 * rustle(rng, HOLD_SECONDS, 700, 2100)


def pop(rng, pitch):
    """A cork drawn from a bottle: the hollow note leaps up as the bag comes free."""
    time = timeline(0.2)
    leap = pitch * (1 - 0.5 * np.exp(-time / 0.016))
    hollow = (sine(leap) + 0.2 * sine(2.02 * leap)) * strike(time, 0.003, 0.03)
    return layered(0.22, (0, hollow), (0, 0.35 * ring(0.2, pitch * 0.36, STUFFING)),
                   (0, 0.16 * puff(rng, 600, 2800, 0.007)),
                   (0.01, 0.035 * rustle(rng, 0.2, 900, 3200) * swell(time, 0.03)))


def landing(rng, pitch, modes, bounce_at, cloth):
    """The body meets the belt, a corner follows, and a buckle ticks."""
    return layered(0.19, (0, knock(rng, pitch, modes)), (0, cloth * puff(rng, 400, 2200, 0.024, attack=0.005)),
                   (bounce_at, 0.28 * knock(rng, pitch * 1.19, modes)),
                   (bounce_at * 1.4, 0.08 * ring(0.05, pitch * 7.7, BUCKLE)))


def return_landing(rng):
    """A heavier fall, which the heap answers."""
    answers = ((0.06, 0.4, 235), (0.115, 0.22, 290), (0.19, 0.1, 205))
    return layered(0.42, (0, knock(rng, 150, SHELL)), (0, 0.22 * puff(rng, 350, 2200, 0.05)),
                   *((at, level * knock(rng, pitch, STUFFING)) for at, level, pitch in answers))


def sling_load(rng):
    """Rubber creaking tighter through the 0.22 s of the pull-back."""
    time = timeline(0.26)
    tension = rise(time, 0.24)
    pitch = 190 + 170 * tension
    creak = (0.5 + 0.5 * sine(38 + 50 * tension)) ** 2
    rubber = sum(sine(pitch * harmonic) / harmonic ** 1.3 for harmonic in range(1, 6))
    return (rubber + 0.3 * rustle(rng, 0.26, 500, 2200)) * creak * rise(time, 0.12) * rise(time[::-1], 0.05)


def sling_release(rng):
    """The band's twang, then the air of the flight."""
    time = timeline(0.55)
    pitch = hertz("F3") * (1 + np.exp(-time / 0.025) + 0.09 * np.sin(2 * np.pi * 17 * time))
    twang = sum(sine(pitch * harmonic) * strike(time, 0.003, 0.11 / harmonic ** 0.5) / harmonic
                for harmonic in range(1, 6))
    air = noise(rng, 0.55, 450, 1500, order=3) * swell(time, 0.13, 3)
    return layered(0.55, (0, twang), (0, 0.11 * air), (0, 0.25 * puff(rng, 400, 2400, 0.009)))


def receiver(rng):
    """Rubber flaps part, the bag drops behind them, and a small note in the music's key approves."""
    time = timeline(0.25)
    gulp = sine(hertz("F3") * (1 + 1.4 * np.exp(-time / 0.045))) * strike(time, 0.012, 0.055)
    flaps = ((at, 0.17 * puff(rng, 350, 1700, 0.016, attack=0.008)) for at in (0, 0.035, 0.08))
    return layered(0.6, *flaps, (0.04, gulp), (0.14, 0.3 * knock(rng, 190, STUFFING)),
                   (0.15, 0.16 * vibes("C5", 0.42)))


def stamp(rng, pitch, chord, seconds):
    """A rubber stamp on a desk, and a chord rolled up from it."""
    notes = ((0.015 + 0.032 * place, 0.2 * vibes(note, seconds - 0.2)) for place, note in enumerate(chord.split()))
    return layered(seconds, (0, knock(rng, pitch, DESK)), (0, 0.2 * puff(rng, 700, 3000, 0.016)),
                   (0.085, 0.12 * ring(0.05, 1150, BUCKLE)), *notes)


def main():
    rng = np.random.default_rng(1)
    # Pops and landings are played at up to 1.25 times their level, and overlap: hence the headroom.
    one_shots = (
        (TACTILE + "A-pop", pop(rng, hertz("C5")), -23),
        (TACTILE + "B-pop", pop(rng, hertz("D5")), -23),
        (TACTILE + "A-land", landing(rng, 205, SHELL, 0.048, cloth=0.1), -24.5),
        (TACTILE + "B-land", landing(rng, 190, STUFFING, 0.06, cloth=0.35), -24.5),
        (TACTILE + "C-land", landing(rng, 245, SHELL, 0.038, cloth=0.2), -24.5),
        (FINISH + "sling-load", sling_load(rng), -25),
        (FINISH + "sling-release", sling_release(rng), -21),
        (FINISH + "receiver", receiver(rng), -23),
        (FINISH + "return-land", return_landing(rng), -22),
        (FINISH + "stamp-a", stamp(rng, 140, "G4 C5 E5", 0.75), -19),
        (FINISH + "stamp-b", stamp(rng, 118, "F4 A4 C5 F5 A5", 2.2), -16.5),
    )
    for resource, sound, lufs in one_shots:
        save_sound(resource, sound, lufs)
    save_sound(TACTILE + "A-hold-loop", cloth_hold(rng), -32, loops=True)
    save_sound(TACTILE + "C-hold-loop", shell_hold(rng), -32, loops=True)


if __name__ == "__main__":
    main()
