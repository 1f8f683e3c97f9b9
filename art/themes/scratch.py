"""Arrays of linear light handed between the painter and Blender."""

import numpy as np

from lib.paths import WORK


def keep(name, array):
    WORK.mkdir(exist_ok=True)
    np.save(WORK / f"themes-{name}.npy", array.astype(np.float16))


def fetch(name):
    return np.load(WORK / f"themes-{name}.npy").astype(np.float32)
