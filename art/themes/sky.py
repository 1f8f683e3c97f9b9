"""Night skies: stars, moon, clouds and aurora."""

import numpy as np
from scipy.ndimage import gaussian_filter

from .canvas import light, mix, ramp, smoothstep
from .framing import HORIZON, WIDTH
from .noise import fractal_noise, noise_line


def paint_stars(canvas, count, seed):
    random = np.random.default_rng(seed)
    for x, y, rank in random.random((count, 3)) * (WIDTH, HORIZON, 1):
        above_haze = smoothstep(HORIZON - 110, HORIZON - 480, y)
        radius = 0.9 + 0.9 * rank ** 8
        canvas.glow(x, y, radius, radius, light("D5E2FF", (0.10 + 1.1 * rank ** 5) * above_haze))


def paint_moon(canvas, x, y, radius, code):
    canvas.glow(x, y, radius * 6, radius * 5, light("6F8FE0", 0.13))
    canvas.glow(x, y, radius * 2, radius * 2, light(code, 0.16))
    distance = np.hypot(canvas.columns - x, canvas.rows - y)
    seas = smoothstep(-0.7, 0.9, fractal_noise(distance.shape, (radius * 0.55,) * 2, seed=12, octaves=4))
    limb = smoothstep(0.8 * radius, 1.5 * radius, np.hypot(canvas.columns - x - 0.3 * radius, canvas.rows - y + 0.3 * radius))
    face = mix(light(code, 0.98), light("A8AECC"), np.minimum(1, 0.5 * seas + 0.6 * limb))
    canvas.cover(face, smoothstep(radius + 1, radius - 1, distance))


def cloud_lighting(thickness, light_step):
    """0 in a cloud's shade to 1 on the side facing the light, which lies `light_step` rows below."""
    soft = gaussian_filter(thickness, 2.5, mode="wrap")
    return smoothstep(-0.35, 0.9, soft - np.roll(soft, -light_step, 0))


def paint_clouds(canvas, banks, shade, lit, light_step, seed):
    """Banks are (x, y, half width, half height); noise frays them into long night clouds."""
    outline = np.max([np.exp(-((canvas.columns - x) / width) ** 2 - ((canvas.rows - y) / height) ** 2)
                      for x, y, width, height in banks], 0)
    billows = fractal_noise(outline.shape, (46, 170), seed, roughness=0.52)
    thickness = np.maximum(0, outline * (2.3 + 0.8 * billows) + 0.12 * billows - 0.6)
    colours = mix(light(shade), light(lit), cloud_lighting(thickness, light_step))
    canvas.cover(colours, 0.85 * smoothstep(0, 1.3, thickness))


def paint_aurora(canvas, hem, height, strength, seed):
    """One curtain. `hem` is its lower edge: a curve through (x, y) points, which may fold back."""
    along = np.linspace(0, 1, 2400)
    knots = np.linspace(0, 1, len(hem))
    xs, ys = (np.polyval(np.polyfit(knots, values, len(hem) - 1), along) for values in zip(*hem))
    ys += 6 * noise_line(along.size, 190, seed, octaves=2)
    rays = np.exp(0.36 * noise_line(along.size, 70, seed + 10, octaves=4))
    weights = rays * np.hypot(np.gradient(xs), np.gradient(ys)) * np.sin(np.pi * along) ** 0.6
    curtain = np.zeros_like(canvas.pixels)
    rows = canvas.rows[:, 0]
    for x, y, ray, weight in zip(xs.astype(int), ys, rays, np.nan_to_num(weights)):
        if 0 <= x < WIDTH:
            curtain[:, x] += weight * _aurora_ray((y - rows) / (height * ray ** 0.6))
    canvas.pixels += strength * gaussian_filter(curtain, (3, 2.6, 0))


def _aurora_ray(rise):
    """A ray's light by height above the hem: sharp and green below, fading to violet at 1."""
    colours = ramp({0: "7DFFC0", 0.14: "2EF0A0", 0.42: "1FB5C0", 0.75: "8A62F0", 1.2: "B050E0"}, rise)
    hem = 0.8 * smoothstep(-0.09, 0.05, rise) + 0.2 * smoothstep(-0.4, 0.05, rise)
    return colours * (hem * np.exp(-3.0 * np.maximum(rise, 0)))[:, None]


def paint_searchlight(canvas, x, lean, colour):
    """A beam from the horizon, moving `lean` pixels to the right for each that it rises."""
    rise = np.maximum(HORIZON - canvas.rows, 0)
    off_axis = (canvas.columns - x - lean * rise) / (3 + 0.05 * rise)
    canvas.add(colour, np.exp(-np.minimum(off_axis ** 4, 30) - rise / 210))


def drifting_clouds(width, height):
    """A tiling sheet of thin cloud: (linear colours, opacity)."""
    thickness = np.maximum(0, fractal_noise((height, width), (90, 260), seed=70, roughness=0.5) + 0.3)
    colours = mix(light("8497C4"), light("E4ECFF"), cloud_lighting(thickness, -10))
    return colours, smoothstep(0, 2.0, thickness)
