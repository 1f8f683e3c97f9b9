"""The buildings that tell one airport from another."""

import numpy as np

from .canvas import gradient, light, mix, smoothstep
from .city import BEACON, paint_mast, paint_tiers
from .framing import HORIZON

LAMPLIGHT = "FFD691"


def rounded_paint(x, radius, shade, lit):
    """Shades an upright round or cornered thing from left to right."""
    return lambda columns, rows: mix(light(shade), light(lit), smoothstep(x - radius, x + radius, columns))


def paint_symmetric(canvas, x, outline, paint):
    """Fills a shape given by its right half, as (half width, height above the horizon)."""
    right = [(x + half, HORIZON - height) for half, height in outline]
    left = [(x - half, HORIZON - height) for half, height in reversed(outline)]
    canvas.polygon(right + left, paint)


def paint_control_tower(canvas, x, cab):
    """`cab` is the height of the controllers' floor."""
    concrete, floor = rounded_paint(x, 22, "1D2A50", "7385B8"), HORIZON - cab
    paint_symmetric(canvas, x, [(21, 0), (15, 0.35 * cab), (12, cab - 54), (14, cab - 30), (33, cab - 6), (33, cab)], concrete)
    canvas.glow(x, HORIZON - 6, 20, 50, light(LAMPLIGHT, 0.22))
    for height in range(30, cab - 40, 20):
        canvas.box(x - 2, HORIZON - height - 8, x + 2, HORIZON - height, light(LAMPLIGHT, 0.9))
    paint_symmetric(canvas, x, [(31, cab), (39, cab + 26)], rounded_paint(x, 40, "FFB060", "FFF0C0"))
    for spread in np.sin(np.linspace(-1.2, 1.2, 6)):
        canvas.line([(x + 31 * spread, floor), (x + 39 * spread, floor - 26)], 1.8, light("3A3450"))
    roof = [(43, 25), (43, 31), (24, 39), (10, 40), (10, 48)]
    paint_symmetric(canvas, x, np.add(roof, (0, cab)), concrete)
    paint_mast(canvas, x, floor - 48, 22, concrete)
    canvas.glow(x, floor - 13, 62, 34, light(LAMPLIGHT, 0.16))


def paint_hangar(canvas, x, radius):
    turn = np.linspace(0, np.pi / 2, 16)
    arch = np.column_stack([np.cos(turn), 0.5 * np.sin(turn)]) * radius
    paint_symmetric(canvas, x, arch * 1.07, rounded_paint(x, radius, "2C3C68", "8296C6"))
    paint_symmetric(canvas, x, arch, light("1F2B50"))
    door_top = HORIZON - 0.27 * radius
    for left in x + radius * np.arange(-0.6, 0.59, 0.2):
        canvas.box(left + 1, door_top, left + 0.2 * radius - 1, HORIZON, gradient({door_top: "FFE6B0", HORIZON: "E89A50"}))
    canvas.glow(x, HORIZON, radius, 0.3 * radius, light(LAMPLIGHT, 0.14))


def paint_lattice_tower(canvas, x, height):
    def half_width(level):
        return 0.19 * height * np.exp(-3.9 * level)

    def point(level, side):
        return x + side * half_width(level), HORIZON - level * height

    def steel(columns, rows):
        white_band = np.sin((HORIZON - rows) / height * 27 + 0.6) > 0.55
        return mix(light("FF5A22", 1.7), light("FFE2B8", 1.4), white_band)

    canvas.glow(x, HORIZON - 0.35 * height, 0.17 * height, 0.5 * height, light("FF6030", 0.16))
    levels = 0.84 * np.linspace(0, 1, 16) ** 0.88
    for side in (-1, 1):
        canvas.line([point(level, side) for level in levels], 3, steel)
        canvas.line([point(level, 0.55 * side) for level in levels[:7]], 1.5, steel)
        for low, high in zip(levels, levels[1:]):
            canvas.line([point(low, side), point(high, -side), point(high, 0)], 1.2, steel)
    paint_mast(canvas, x, HORIZON - 0.82 * height, 0.18 * height, steel)
    for level, half, tall in ((0.40, 22, 15), (0.68, 11, 10)):
        floor = level * height
        paint_symmetric(canvas, x, [(half - 4, floor), (half, floor + 3), (half, floor + tall)], light("FFF0D8", 1.3))
        canvas.box(x - half, HORIZON - floor - 0.7 * tall, x + half, HORIZON - floor - 0.4 * tall, light("4A3070"))


