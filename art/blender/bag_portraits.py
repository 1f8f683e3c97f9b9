"""The pictures of bags that the counter, the statistics and the tour show."""

import math

import numpy as np
from scipy import ndimage

import bags
from lib import pictures, shapes, studio

PIXELS = (512, 512)
PITCH = math.radians(20)
HIGHLIGHT = "A6F5DA"
# Model, colour, position and turn about the vertical.
CLUSTER = [("SuitcaseClassic", "Blue", (-0.2, 0.2, 0.385), 20), ("SuitcaseWide", "Yellow", (0.27, 0.12, 0.3), -22),
           ("TravelBackpack_v1", "Green", (-0.33, -0.24, 0.25), 196),
           ("TravelDuffel_v1", "Purple", (0.22, -0.3, 0.16), -14)]


def portrait(target, view_width):
    studio.hall_lights()
    studio.sun((0.2, 1, -0.25), "FFF3E0", 1.2, 40)
    studio.camera(target, (view_width, view_width), PIXELS, PITCH)
    return pictures.degrain(studio.render())


def cluster():
    studio.new_scene()
    for name, colour, position, turn in CLUSTER:
        shapes.placed(bags.build_bag(name, colour), position, (0, 0, turn))
    return pictures.with_shadow(portrait((0.02, 0, 0.33), 1.24), (0, 10), 8, 0.5)


def highlighted(picture, line=7, haze=13):
    """The picture inside a glowing contour, like a bag that is free to take."""
    distance = ndimage.distance_transform_edt(picture[..., 3] < 0.5)
    contour = ndimage.gaussian_filter(np.clip(line - distance, 0, 1), 0.8)
    glow = 0.8 * ndimage.gaussian_filter(contour, haze) * pictures.edge_fade(contour.shape, haze)
    return pictures.over(picture, pictures.flat(HIGHLIGHT, np.maximum(contour, glow)))


def example_suitcase():
    studio.new_scene()
    shapes.placed(bags.build_bag("SuitcaseClassic"), (0, 0, 0), (0, 9, -26))
    return highlighted(portrait((0, 0, -0.01), 1))


pictures.save_sprite(cluster(), "UI03/LuggageCluster", mipmaps=True)
pictures.save_sprite(example_suitcase(), "Tour09/HighlightedSuitcase", mipmaps=True)
