"""The game's room, under the game's own camera: a bare floor for the machine, below a wall of glass."""

import math

from interior import WARM_LIGHT, brass, globe_lamp, potted_plant, render_room, tiled_floor
from lib import shapes, studio
from night_film import light_panel, spot_light
from themes import framing

PIXELS_PER_UNIT = 125
WALL_FOOT_ROW = 800
MULLIONS = (-4.2, -1.62, 1.62, 4.2)
SIDES = (-1, 1)


def floor_point(x, row, height=0):
    return studio.view_point(x, (framing.HEIGHT / 2 - row) / PIXELS_PER_UNIT, height)


def wall_height(row):
    return (WALL_FOOT_ROW - row) / PIXELS_PER_UNIT / math.cos(studio.PITCH)


WALL = floor_point(0, WALL_FOOT_ROW).y
SILL = wall_height(framing.GAME_GLASS_HEIGHT + 20)


def low_wall():
    """Panels under a ledge, washed by a hidden strip of light."""
    panel = studio.material("2A3A58")
    shapes.box((0, WALL + 0.15, SILL / 2), (12, 0.2, SILL), studio.material("10192F"))
    for x in range(-3, 4):
        shapes.box((x * 1.86, WALL + 0.05, SILL / 2), (1.82, 0.1, SILL - 0.08), panel, 0.03)
    shapes.box((0, WALL + 0.08, SILL), (12, 0.36, 0.16), studio.material("53677A", 0.3), 0.06)
    shapes.box((0, WALL - 0.09, SILL - 0.13), (12, 0.03, 0.04), studio.lamp(WARM_LIGHT, 7), 0)


def mullions():
    steel, top = studio.material("26354F", 0.35), wall_height(-40)
    for x in MULLIONS:
        width = 0.26 if abs(x) > 4 else 0.06
        for part in (shapes.box((x, WALL + 0.15, top / 2), (width, 0.14, top), steel, 0.028),
                     shapes.box((x, WALL + 0.1, SILL + 0.15), (width + 0.08, 0.22, 0.3), steel, 0.04)):
            part.visible_shadow = False


def bollard(x, row):
    foot = floor_point(x, row)
    shapes.cylinder(foot, 0.17, 0.08, brass(), 0.03)
    shapes.cylinder((foot.x, foot.y, 0.35), 0.045, 0.7, brass()).visible_shadow = False
    globe_lamp((foot.x, foot.y, 0.82), 0.15, 42)


def lights():
    studio.ambient("6078B8", 0.42)
    studio.sun(studio.KEY_DIRECTION, "FFEBD0", 0.55, 22)
    studio.sun(studio.FILL_DIRECTION, "7FA8FF", 0.35, 35)
    for x, row, watts in ((-1.86, 850, 420), (0, 850, 420), (1.86, 850, 420), (-3.1, 2290, 700), (3.1, 2290, 700)):
        pool = floor_point(x, row)
        spot_light((pool.x, pool.y - 0.3, 4), pool, WARM_LIGHT, watts, 56, 0.3).visible_glossy = False


def build():
    view_size = (framing.WIDTH / PIXELS_PER_UNIT, framing.HEIGHT / PIXELS_PER_UNIT)
    studio.camera((0, 0, 0), view_size, (framing.WIDTH, framing.HEIGHT))
    tiled_floor(1.44, (4, 12), WALL + 0.1, roughness=0.28)
    low_wall()
    mullions()
    for side in SIDES:
        potted_plant(floor_point(side * 4.02, 895), 1.65, seed=2 + side)
        bollard(side * 3.98, 1215)
        potted_plant(floor_point(side * 4.0, 2400), 2.1, seed=6 + side)
    lights()


def hang_view(view):
    light_panel(view[-framing.GAME_GLASS_HEIGHT:], framing.WIDTH / PIXELS_PER_UNIT, WALL + 0.3, SILL, wall_height(0))


render_room("gate_hall", build, hang_view)
