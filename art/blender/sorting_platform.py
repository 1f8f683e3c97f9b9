"""The basin that holds the heap, with its floor at height 0, and the picture of its front wall."""

import numpy as np
from mathutils import Vector

import kit
from kit import BOTH
from lib import pictures, shapes, studio

PIXELS = (1200, 1300)
VIEW_SIZE = (8.48, 9.28)
VIEW_CENTRE = (0, -4.76)
# The right half of the collider's outline, in the picture's pixels, from the rear edge to the tip.
HALF_OUTLINE = [(1090, 45), (1180, 740), (1150, 845), (1080, 945), (975, 1035), (820, 1110)]
TIP = (600, 1155)
FLOOR_INSET = 0.09
CREST = 0.38
HALL_FLOOR = -0.62
REAR_CORNER = 0.55
FRONT_DECK = 0.26  # how much broader the rim is at the front than at the sides
FRONT_WALL_ROWS = (660, 740)  # the front picture fades in over these
DOCKS_U = (-2.88, -0.96, 0.96, 2.88)
DOCK_V = -0.864
EMBLEM = studio.view_point(0, -4.6)
EMBLEM_RADIUS = 2.08
FOLDER = "ProductionArt/V9/Machine/Platform"


def floor_point(column, row):
    return studio.view_point((column / PIXELS[0] - 0.5) * VIEW_SIZE[0],
                             VIEW_CENTRE[1] + (0.5 - row / PIXELS[1]) * VIEW_SIZE[1])


def mirrored(points):
    return [Vector((-point.x, point.y, point.z)) for point in reversed(points)]


class Outline:
    """The collider's outline with its corners eased, sampled evenly and clockwise from the middle of the rear edge."""

    COUNT = 480

    def __init__(self):
        rear, *side = [floor_point(*pixel) for pixel in HALF_OUTLINE]
        corners = [rear, *side, floor_point(*TIP), *mirrored([rear, *side])]
        self.centre = sum(corners, Vector()) / len(corners)
        along = (side[0] - rear).normalized()
        half = [rear - Vector((REAR_CORNER, 0, 0)), rear, rear + along * REAR_CORNER, side[0] - along * 1.5, *side]
        middle = Vector((0, rear.y, 0))
        curve = np.array(shapes.eased([middle, *half, floor_point(*TIP), *mirrored(half), middle], rounds=5))
        travelled = np.append(0, np.cumsum(np.linalg.norm(np.diff(curve, axis=0), axis=1)))
        stations = np.linspace(0, travelled[-1], self.COUNT, endpoint=False)
        self.points = [Vector(point) for point in zip(*(np.interp(stations, travelled, axis) for axis in curve.T))]

    def outward(self, index):
        ahead = self.points[(index + 1) % self.COUNT] - self.points[index - 1]
        return Vector((-ahead.y, ahead.x, 0)).normalized()

    def rim_point(self, index, out, z, deck=1):
        """`out` beyond the outline; `deck` is the share of the front's extra breadth to add."""
        outward = self.outward(index)
        return self.points[index % self.COUNT] + outward * (out + deck * FRONT_DECK * max(0, -outward.y)) \
            + Vector((0, 0, z))

    def basin_point(self, index, inset, z):
        return self.points[index % self.COUNT].lerp(self.centre, inset) + Vector((0, 0, z))

    def rim_ring(self, *station):
        return [self.rim_point(index, *station) for index in range(self.COUNT)]

    def basin_ring(self, inset, z):
        return [self.basin_point(index, inset, z) for index in range(self.COUNT)]


def band(outline, profile, surface):
    """A profile of (out, z, deck), drawn all round the rim."""
    return shapes.loft([outline.rim_ring(*station) for station in profile], surface, capped=False)


def rim(outline, paints):
    lip = shapes.eased([(-0.11, CREST - 0.14, 0), (-0.11, CREST + 0.03, 0), (0, CREST + 0.08, 0.3),
                        (0.04, CREST + 0.07, 0.7), (0.13, CREST + 0.02, 1), (0.13, CREST - 0.15, 1),
                        (0.05, CREST - 0.16, 1)])
    bumper = shapes.eased([(0.06, -0.38, 1), (0.15, -0.38, 1.2), (0.15, HALL_FLOOR, 1.2), (0.05, HALL_FLOOR, 1)])
    parts = [band(outline, lip, studio.material("6F88B2", 0.3, metallic=0.35, coat=0.8)),
             shapes.hoop(outline.rim_ring(0.01, CREST + 0.062, 0.45), shapes.circle(0.022, 12), paints.brass),
             band(outline, [(0.05, CREST - 0.1, 1), (0.07, HALL_FLOOR, 1.1)], paints.ink),
             band(outline, bumper, paints.rubber)]
    for middle in range(168, Outline.COUNT - 167, 24):
        parts += wall_panel(outline, middle, paints)
    return parts


def wall_panel(outline, middle, paints):
    """A plate of the outer wall with its lamp."""
    def stretch(reach, out, z):
        return [outline.rim_point(index, out, z) for index in range(middle - reach, middle + reach + 1)]

    plate = shapes.sweep(stretch(11, 0.09, -0.08), shapes.rounded_rectangle(0.09, 0.56, 0.04),
                         kit.lacquer("3C5480"))
    return [plate, shapes.tube(stretch(5, 0.09, -0.1), 0.075, paints.ink),
            shapes.tube(stretch(4, 0.142, -0.08), 0.034, paints.warm_lamp)]


