"""The long step that the four receivers stand on, with its top at height 0."""

import kit
import lane_parts
from kit import BOTH
from lib import pictures, shapes, studio

PIXELS = (1728, 224)
VIEW_SIZE = (8.64, 1.12)
VIEW_CENTRE = (0, 1.424)
RECEIVERS_U = (-2.8, -0.92, 0.92, 2.8)
RECEIVER_FOOT_V = 1.615
BAYS_U = (-3.85, -1.87, 0, 1.87, 3.85)  # between the lanes
FRONT = studio.view_point(0, 1.33).y
DEPTH = 0.78
HEIGHT = 0.56
LENGTH = 8.5


def body(paints):
    middle = FRONT + DEPTH / 2
    coping = studio.material("6C84A8", 0.34, metallic=0.25, coat=0.5)
    shapes.plate((0, middle, -0.06), (LENGTH, DEPTH, 0.12), 0.2, coping, 0.045)
    shapes.plate((0, middle + 0.02, 0), (LENGTH - 0.2, DEPTH - 0.2, 0.012), 0.12, kit.matt("2B3D5E"), 0.005)
    shapes.plate((0, middle + 0.02, -HEIGHT / 2 - 0.02), (LENGTH - 0.06, DEPTH - 0.04, HEIGHT - 0.04), 0.18,
                 kit.lacquer("3C5480"), 0.02)
    shapes.plate((0, middle, 0.05 - HEIGHT), (LENGTH, DEPTH, 0.1), 0.2, paints.rubber, 0.035)


def bay(u, paints):
    """A lamp in the front and a grille in the top."""
    shapes.box((u, FRONT + 0.03, -0.3), (0.46, 0.04, 0.2), paints.ink, 0.018)
    shapes.box((u, FRONT + 0.01, -0.29), (0.36, 0.04, 0.09), paints.warm_lamp, 0.018)
    for step in BOTH + (0,):
        shapes.plate((u + step * 0.1, FRONT + DEPTH / 2, 0.006), (0.045, 0.34, 0.01), 0.02, paints.ink, 0.003)


def main():
    paints = kit.begin()
    body(paints)
    for u in BAYS_U:
        bay(u, paints)
    for u in RECEIVERS_U:
        foot = studio.view_point(u, RECEIVER_FOOT_V)
        kit.unseen(shapes.box((u + side * lane_parts.POST_X, foot.y + 0.2, 0.3), (lane_parts.POST_WIDTH, 0.56, 0.6),
                              paints.navy) for side in BOTH)
        shapes.box((u, FRONT + 0.17, 0.006), (1.04, 0.14, 0.012), kit.hazard_paint(0.1), 0.004)
    kit.ground(-HEIGHT, paints)
    kit.frame(VIEW_CENTRE, VIEW_SIZE, PIXELS)
    pictures.save_sprite(pictures.with_shadow(kit.photograph(96), (0, 14), 9, 0.8),
                         "ProductionArt/V9/Machine/Platform/QXR_ReceiverServicePlinth_Grounded_v9", mipmaps=True)


main()
