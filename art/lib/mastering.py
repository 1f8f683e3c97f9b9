"""Sets a sound's level, encodes it, and checks what a player's decoder will get back."""
import subprocess

import numpy as np
from scipy.signal import lfilter

from lib.paths import ASSETS
from lib.synth import RATE, band, faded, gain, samples

VORBIS_QUALITY = 5
PEAK_LIMIT = -1  # dB of full scale
OFFSET_LIMIT = 1e-3
SEAM_LIMIT = 1  # see seam()
MOMENT = 0.4  # seconds over which the ear sums loudness
# The ear's weighting for loudness (ITU-R BS.1770) at 44.1 kHz: a high shelf, then a high-pass.
WEIGHTING = (((1.53084, -2.65098, 1.16908), (1, -1.66366, 0.71260)),
             ((1, -2, 1), (1, -1.98917, 0.98920)))


def loudness(signal, loops):
    """LUFS on two speakers: the mean of a loop, or the loudest moment of a one-shot."""
    for numerator, denominator in WEIGHTING:
        signal = lfilter(numerator, denominator, signal)
    power = 2 * np.mean(np.atleast_2d(signal) ** 2, axis=0)
    if loops:
        return -0.691 + 10 * np.log10(power.mean())
    window = samples(MOMENT)
    energy = np.cumsum(np.pad(power, window))
    return -0.691 + 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def seam(signal):
    """The kink at the loop point over the sharpest kinks nearby; above 1 it stands out as a click."""
    reach = samples(0.05)
    kinks = np.abs(np.diff(np.hstack([signal[:, -reach:], signal[:, :reach]]), 2)).max(axis=0)
    at_seam = [reach - 2, reach - 1]
    return kinks[at_seam].max() / np.delete(kinks, at_seam).max()


def levelled(signal, lufs, loops=False):
    """Removes rumble that no speaker plays and brings the sound to a loudness."""
    signal = band(signal, 35, 15000, order=4)
    if not loops:
        signal = faded(signal)
    return signal * gain(lufs - loudness(signal, loops))


def raw_input_options(signal):
    """How ffmpeg is to read raw_bytes(signal) from its standard input."""
    return ["-f", "f32le", "-ar", str(RATE), "-ac", str(len(np.atleast_2d(signal))), "-i", "-"]


def raw_bytes(signal):
    return signal.T.astype("<f4").tobytes()


def encode(path, signal):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", *raw_input_options(signal), "-c:a", "libvorbis",
                    "-q:a", str(VORBIS_QUALITY), "-fflags", "+bitexact", path], input=raw_bytes(signal), check=True)


def decode(path, like):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "f32le", "-"], capture_output=True, check=True)
    channels, count = np.atleast_2d(like).shape
    return np.frombuffer(raw.stdout, "<f4").reshape(-1, channels).T[:, :count].astype(float)


def check(name, signal, loops):
    """Prints the sound's figures, and stops the piece if it clips, clicks or carries an offset."""
    peak = 20 * np.log10(np.abs(signal).max())
    offset = np.abs(signal.mean(axis=1)).max()
    kink = seam(signal) if loops else 0
    print(f"{name:26} {signal.shape[1] / RATE:7.2f} s  peak {peak:5.1f} dB  {loudness(signal, loops):5.1f} LUFS  "
          f"offset {offset:.5f}" + (f"  seam {kink:.2f}" if loops else ""))
    if peak > PEAK_LIMIT or offset > OFFSET_LIMIT or kink > SEAM_LIMIT:
        raise SystemExit(f"{name} is not clean")


def save_sound(resource, signal, lufs, loops=False):
    path = ASSETS / f"{resource}.ogg"
    encode(path, levelled(signal, lufs, loops))
    check(path.stem, decode(path, like=signal), loops)
