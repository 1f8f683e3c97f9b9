"""Lays vista, apron and interior over one another and develops the result."""

import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates, zoom

from lib import pictures

from . import scratch
from .canvas import Canvas, light, mix, smoothstep
from .framing import APRON_TOP, GAME_GLASS_HEIGHT, HEIGHT, HORIZON, VIEW_HEIGHT, WIDTH
from .noise import smooth_noise
from .palettes import PALETTES
from .vistas import FOREGROUNDS, VISTAS

BLOOM = ((3, 0.22), (11, 0.2), (38, 0.2))  # (radius in pixels, share of the light above the threshold)
BLOOM_THRESHOLD = 0.75
SHOULDER = 0.7  # brighter light is rolled off toward white
REFLECTION_SQUEEZE = 2.2  # rows of skyline to one row of its reflection


def paint_vista(theme):
    canvas = Canvas(WIDTH, VIEW_HEIGHT)
    VISTAS[theme](canvas)
    _paint_far_ground(canvas, PALETTES[theme])
    FOREGROUNDS[theme](canvas)
    return canvas.pixels


def _paint_far_ground(canvas, palette):
    """The field or water between skyline and apron, mirroring the skyline in ripples."""
    area = np.s_[HORIZON:, :]
    below = canvas.rows[area] - HORIZON
    ripple = smooth_noise(below.shape, (2, 26), seed=1)
    source = (HORIZON - 2 - REFLECTION_SQUEEZE * below, canvas.columns[area] + 5 * palette.far_wetness * ripple)
    streaked = gaussian_filter(canvas.pixels[:HORIZON], (7, 1, 0))
    mirrored = np.dstack([map_coordinates(streaked[..., channel], source, order=1, mode="nearest") for channel in range(3)])
    canvas.cover(mix(light(palette.far_ground), mirrored, palette.far_wetness * (0.8 + 0.12 * ripple)), area=area)


def compose_view(theme):
    """All that lies outside the glass."""
    view = scratch.fetch(f"vista-{theme}")
    view[APRON_TOP:] = _over(scratch.fetch(f"apron-{theme}"), view[APRON_TOP:])
    rows = np.arange(VIEW_HEIGHT)[:, None]
    ground_mist = np.exp(-((rows - HORIZON - 30) / 60) ** 2)
    return _bloomed(view) + 0.06 * light(PALETTES[theme].night_light) * ground_mist[..., None]


def compose_menu(theme):
    return _behind_glass(scratch.fetch(f"view-{theme}"), "lounge", theme)


def compose_game(theme):
    return _behind_glass(scratch.fetch(f"view-{theme}")[-GAME_GLASS_HEIGHT:], "gate_hall", theme)


def _behind_glass(view, room, theme):
    outside = np.pad(view + _glass_sheen(view.shape[:2]), ((0, HEIGHT - len(view)), (0, 0), (0, 0)), mode="edge")
    inside = scratch.fetch(f"{room}-lamps")
    spill = scratch.fetch(f"{room}-{theme}")[..., :3]
    inside[..., :3] += zoom(spill, (HEIGHT / spill.shape[0], WIDTH / spill.shape[1], 1), order=1)
    return _developed(_over(inside, outside) + _bloom(inside[..., :3]))


def _glass_sheen(shape):
    """Slanting bands of reflected hall light, which show that there is glass."""
    rows, columns = np.indices(shape)
    slant = columns - 0.42 * (shape[0] - rows)
    bands = sum(smoothstep(half + 14, half - 14, abs(slant - middle)) for middle, half in ((-60, 60), (50, 18), (640, 46), (725, 14)))
    return light("9FB8F0", 0.011) * bands[..., None].astype(np.float32)


def _over(premultiplied, background):
    return premultiplied[..., :3] + background * (1 - premultiplied[..., 3:])


def _bloom(pixels):
    brightest = pixels.max(2, keepdims=True)
    excess = pixels * np.maximum(brightest - BLOOM_THRESHOLD, 0) / np.maximum(brightest, BLOOM_THRESHOLD)
    return sum(share * gaussian_filter(excess, (radius, radius, 0), truncate=3.5) for radius, share in BLOOM)


def _bloomed(pixels):
    return pixels + _bloom(pixels)


def _developed(pixels):
    """Linear light as an opaque picture."""
    headroom = 1 - SHOULDER
    rolled = np.minimum(pixels, SHOULDER) + headroom * np.tanh(np.maximum(pixels - SHOULDER, 0) / headroom)
    return np.dstack([pictures.to_srgb(np.maximum(rolled, 0)), np.ones(pixels.shape[:2])])
