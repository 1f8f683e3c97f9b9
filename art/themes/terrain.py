"""Hills and mountains on the horizon."""

import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

from .canvas import light, mix, smoothstep
from .framing import HORIZON, WIDTH
from .noise import fractal_noise, noise_line, ridges

DEPTH = 420  # of a height map, in the view's pixels; its first row is the nearest
MOONLIGHT = np.array([0.74, -0.30, 0.60])


def paint_hills(canvas, height, feature_size, paint, seed):
    crest = HORIZON - height * (1 + 0.36 * noise_line(WIDTH, feature_size, seed))
    canvas.cover(paint, smoothstep(-1, 1, canvas.rows - crest))


def paint_treeline(canvas, paint, seed):
    random = np.random.default_rng(seed)
    woods = noise_line(WIDTH, 130, seed)
    for x in range(0, WIDTH, 5):
        radius = max(2, random.uniform(4, 8) + 2.5 * woods[x])
        canvas.ellipse(x, HORIZON - 0.6 * radius, radius, radius * 1.2, paint)


def paint_volcano(canvas, x, height, haze):
    depth, across = np.mgrid[:DEPTH, :WIDTH].astype(float)
    east, north = across - x, depth - (DEPTH - 60)
    distance = np.hypot(east, north)
    gullies = noise_line(720, 15, seed=5, octaves=2)
    gully = np.interp(np.arctan2(east, -north), np.linspace(-np.pi, np.pi, gullies.size), gullies)
    rubble = fractal_noise(distance.shape, (36, 36), seed=8, octaves=3)
    crater_radius, slope_length = 0.15 * height, 0.98 * height
    heights = height * np.exp(-np.maximum(distance - crater_radius, 0) / slope_length) + 0.9 * rubble
    heights += 1.3 * gully * smoothstep(crater_radius, 3 * crater_radius, distance)
    snow = smoothstep(-2, 2, heights - 0.63 * height - 11 * gully)
    colours = _shaded(heights, snow, rock=("2C2560", "544490"), snow_tones=("8B7FD0", "FFE2F0"))
    _paint_relief(canvas, heights, colours, haze, haze_height=0.62 * height)


def paint_snowy_ridge(canvas, peaks, haze, seed):
    """Peaks are (x, distance into the map, height)."""
    depth, across = np.mgrid[:DEPTH, :WIDTH].astype(float)
    mass = np.max([height * np.exp(-np.hypot(across - x, depth - distance) / (0.95 * height))
                   for x, distance, height in peaks], 0)
    crags = fractal_noise(mass.shape, (190, 150), seed, octaves=5, roughness=0.42, fold=ridges)
    heights = (mass + crags * (3 + 0.07 * mass)) * smoothstep(0, 130, depth)
    steepness = np.hypot(*np.gradient(gaussian_filter(heights, 1.2)))
    snow = smoothstep(1.5, 1.15, steepness)
    colours = _shaded(heights, snow, rock=("16304E", "3A5C7C"), snow_tones=("254A84", "A4D4E6"))
    _paint_relief(canvas, heights, colours, haze, haze_height=115)


def _shaded(heights, snow, rock, snow_tones):
    """Colours of a height map; `rock` and `snow_tones` are (in shade, in moonlight)."""
    north, east = np.gradient(gaussian_filter(heights, 1.0))
    facing = (MOONLIGHT[2] - east * MOONLIGHT[0] - north * MOONLIGHT[1]) / np.sqrt(1 + east ** 2 + north ** 2)
    lit = smoothstep(0.25, 1.0, facing)
    return mix(mix(*map(light, rock), lit), mix(*map(light, snow_tones), lit), snow)


def _paint_relief(canvas, heights, colours, haze, haze_height):
    """Looks at a height map from its near side: each pixel shows the first ground that rises to it."""
    skyline = np.maximum.accumulate(heights, 0)
    altitude = HORIZON - canvas.rows
    distances = np.arange(DEPTH)
    seen = np.stack([np.interp(altitude[:, x], skyline[:, x] + distances * 1e-4, distances)
                     for x in range(WIDTH)], 1)
    seen = np.minimum(seen, heights.argmax(0))
    surface = np.stack([map_coordinates(channel, (seen, canvas.columns), order=1)
                        for channel in np.moveaxis(colours, -1, 0)], -1)
    surface = mix(gaussian_filter(surface, (0.5, 0.5, 0)), light(haze), 0.9 * smoothstep(haze_height, 0, altitude))
    canvas.cover(surface, smoothstep(-1, 1, skyline[-1] - altitude))
