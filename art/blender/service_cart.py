"""The cart that fetches the yellow bags: x runs along it toward the drawbar, y across it, from the near top corner.

The game cuts the near walls and rails out of the picture to draw them over the cargo, and spins spokes on the
hubs, so those parts are placed by the pixels they must cover.
"""

import math

from mathutils import Vector

import kit
from lib import pictures, shapes, studio

PIXELS = (1536, 1024)
VIEW_SIZE = (3.9, 2.6)
PITCH, YAW = math.radians(24), math.radians(48.5)
RIGHT = Vector((math.cos(YAW), math.sin(YAW), 0))
UP = Vector((-math.sin(YAW) * math.sin(PITCH), math.cos(YAW) * math.sin(PITCH), math.cos(PITCH)))
CORNER_PIXEL = (840, 612)
LENGTH, WIDTH, HEIGHT = 2.96, 1.54, 0.46
MIDDLE = Vector((-LENGTH / 2, WIDTH / 2, 0))
RAIL_RADIUS = 0.036
RAIL_HEIGHT = 0.2
SIDE_RAIL = [(82, 268), (80, 215), (78, 188), (106, 201), (780, 489), (808, 501), (832, 524), (842, 570), (842, 608)]
SIDE_POSTS = [((265, 272), (265, 350)), ((544, 390), (544, 480))]
END_RAIL = [(884, 594), (892, 555), (910, 490), (945, 467), (975, 453), (1240, 332), (1272, 318), (1274, 350),
            (1274, 450)]
HUBS = [(154, 494), (676, 767)]
TYRE_RADIUS = 0.29


def seen_at(pixel, axis, level):
    """The point shown on `pixel` whose coordinate on `axis` is `level`."""
    scale = VIEW_SIZE[0] / PIXELS[0]
    point = (RIGHT * (pixel[0] - CORNER_PIXEL[0]) + UP * (CORNER_PIXEL[1] - pixel[1])) * scale
    ray = RIGHT.cross(UP)
    return point + ray * (level - point[axis]) / ray[axis]


def ring(inset, z):
    return [MIDDLE + Vector((x, y, z))
            for x, y in shapes.rounded_rectangle(LENGTH - 2 * inset, WIDTH - 2 * inset, 0.12 - inset)]


def band(profile, surface):
    """A profile of (inset, z), drawn all round the tub."""
    return shapes.loft([ring(*station) for station in profile], surface, capped=False)


def tub(paints):
    lining = kit.lacquer("3C5480")
    band([(0, 0), (0, -HEIGHT)], paints.yellow)
    band(shapes.eased([(0, -0.09), (-0.035, -0.08), (-0.035, 0.01), (0.06, 0.01), (0.06, -0.06)]), paints.yellow)
    band([(0.055, -0.03), (0.055, -HEIGHT)], lining)
    band(shapes.eased([(0, 0.03 - HEIGHT), (-0.05, 0.03 - HEIGHT), (-0.05, -0.13 - HEIGHT), (0.1, -0.13 - HEIGHT)]),
         paints.navy)
    shapes.box(MIDDLE + Vector((0, 0, -HEIGHT - 0.1)), (LENGTH - 0.16, WIDTH - 0.16, 0.3), paints.rubber, 0.05)
    for plank in range(6):
        shapes.box((MIDDLE.x, 0.18 + plank * 0.236, 0.08 - HEIGHT), (LENGTH - 0.14, 0.22, 0.04), lining, 0.015)
    for step in range(1, 8):
        shapes.box((-LENGTH * step / 8, WIDTH - 0.06, -0.24), (0.07, 0.05, 0.36), lining, 0.02)


def side_markings(paints):
    """An airliner between two stripes, on the wall between the wheels."""
    parts = [shapes.plate((0, 0, 0), (1.14, 0.27, 0.03), 0.1, paints.navy),
             shapes.placed(shapes.prism([(x * 0.115, y * 0.15) for x, y in kit.AIRLINER], 0, 0.022, paints.ivory),
                           (0.28, 0, 0), (0, 0, -90))]
    parts += [shapes.plate((x, y, 0.012), (length, 0.03, 0.02), 0.015, paints.ivory, 0.004)
              for x, y, length in ((-0.13, 0.06, 0.36), (-0.2, 0, 0.5), (-0.13, -0.06, 0.36))]
    shapes.group(parts, (-1.52, 0, -0.255), (90, 0, 0))


def nose(paints):
    """Headlamps, a grille and a striped bumper."""
    parts = [shapes.plate((0, 0, 0), (0.6, 0.23, 0.03), 0.06, paints.ink),
             shapes.box((0, -0.28, 0.07), (WIDTH - 0.1, 0.19, 0.12), kit.hazard_paint(0.14), 0.04)]
    parts += [shapes.box((0, y, 0.015), (0.52, 0.03, 0.03), paints.steel, 0.012) for y in (-0.06, 0, 0.06)]
    for side in kit.BOTH:
        parts += [shapes.cylinder((side * 0.5, 0, 0.02), 0.125, 0.08, paints.navy, 0.02),
                  shapes.cylinder((side * 0.5, 0, 0.04), 0.092, 0.07, studio.lamp("FFE9BE", 1.5), 0.025)]
    shapes.group(parts, (0, MIDDLE.y, -0.25), (90, 0, 90))


