"""The 2D prototype's atlases: every pose in the four colours, and its shadow."""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

import bag_poses
import bags
from lib import pictures, shapes, studio

COLUMNS = 4
LYING_FOOT = 0.09375  # the share of a cell that is left under a lying bag
PRIMER = 0.5  # linear grey
EDGE_WIDTH = 0.02  # of a cell
EDGE_SHADE = 0.42  # the light that is left on the outline
SHADOW_SHIFT = (-0.015, -0.07)  # down and right, of a cell: against the game's own offset, so that it rings the bag
SHADOW_BLUR = 0.026  # of a cell


@dataclass(frozen=True)
class Atlas:
    poses: dict
    cell: int  # pixels
    samples: int
    foot: float  # None centres the bags in their cells
    bodies: str
    shadows: str


ATLASES = [
    Atlas(bag_poses.BASE_POSES, 256, 48, None, "ProductionArt/V10/Luggage/QXR_LuggageAtlas_{}_v10",
          "ProductionArt/V11/Luggage/QXR_LuggageBaseShadowAtlas_Common_v11"),
    Atlas(bag_poses.LYING_POSES, 512, 24, LYING_FOOT, "ProductionArt/V11/Luggage/QXR_LuggagePoseAtlas_{}_v11",
          "ProductionArt/V11/Luggage/QXR_LuggagePoseShadowAtlas_Common_v11"),
]


def unseen_floor(bag):
    """Darkens the bag's lower sides, which is what parts it from the bags it lies on."""
    lowest = min(vertex.co.z for vertex in bag.data.vertices)
    shapes.box((0, 0, lowest - 0.05), (6, 6, 0.1), studio.material("182238", 1), radius=0).visible_camera = False


def edged(cell):
    """Shades the bag toward its outline, so that two of one colour do not run together in a heap."""
    inside = pictures.smooth_step(ndimage.gaussian_filter(cell[..., 3], EDGE_WIDTH * len(cell)), 0.4, 1)
    light = pictures.to_linear(cell[..., :3]) * (EDGE_SHADE + (1 - EDGE_SHADE) * inside[..., None])
    return np.dstack([pictures.to_srgb(light), cell[..., 3]])


def photograph(pose, atlas):
    """The cell with a black shell and with a primed one: any colour follows from the two."""
    studio.new_scene()
    studio.hall_lights()
    bag = bag_poses.posed(pose, "Blue")
    unseen_floor(bag)
    rise = 0 if atlas.foot is None else 0.5 - atlas.foot - pose.box[1] / 2
    studio.camera(studio.view_point(0, rise), (1, 1), (atlas.cell, atlas.cell))
    shots = []
    for level in (0, PRIMER):
        bag_poses.repaint(bag, (level,) * 3)
        shots.append(edged(studio.render(atlas.samples)))
    return shots


def painted(black, primed, colour):
    gloss, both = (pictures.to_linear(shot[..., :3]) for shot in (black, primed))
    light = gloss + np.maximum(both - gloss, 0) * np.array(studio.linear(colour)[:3]) / PRIMER
    return pictures.degrain(np.dstack([pictures.to_srgb(light), primed[..., 3]]))


def shadow(cell):
    """White, since the game colours it."""
    cover = cell[..., 3]
    moved = ndimage.shift(cover, np.multiply(SHADOW_SHIFT, len(cover)), order=1)
    blur = SHADOW_BLUR * len(cover)
    return pictures.flat("FFFFFF", ndimage.gaussian_filter(moved, blur) * pictures.edge_fade(cover.shape, 2 * blur))


def sheet(cells):
    return np.vstack([np.hstack(cells[start:start + COLUMNS]) for start in range(0, len(cells), COLUMNS)])


def make(atlas):
    black, primed = zip(*(photograph(pose, atlas) for pose in atlas.poses.values()))
    for name, colour in bags.SHELL_COLOURS.items():
        pictures.save_sprite(painted(sheet(black), sheet(primed), colour), atlas.bodies.format(name), mipmaps=True)
    pictures.save_sprite(sheet([shadow(cell) for cell in primed]), atlas.shadows)


for each in ATLASES:
    make(each)