def paint_pagoda(canvas, x, storeys=5):
    storey_height = 29
    for storey in range(storeys):
        floor, half = 14 + storey * storey_height, 27 - 3 * storey
        eaves = floor + 17
        paint_symmetric(canvas, x, [(half, floor - 14), (half, eaves)], rounded_paint(x, half, "A8283C", "FF6A48"))
        for left in x + half * np.array([-0.7, -0.18, 0.34]):
            canvas.box(left, HORIZON - eaves + 4, left + 0.36 * half, HORIZON - floor - 2, light(LAMPLIGHT, 1.5))
        roof = [(half + 6, eaves - 1), (half + 19, eaves + 1), (half + 26, eaves + 8), (half + 11, eaves + 7), (half - 8, eaves + 15)]
        paint_symmetric(canvas, x, roof, rounded_paint(x, half + 26, "120F30", "2E2660"))
        for side in (-1, 1):
            canvas.lamp(x + side * (half + 20), HORIZON - eaves + 3, 1.4, light("FFB060"))
    paint_mast(canvas, x, HORIZON - 14 - storeys * storey_height, 34, light(LAMPLIGHT))


def paint_blossom(canvas, x, radius, seed):
    """A floodlit cherry tree."""
    random = np.random.default_rng(seed)
    canvas.line([(x, HORIZON), (x + 2, HORIZON - radius)], 3, light("20142E"))
    for turn, reach, tone in sorted(random.random((90, 3)), key=lambda tuft: tuft[2]):
        across, up = np.sqrt(reach) * radius * np.array([np.cos(np.pi * turn), 0.8 * np.sin(np.pi * turn)])
        tuft = radius * (0.24 - 0.15 * tone)
        canvas.ellipse(x + across, HORIZON - 0.36 * radius - up, tuft, 0.8 * tuft, mix(light("8A3480"), light("FFB0D4"), tone ** 2))


def paint_deco_spire(canvas, district, x, height, crown_code):
    """A stepped skyscraper whose top floors are floodlit."""
    steps = [(0.25, 0.26), (0.19, 0.42), (0.15, 0.70), (0.115, 0.76), (0.075, 0.81)]
    tiers = [(width * height, top * height) for width, top in steps]
    paint_tiers(canvas, district, x, tiers, np.random.default_rng(x))
    for (_, foot), (width, top) in zip(tiers[2:], tiers[3:]):
        floodlit = gradient({HORIZON - foot: crown_code, HORIZON - top - 12: district.wall})
        for left in x + width * np.arange(-0.5, 0.49, 0.2):
            canvas.box(left + 0.6, HORIZON - top, left + 0.2 * width - 0.6, HORIZON - foot, floodlit)
    lantern = [(8, 0.81 * height), (4.5, 0.83 * height), (4, 0.89 * height), (1, 0.915 * height)]
    paint_symmetric(canvas, x, lantern, light(crown_code, 1.6))
    paint_mast(canvas, x, HORIZON - 0.9 * height, 0.1 * height, light(crown_code))
    canvas.glow(x, HORIZON - 0.79 * height, 40, 52, light(crown_code, 0.13))


def paint_arched_spire(canvas, district, x, height):
    """A skyscraper crowned with nested, lit arches."""
    shoulder = 0.66 * height
    paint_mast(canvas, x, HORIZON - 0.84 * height, 0.16 * height, light("DDE8FF"))
    for step in reversed(range(5)):
        radius, row = 17 - 3.2 * step, HORIZON - shoulder - 10 * step
        canvas.ellipse(x, row, radius, radius + 7, light("F0F6FF", 1.5))
        canvas.ellipse(x, row + 2, radius - 1.6, radius + 5, light("46588C"))
    paint_tiers(canvas, district, x, [(50, 0.36 * height), (36, shoulder)], np.random.default_rng(x))


