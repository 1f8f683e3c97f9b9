"""Smooth random fields that tile in both directions."""

import numpy as np


def smooth_noise(shape, feature_size, seed):
    """Zero mean and unit deviation, with features of about `feature_size` (rows, columns)."""
    white = np.random.default_rng(seed).standard_normal(shape)
    down = np.fft.fftfreq(shape[0])[:, None] * feature_size[0]
    across = np.fft.rfftfreq(shape[1])[None, :] * feature_size[1]
    passband = np.exp(-2 * (down ** 2 + across ** 2))
    passband[0, 0] = 0
    field = np.fft.irfft2(np.fft.rfft2(white) * passband, shape)
    return (field / field.std()).astype(np.float32)


def fractal_noise(shape, feature_size, seed, octaves=5, roughness=0.5, fold=lambda field: field):
    """Octaves of `smooth_noise`; `fold` reshapes each, as into ridges or billows."""
    field = sum(fold(smooth_noise(shape, np.divide(feature_size, 2 ** octave), seed + octave))
                * roughness ** octave for octave in range(octaves))
    return (field - field.mean()) / field.std()


def ridges(field):
    return -np.abs(field)


def noise_line(length, feature_size, seed, octaves=3):
    return fractal_noise((1, length), (1, feature_size), seed, octaves)[0]
