"""The twenty ways a bag lies in the 2D prototype, one for each cell of its atlases."""

import math
from dataclasses import dataclass

from mathutils import Matrix, Vector

import bags
from lib import studio

# From the camera's axes (right, up, toward the viewer) to the scene's.
VIEW = Matrix.Rotation(math.pi / 2 - studio.PITCH, 4, "X")
CASE, TRUNK, DUFFEL, BACKPACK = bags.MODELS


@dataclass(frozen=True)
class Pose:
    """Angles are in degrees, and are applied in this order."""
    model: str
    box: tuple  # the game's hit box, as shares of the cell: the picture fills it
    stretch: tuple = (1, 1, 1)  # of the model's width, thickness and height
    spin: float = 0  # in the plane of its face
    lean: float = 90  # backward: 0 stands, 90 lies face up
    bank: float = 0  # to the right
    yaw: float = 0


# By the game's name for the cell, in the atlas's reading order.
BASE_POSES = {
    "LF01": Pose(CASE, (0.56, 0.8), lean=76, bank=-12),
    "LF03": Pose(CASE, (0.55, 0.89), (0.94, 0.9, 1.1), lean=72, bank=14),
    "LF10": Pose(TRUNK, (0.49, 0.46), (1, 0.9, 0.98), lean=80, bank=-10),
    "LF05": Pose(CASE, (0.46, 0.71), (0.94, 0.9, 1.04), lean=30, yaw=-14),
    "LF02": Pose(TRUNK, (0.63, 0.5), (1.14, 0.9, 0.96), lean=34, yaw=8),
    "LF04": Pose(DUFFEL, (0.77, 0.65), (1.05, 1, 1), lean=12, yaw=26),
    "LF09": Pose(TRUNK, (0.7, 0.64), (1, 0.95, 1), lean=86, bank=-8, yaw=7),
    "LF11": Pose(CASE, (0.74, 0.74), (1.1, 0.95, 1), lean=86, bank=-6, yaw=-32),
    "LF06": Pose(CASE, (0.56, 0.42), spin=-90, lean=84, bank=8),
    "LF12": Pose(DUFFEL, (0.72, 0.53), (1.08, 1, 1), lean=18, yaw=-10),
    "LF07": Pose(CASE, (0.46, 0.76), (0.9, 1, 1.08), lean=40, yaw=10),
    "LF08": Pose(BACKPACK, (0.68, 0.6), (1.06, 1, 1), lean=82, yaw=-58),
}
LYING_POSES = {
    "PPA01": Pose(CASE, (0.88, 0.55), (0.95, 0.85, 1.06), spin=90, lean=94, bank=-8, yaw=3),
    "PPA02": Pose(CASE, (0.79, 0.7), (1, 0.9, 1.04), lean=90, bank=6, yaw=52),
    "PPA03": Pose(CASE, (0.65, 0.88), (1.03, 0.95, 1), lean=72, bank=-14, yaw=4),
    "PPA04": Pose(TRUNK, (0.67, 0.52), (1.1, 0.85, 0.98), lean=98, bank=6, yaw=-6),
    "PPA05": Pose(TRUNK, (0.84, 0.57), (1.24, 0.8, 0.94), lean=94, bank=7, yaw=-3),
    "PPA06": Pose(TRUNK, (0.7, 0.48), (1.24, 0.8, 0.92), lean=20, yaw=6),
    "PPA07": Pose(CASE, (0.92, 0.54), (0.92, 0.85, 1.1), spin=-90, lean=28, yaw=-5),
    "PPA08": Pose(DUFFEL, (0.79, 0.55), (1.12, 1, 1), lean=16, yaw=9),
}


def turn(degrees, axis):
    return Matrix.Rotation(math.radians(degrees), 4, axis)


def facing_viewer(model, colour):
    """An upright bag whose best side, for the backpack its pocket, looks at the viewer."""
    bag = bags.build_bag(model, colour)
    if model == BACKPACK:
        bag.data.transform(turn(180, "Z"))
    return bag


def repaint(bag, linear_colour):
    for surface in bag.data.materials:
        if surface.name.startswith("Shell"):
            shade = bags.INSET_SHADE if "Inset" in surface.name else 1
            base = surface.node_tree.nodes["Principled BSDF"].inputs["Base Color"]
            base.default_value = (*(channel * shade for channel in linear_colour), 1)


def posed(pose, colour):
    """A bag that the camera sees filling the pose's box about the origin, a cell being one unit wide."""
    bag = facing_viewer(pose.model, colour)
    bag.data.transform(VIEW.inverted() @ turn(pose.yaw, "Z") @ turn(pose.bank, "Y") @ turn(-pose.lean, "X")
                       @ turn(pose.spin, "Y") @ Matrix.Diagonal((*pose.stretch, 1)))
    axes = list(zip(*(vertex.co for vertex in bag.data.vertices)))
    low, high = (Vector([extreme(axis) for axis in axes]) for extreme in (min, max))
    across, up = pose.box[0] / (high.x - low.x), pose.box[1] / (high.y - low.y)
    fit = Matrix.Diagonal((across, up, (across + up) / 2, 1)) @ Matrix.Translation(-(low + high) / 2)
    bag.data.transform(VIEW @ fit)
    return bag
