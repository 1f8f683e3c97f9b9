"""The open toolbox and the cone that stand in for the broken lane."""

import kit
from kit import BOTH
from lib import pictures, shapes, studio

PIXELS = (480, 380)
VIEW_SIZE = (1.92, 1.52)
WIDTH, DEPTH, HEIGHT = 1.08, 0.56, 0.36
WALL = 0.05


def tray(height, outside, inside):
    """An open box standing on the origin."""
    def ring(inset, z):
        return [(x, y, z) for x, y in shapes.rounded_rectangle(WIDTH - 2 * inset, DEPTH - 2 * inset, 0.11 - inset)]

    walls = shapes.loft([ring(0, 0), ring(0, height), ring(WALL, height), ring(WALL, 0.03)], outside)
    lining = shapes.plate((0, 0, height * 0.55), (WIDTH - WALL, DEPTH - WALL, 0.02), 0.08, inside, 0)
    return [shapes.rounded(walls, 0.02), lining]


def open_case(paints):
    lid = tray(0.1, paints.yellow, kit.matt("1C2A48"))
    lid.append(shapes.group(kit.wrench(studio.material("C9D5E4", 0.3, metallic=0.3)), (0, 0, 0.065), (0, 0, -76), 0.72))
    parts = [*tray(HEIGHT, paints.yellow, paints.rubber), shapes.group(lid, (0, 0.42, 0.55), (58, 0, 0)),
             shapes.group(kit.screwdriver(paints.red, paints), (-0.16, 0.06, 0.33), (-14, 0, -68)),
             shapes.group(kit.screwdriver(kit.lacquer("3E8FF2"), paints), (-0.18, -0.11, 0.29), (-8, 0, -97)),
             shapes.cylinder((0.3, -0.02, 0.26), 0.15, 0.11, paints.ivory, 0.025),
             shapes.cylinder((0.3, -0.02, 0.27), 0.08, 0.1, paints.ink, 0.005),
             shapes.tube(shapes.eased([(x, y - DEPTH / 2, z) for x, y, z in
                                       ((-0.16, 0, 0.22), (-0.16, -0.07, 0.14), (0.16, -0.07, 0.14), (0.16, 0, 0.22))]),
                         0.024, paints.rubber)]
    return parts + [shapes.box((side * 0.33, -DEPTH / 2, 0.26), (0.11, 0.045, 0.17), paints.steel) for side in BOTH]


def cone(paints):
    orange = kit.lacquer("F26B2B")
    bands = [(0.04, 0.24, orange), (0.24, 0.38, paints.ivory), (0.38, 0.58, orange)]
    parts = [shapes.lathe([(0.17 - 0.225 * z, z) for z in (bottom, top)], paint) for bottom, top, paint in bands]
    return parts + [shapes.ball((0, 0, 0.575), 0.04, orange),
                    shapes.plate((0, 0, 0.025), (0.4, 0.4, 0.05), 0.07, orange, 0.02)]


def main():
    paints = kit.begin()
    shapes.group(open_case(paints), (-0.17, 0, 0), (0, 0, 10))
    shapes.group(cone(paints), (0.64, -0.1, 0), (0, 0, -20))
    kit.ground(0, paints)
    kit.frame((0, 0.3), VIEW_SIZE, PIXELS)
    pictures.save_sprite(pictures.with_shadow(kit.photograph(), (-6, 9), 9, 0.7),
                         "ProductionArt/V9/Machine/Service/QXR_YellowServicePoint_OpenCase_v9", mipmaps=True)


main()
