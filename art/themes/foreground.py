"""Small things on the field or water between the skyline and the apron."""

import numpy as np

from .canvas import light, smoothstep
from .framing import HORIZON, WIDTH
from .landmarks import LAMPLIGHT
from .noise import noise_line


def paint_runway(canvas, vanishing_x, near_x):
    """A lit runway that leads away to the horizon."""
    def point(nearness, side):
        return vanishing_x + nearness * (near_x - vanishing_x + 150 * side), HORIZON + 2 + 46 * nearness

    canvas.polygon([point(0.08, -1), point(0.08, 1), point(1, 1), point(1, -1)], light("3A4878"))
    for nearness in 1 / np.linspace(1.05, 4, 12) ** 1.6:
        for side, code in ((-1, "FFC878"), (0, "D8E8FF"), (1, "FFC878")):
            canvas.lamp(*point(nearness, side), 0.8 + 1.2 * nearness, light(code, 0.6))


def paint_field_lights(canvas, seed):
    random = np.random.default_rng(seed)
    for below, spacing, code in ((7, 23, "FFC878"), (16, 37, "5C94FF"), (30, 58, "5C94FF")):
        for x in np.arange(random.uniform(0, spacing), WIDTH, spacing):
            canvas.lamp(x, HORIZON + below, 0.9 + below / 45, light(code, 0.55))


def paint_boat(canvas, x, row, hull_code, lamp_code):
    """A pleasure boat with a row of lit windows, heading right."""
    def shape(outline, paint):
        canvas.polygon(np.add(outline, (x, row)), paint)

    canvas.glow(x, row + 6, 30, 5, light(lamp_code, 0.3))
    shape([(-27, -7), (-27, -18), (18, -18), (23, -7)], light("2A2440"))
    shape([(-31, -17), (-26, -22), (16, -22), (22, -17)], light("C8C4DC"))
    shape([(-35, -8), (27, -8), (40, -11), (31, 0), (-32, 0)], light(hull_code))
    for left in range(-24, 15, 7):
        canvas.box(x + left, row - 15, x + left + 4.5, row - 10, light(lamp_code, 2))
    canvas.lamp(x + 8, row - 26, 1.2, light(LAMPLIGHT))


def paint_snowbank(canvas, row, seed):
    """A drift across the picture, moonlit along its crest."""
    depth = canvas.rows - row - 2.5 * noise_line(WIDTH, 150, seed, octaves=2)
    canvas.cover(light("4A7CAC"), smoothstep(-1, 1, depth))
    canvas.cover(light("A8D8EC"), smoothstep(-1, 1, depth) * smoothstep(17, 0, depth))


def paint_fir(canvas, x, row, height):
    for tier in range(4):
        half, foot = height * (0.3 - 0.06 * tier), row - height * 0.21 * tier
        tip = (x, foot - 0.38 * height)
        canvas.polygon([(x - half, foot), (x + half, foot), tip], light("10344A"))
        canvas.polygon([(x + 0.1 * half, foot - 0.1 * height), (x + half, foot - 1), tip], light("8CC0D8"))