def slope(outline, paints, plate_span=12):
    """The sloping side, clad in plates like a carousel's, with a line of light at its foot."""
    shapes.loft([outline.basin_ring(0, CREST - 0.04), outline.basin_ring(FLOOR_INSET, -0.04)], paints.ink, capped=False)
    cladding = kit.matt("2A3B60")
    for start in range(plate_span // 2, Outline.COUNT, plate_span):
        sections = [[outline.basin_point(index, inset, z) for inset, z in
                     ((0, CREST - 0.02), (FLOOR_INSET, 0), (FLOOR_INSET, -0.1), (0, CREST - 0.12))]
                    for index in range(start, start + plate_span + 1)]
        shapes.rounded(shapes.loft(sections, cladding), 0.022, 3)
    shapes.hoop(outline.basin_ring(FLOOR_INSET, 0), shapes.circle(0.06, 12), paints.rubber)
    shapes.hoop(outline.basin_ring(FLOOR_INSET + 0.012, 0.03), shapes.circle(0.016, 8), studio.lamp("FFB65E", 1.6))


def floor_plate(outline, indices, surface, seam):
    """One plate of the fan around the emblem."""
    edge = [outline.basin_point(index, FLOOR_INSET - 0.01, 0) for index in indices]
    shapes.prism([point[:2] for point in (EMBLEM, *edge)], -0.1, 0, surface)
    shapes.sweep([EMBLEM, edge[0]], shapes.rounded_rectangle(0.03, 0.004, 0.001, 1), seam)


def floor(outline, plate_span=20):
    tones, seam = [kit.matt(colour) for colour in ("243250", "273655")], kit.matt("1A2742")
    for count, start in enumerate(range(0, Outline.COUNT, plate_span)):
        floor_plate(outline, range(start, start + plate_span + 1), tones[count % 2], seam)
    emblem()


def emblem():
    """An airliner in a compass ring, which the player uncovers by clearing the heap."""
    def hoop(radius, width, surface):
        return shapes.hoop([(x, y, 0) for x, y in shapes.circle(radius, 128)],
                           shapes.rounded_rectangle(width, 0.04, 0.016, 3), surface)

    gilt, inlay = studio.material("7E6C4C", 0.42, metallic=0.3), studio.material("4B638C", 0.45)
    parts = [shapes.prism(shapes.circle(EMBLEM_RADIUS, 128), -0.1, 0.005, kit.matt("1C2A48")),
             hoop(1.55, 0.04, inlay), hoop(EMBLEM_RADIUS + 0.14, 0.03, inlay), hoop(EMBLEM_RADIUS, 0.07, gilt),
             shapes.placed(shapes.prism([(x * 1.2, y * 1.2) for x, y in kit.AIRLINER], -0.03, 0.04, gilt, 0.03),
                           (0, 0, 0), (0, 0, -40))]
    for tick, (x, y) in enumerate(shapes.circle(1.8, 48)):
        length, surface = (0.26, gilt) if tick % 6 == 0 else (0.11, inlay)
        parts.append(shapes.box((x, y, 0), (length, 0.04, 0.02), surface, 0.008, (0, 0, tick * 360 / 48)))
    shapes.group(parts, EMBLEM)


def dock_socket(u, colour, paints):
    """The bed that a lane's foot sits in; it shows whole only where the lane is missing."""
    parts = [shapes.plate((0, 0.16, -0.25), (1.4, 0.92, 0.5), 0.2, kit.lacquer("3C5480"), 0.06),
             shapes.box((0, -0.3, -0.2), (0.62, 0.03, 0.15), paints.ink, 0.012),
             shapes.box((0, -0.31, -0.19), (0.52, 0.03, 0.07), studio.lamp(kit.LANE_LIGHTS[colour], 1.1), 0.012),
             shapes.plate((0, 0.2, 0), (1.16, 0.62, 0.012), 0.12, paints.ink, 0.004),
             shapes.box((0, -0.2, 0), (1.04, 0.1, 0.012), kit.hazard_paint(0.1), 0.004)]
    for side in BOTH:
        parts += [shapes.box((side * 0.44, 0.2, 0.01), (0.09, 0.44, 0.05), paints.steel, 0.02),
                  shapes.cylinder((side * 0.14, 0.2, 0.01), 0.07, 0.04, paints.slate, 0.015)]
    shapes.group(parts, studio.view_point(u, DOCK_V, CREST - 0.04))


def main():
    paints = kit.begin()
    outline = Outline()
    wall = rim(outline, paints)
    slope(outline, paints)
    floor(outline)
    for u, colour in zip(DOCKS_U, kit.LANE_COLOURS):
        dock_socket(u, colour, paints)
    kit.ground(HALL_FLOOR, paints)
    studio.point_light(EMBLEM + Vector((0.4, -0.3, 3.6)), "FFEBD0", 330, radius=1)
    kit.frame(VIEW_CENTRE, VIEW_SIZE, PIXELS)

    shell = kit.photograph(160, glow=16)
    front = kit.coverage(wall) * pictures.smooth_step(np.indices(PIXELS[::-1])[0], *FRONT_WALL_ROWS)
    pictures.save_sprite(pictures.with_shadow(shell, (0, 20), 18, 0.75), f"{FOLDER}/QXR_SortingPlatform_BackShell_v9",
                         mipmaps=True)
    pictures.save_sprite(np.dstack([shell[..., :3], front]), f"{FOLDER}/QXR_SortingPlatform_FrontRim_v9", mipmaps=True)


main()
