"""The game's room, under the game's own camera: a bare floor for the machine, below a wall of glass."""

import math

from interior import WARM_LIGHT, brass, potted_plant, render_room, tiled_floor
from lib import shapes, studio
from night_film import glowing, light_panel, spot_light, strip_light, unmirrored
from themes import framing

PIXELS_PER_UNIT = 125
WALL_FOOT_ROW = 800
WINDOW_WIDTH = 8.3
WINDOW_CORNER = 0.55
AMBER = "FFA040"  # deep enough to stay warm on blue slate
SIDES = (-1, 1)


def floor_point(x, row, height=0):
    return studio.view_point(x, (framing.HEIGHT / 2 - row) / PIXELS_PER_UNIT, height)


def wall_height(row):
    return (WALL_FOOT_ROW - row) / PIXELS_PER_UNIT / math.cos(studio.PITCH)


WALL = floor_point(0, WALL_FOOT_ROW).y
SILL = wall_height(framing.GAME_GLASS_HEIGHT + 16)


def low_wall():
    """Panels under a ledge, washed by a hidden strip of light."""
    panel = studio.material("3A4C70")
    shapes.box((0, WALL + 0.15, SILL / 2), (12, 0.2, SILL), studio.material("10192F"))
    for x in range(-3, 3):
        shapes.box(((x + 0.5) * 1.86, WALL + 0.05, SILL / 2), (1.84, 0.1, SILL - 0.08), panel, 0.03)
    shapes.box((0, WALL + 0.04, SILL), (12, 0.34, 0.2), studio.material("53678C", 0.3, coat=0.5), 0.08)
    unmirrored(shapes.box((0, WALL - 0.12, SILL - 0.12), (12, 0.02, 0.02), glowing(WARM_LIGHT, 1.1), 0))
    strip_light((0, WALL - 0.2, SILL - 0.14), 12, AMBER, 70, tilt=20)


def window_frame():
    """Two rounded bands run down each side of the glass and turn in along the sill."""
    for margin, width, colour in ((0, 0.11, "6A7FA8"), (0.19, 0.3, "2C3C60"), (0.48, 0.3, "2C3C60")):
        half, top = WINDOW_WIDTH / 2 + margin, wall_height(-60)
        outline = shapes.rounded_rectangle(2 * half, 2 * (top - SILL + margin - 0.1), WINDOW_CORNER + margin, steps=16)
        lower = [(-half, 0), *outline[len(outline) // 2:], (half, 0)]
        section = shapes.rounded_rectangle(width, 0.12, 0.05, 5)
        band = shapes.sweep([(x, WALL + 0.16, top + z) for x, z in lower], section, studio.material(colour, 0.35), side=(0, 1, 0))
        band.visible_shadow = False


def lantern(x, row):
    """A squat floor lamp: a drum of milk glass between a steel foot and cap."""
    steel = studio.material("53678C", 0.3, coat=0.5)
    parts = [shapes.cylinder((0, 0, 0.11), 0.2, 0.22, steel, 0.04),
             shapes.cylinder((0, 0, 0.68), 0.2, 0.1, steel, 0.045),
             shapes.cylinder((0, 0, 0.74), 0.09, 0.04, brass(), 0.015),
             unmirrored(shapes.cylinder((0, 0, 0.43), 0.165, 0.42, glowing(WARM_LIGHT, 1.5))),
             studio.point_light((0, 0, 0.52), AMBER, 130, 0.1)]
    parts[-1].visible_glossy = False
    shapes.group(parts, floor_point(x, row))


def lights():
    studio.ambient("6078B8", 0.55)
    studio.sun(studio.KEY_DIRECTION, "FFEBD0", 0.9, 22)
    studio.sun(studio.FILL_DIRECTION, "7FA8FF", 0.5, 35)
    for side in SIDES:
        for x, row, watts in ((3.9, 860, 260), (3.7, 2320, 420)):
            pool = floor_point(side * x, row)
            spot_light((pool.x - side, pool.y - 1, 4), pool, "FFEBD0", watts, 50, 0.3).visible_glossy = False


def build():
    view_size = (framing.WIDTH / PIXELS_PER_UNIT, framing.HEIGHT / PIXELS_PER_UNIT)
    studio.camera((0, 0, 0), view_size, (framing.WIDTH, framing.HEIGHT))
    tiled_floor(1.44, (4, 12), WALL + 0.1, roughness=0.28)
    low_wall()
    window_frame()
    for side in SIDES:
        potted_plant(floor_point(side * 3.98, 905), 1.55, seed=2 + side)
        lantern(side * 3.98, 1190)
        potted_plant(floor_point(side * 4.0, 2400), 2.1, seed=6 + side)
    lights()


def hang_view(view):
    light_panel(view[-framing.GAME_GLASS_HEIGHT:], framing.WIDTH / PIXELS_PER_UNIT, WALL + 0.3, SILL, wall_height(0))


render_room("gate_hall", build, hang_view)