def paint_suspension_bridge(canvas, piers, water_row):
    """Two stone piers with pointed arches, and strings of lamps along the cables."""
    deck, top = water_row - 36, water_row - 138
    span = piers[1] - piers[0]
    columns = np.arange(piers[0] - 0.6 * span, piers[1] + 0.6 * span, span / 20)
    from_pier = np.min([abs(columns - pier) for pier in piers], 0) / (span / 2)
    cable = list(zip(columns, deck - 8 + (top - deck + 12) * np.maximum(0, 1 - from_pier) ** 2))
    for x, y in cable:
        canvas.line([(x, y), (x, deck)], 0.8, light("9A94B0"))
    canvas.line(cable, 2, light("D8C8B0"))
    for pier in piers:
        _paint_pier(canvas, pier, top, deck, water_row)
    canvas.box(columns[0], deck, columns[-1], deck + 8, light("14182E"))
    canvas.line([(columns[0], deck), (columns[-1], deck)], 1.6, light("FFB060", 1.6))
    for x, y in cable:
        canvas.lamp(x, y, 1.4, light("FFF0D0", 0.8))


def _paint_pier(canvas, x, top, deck, water_row):
    stone = gradient({top: "8A6A62", deck: "F0B678", water_row: "5A4450"})
    canvas.box(x - 22, top, x + 22, water_row, stone)
    canvas.box(x - 25, top - 4, x + 25, top + 3, light("C8A080"))
    for middle in (x - 10, x + 10):
        arch = [(-6, deck), (-6, top + 36), (-4, top + 26), (0, top + 18), (4, top + 26), (6, top + 36), (6, deck)]
        canvas.polygon([(middle + offset, row) for offset, row in arch], light("1A2040"))
    canvas.lamp(x, top - 7, 1.5, BEACON)


def paint_cottage(canvas, x, size, wall_code):
    """A painted house under a snowy gable roof, its windows lit."""
    canvas.glow(x, HORIZON - 2, 2.2 * size, 0.9 * size, light("FFB060", 0.2))
    paint_symmetric(canvas, x, [(size, 0), (size, size), (0, 1.85 * size)], light(wall_code))
    roof = [(x + side * 1.2 * size, HORIZON - size * (1.9 - abs(side))) for side in (-1, 0, 1)]
    canvas.line(roof, 0.3 * size, light("DDF2FA"))
    for across, up in ((-0.45, 0.35), (0.45, 0.35), (0, 1.0)):
        left, bottom = x + (across - 0.18) * size, HORIZON - up * size
        canvas.box(left, bottom - 0.38 * size, left + 0.36 * size, bottom, light(LAMPLIGHT, 2.2))


def paint_basalt_church(canvas, x, height):
    """A floodlit steeple between wings of stepped columns."""
    canvas.glow(x, HORIZON - 0.2 * height, 0.45 * height, 0.45 * height, light(LAMPLIGHT, 0.13))
    for step in reversed(range(9)):
        half, top = 11 + 4.6 * step, 0.7 * height * np.exp(-0.25 * step)
        stone = gradient({HORIZON: "FFE0A8", HORIZON - top: "C8B8A8" if step % 2 else "A09898"})
        paint_symmetric(canvas, x, [(half, 0), (half, top), (half - 4, top + 4)], stone)
    paint_symmetric(canvas, x, [(11, 0.7 * height), (0.5, height)], rounded_paint(x, 5, "9098A8", "FFF0D8"))
    for foot, tall, half in ((0, 22, 5), (0.3 * height, 24, 2), (0.6 * height, 10, 3)):
        paint_symmetric(canvas, x, [(half, foot), (half, foot + 0.7 * tall), (0, foot + tall)], light("54404A"))


def paint_departure(canvas, x, y):
    """A far airliner climbing to the right, with its trail."""
    climb = np.array([[0.96, -0.28], [0.28, 0.96]])
    trail = [(x - 14 * step, y + 4.1 * step + 0.02 * step * (20 - step)) for step in range(2, 26)]
    for step, (column, row) in enumerate(trail):
        canvas.glow(column, row, 14, 2 + 0.2 * step, light("9FB4E8", 0.07 * (1 - step / len(trail)) ** 2))
    parts = {
        "7F92C4": [(6, -2), (-9, -15), (-13, -15), (-5, -2)],
        "D5DFF8": [(33, 1), (29, -2.5), (23, -4), (-20, -4), (-30, -16), (-34, -16), (-31, -3), (-33, -1), (-18, 3.5), (27, 3.5)],
        "A4B4DE": [(9, 1), (-12, 19), (-17, 19), (-5, 1)],
    }
    for code, outline in parts.items():
        canvas.polygon(np.array(outline) @ climb + (x, y), light(code, 0.8))
    canvas.lamp(*(np.array((-15, 19)) @ climb + (x, y)), 1.3, light("5CFFA8"))
    canvas.lamp(*(np.array((-32, -16)) @ climb + (x, y)), 1.3, BEACON)
