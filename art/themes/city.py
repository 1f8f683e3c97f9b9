"""Rows of lit buildings, each row hazier than the one before it."""

from dataclasses import dataclass

import numpy as np

from .canvas import light, mix, smoothstep
from .framing import HORIZON, WIDTH

BEACON = light("FF4A4A")
SIDE_SHARE = 0.3  # of a building's width, turned to the moon


@dataclass(frozen=True)
class District:
    wall: str
    street_glow: str
    windows: tuple
    window_pitch: tuple  # pixels across and down
    brightness: float
    neon: tuple = ()


def facade(district, left, right, random):
    """A paint for one building: a front and a moonlit side, some rooms lit, street light from below."""
    across, down = district.window_pitch
    across = (right - left) / max(2, round((right - left) / across))
    rooms = random.random((128, 32))
    occupancy = random.uniform(0.2, 0.55) + 0.5 * (random.random((128, 1)) < 0.14)
    room_light = (rooms < occupancy) * random.uniform(0.25, 1, rooms.shape) + 0.025
    lamp = light(random.choice(district.windows), district.brightness)
    wall = light(district.wall, random.uniform(0.75, 1.25))
    corner = right - SIDE_SHARE * (right - left)

    def paint(columns, rows):
        bay, in_bay = np.divmod((columns + 0.5 - left) / across, 1)
        floor, in_floor = np.divmod((HORIZON - rows) / down, 1)
        pane = smoothstep(0.38, 0.18, abs(in_bay - 0.5)) * smoothstep(0.38, 0.18, abs(in_floor - 0.5))
        side = smoothstep(corner - 0.7, corner + 0.7, columns)
        walls = mix(mix(wall, wall * 2.1, side), light(district.street_glow), 0.6 * np.exp((rows - HORIZON) / 42))
        lit = room_light[floor.astype(int) % 128, bay.astype(int) % 32]
        return walls + lamp * (pane * lit * (1 - 0.45 * side))[..., None]

    return paint


def paint_tiers(canvas, district, x, tiers, random):
    """A building of stacked blocks, (width, height of its top) from the ground up."""
    for width, height in reversed(tiers):
        left, right, top = x - width / 2, x + width / 2, HORIZON - height
        canvas.box(left, top, right, HORIZON, facade(district, left, right, random))
        canvas.box(left, top - 1, right, top + 1.5, light(district.wall, 3))


def paint_mast(canvas, x, foot, height, paint):
    canvas.polygon([(x - 1.6, foot), (x - 0.4, foot - height), (x + 0.4, foot - height), (x + 1.6, foot)], paint)
    canvas.lamp(x, foot - height, 1.5, BEACON)


def paint_district(canvas, district, profile, widths, seed):
    """Fills the horizon with buildings up to `profile`, {column: height}."""
    random = np.random.default_rng(seed)
    x = -10
    while x < WIDTH + 20:
        width = random.uniform(*widths)
        height = np.interp(x, list(profile), list(profile.values())) * random.uniform(0.5, 1)
        if height > 6:
            _paint_building(canvas, district, x, width, height, random)
        x += width * random.uniform(0.8, 1.15)


def _paint_building(canvas, district, x, width, height, random):
    stepped = random.random() < 0.45
    tiers = [(width, 0.78 * height), (0.72 * width, 0.92 * height), (0.42 * width, height)]
    paint_tiers(canvas, district, x, tiers if stepped else [(width, height)], random)
    if height > 70 and random.random() < 0.3:
        paint_mast(canvas, x, HORIZON - height, 16, light(district.wall, 2.5))
    if district.neon and height > 28:
        _paint_neon(canvas, district, x, width, tiers[0][1] if stepped else height, random)


def _paint_neon(canvas, district, x, width, height, random):
    """A hanging sign of lit panels, a roof-line tube or a glowing screen."""
    colour = light(random.choice(district.neon), 2.4 * district.brightness)
    left, top = x - width / 2, HORIZON - height
    kind = random.choice(["sign", "sign", "tube", "screen"])
    if kind == "sign":
        for row in np.arange(top + 5, top + 0.62 * height, 9):
            canvas.box(left + 2, row, left + 9, row + 7, colour)
    elif kind == "tube":
        for row in (top, top + 6):
            canvas.line([(left, row), (left + width, row)], 2, colour)
    else:
        other = light(random.choice(district.neon), district.brightness)
        canvas.box(left + 4, top + 6, left + 0.7 * width, top + 22,
                   lambda columns, rows: mix(colour * 0.6, other, smoothstep(top + 6, top + 22, rows)))
    canvas.glow(x, top + 14, width, width, colour * 0.035)