def near_rails(paints):
    shapes.tube(shapes.eased([seen_at(pixel, 1, 0.03) for pixel in SIDE_RAIL]), RAIL_RADIUS, paints.steel, (0, 1, 0))
    shapes.tube(shapes.eased([seen_at(pixel, 0, -0.02) for pixel in END_RAIL]), RAIL_RADIUS * 1.1, paints.steel,
                (1, 0, 0))
    for post in SIDE_POSTS:
        shapes.tube([seen_at(pixel, 1, 0.02) for pixel in post], RAIL_RADIUS, paints.steel, (0, 1, 0))


def far_rails(paints):
    back, far = 0.02 - LENGTH, WIDTH - 0.02
    path = [(back, 0.16, 0), (back, 0.16, RAIL_HEIGHT), (back, 0.3, RAIL_HEIGHT), (back, far - 0.15, RAIL_HEIGHT),
            (back, far, RAIL_HEIGHT), (back + 0.15, far, RAIL_HEIGHT), (-0.2, far, RAIL_HEIGHT),
            (-0.05, far, RAIL_HEIGHT)]
    shapes.tube(shapes.eased(path), RAIL_RADIUS, paints.steel, (1, -1, 0.3))
    for x, y in ((back, MIDDLE.y), (back + 0.04, far - 0.04), (-2.1, far), (-1.1, far)):
        shapes.cylinder((x, y, RAIL_HEIGHT / 2), RAIL_RADIUS, RAIL_HEIGHT, paints.steel)


def beacon_post(paints):
    foot = seen_at((1243, 470), 0, -0.03)
    shapes.box(foot + Vector((0, 0, 0.17)), (0.13, 0.27, 0.4), paints.yellow, 0.04)
    shapes.cylinder(foot + Vector((0, 0, 0.41)), 0.105, 0.09, paints.navy, 0.02)
    shapes.cylinder(foot + Vector((0, 0, 0.53)), 0.085, 0.2, studio.lamp("FF6A1E", 1.3), 0.07)
    for z, colour in ((0.25, "7CF2C8"), (0.12, "FFE9BE")):
        shapes.cylinder(foot + Vector((0.06, 0, z)), 0.05, 0.03, paints.navy, 0.01, (0, 90, 0))
        shapes.cylinder(foot + Vector((0.07, 0, z)), 0.03, 0.03, studio.lamp(colour, 1.2), 0.01, (0, 90, 0))


def wheel(hub, paints):
    """`hub` is the middle of its outer face."""
    arch = [(x, y, -0.08) for x, y in shapes.circle(TYRE_RADIUS + 0.06, 48)[1:24]]
    parts = [shapes.cylinder((0, 0, -0.11), TYRE_RADIUS, 0.2, studio.material("2B3444", 0.45), 0.075),
             shapes.cylinder((0, 0, -0.02), 0.175, 0.04, paints.yellow, 0.015),
             shapes.cylinder((0, 0, -0.01), 0.125, 0.04, paints.ivory, 0.018),
             shapes.cylinder((0, 0, 0), 0.03, 0.03, paints.slate, 0.01),
             shapes.sweep(arch, shapes.rounded_rectangle(0.06, 0.22, 0.028), paints.yellow)]
    shapes.group(parts, hub, (90, 0, 0))


def drawbar(paints):
    eye = Vector((1.2, MIDDLE.y, -HEIGHT - 0.26))
    for side in kit.BOTH:
        shapes.tube([(-0.1, MIDDLE.y + side * 0.4, eye.z), eye - Vector((0.35, 0, 0))], 0.05, paints.steel)
    shapes.box(eye - Vector((0.32, 0, 0)), (0.36, 0.2, 0.14), paints.yellow, 0.05)
    shapes.hoop([eye + Vector((x, y, 0)) for x, y in shapes.circle(0.14)], shapes.circle(0.045, 16), paints.steel)


def main():
    paints = kit.begin()
    for build in (tub, side_markings, nose, near_rails, far_rails, beacon_post, drawbar):
        build(paints)
    for pixel in HUBS:
        wheel(seen_at(pixel, 1, -0.17), paints)
    studio.sun(UP.cross(RIGHT), "FFEBD0", 0.7, 40)
    studio.camera(seen_at([count / 2 for count in PIXELS], 2, 0), VIEW_SIZE, PIXELS, PITCH, YAW)
    pictures.save_sprite(kit.photograph(96, glow=24), "ProductionArt/V3/Service/QXR_ServiceBaggageCart_v3",
                         mipmaps=True)


main()
