"""Tips bags into the sorting platform's basin and lets them come to rest."""

import math
import random

import bpy
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

import bag_poses
import bags
from bag_poses import BACKPACK, CASE, DUFFEL, TRUNK, turn
from lib import shapes, studio

SEED = 3
CENTRE = studio.view_point(0, -4.95)
RADII = (3.65, 3.95)
SCALES = {CASE: 2.4, TRUNK: 2.4, DUFFEL: 2.75, BACKPACK: 2.8}
NEIGHBOURHOOD = 1.3  # units on the screen
MODELS = (CASE, TRUNK, CASE, DUFFEL, CASE, TRUNK, BACKPACK)
# Rings of bags in the order they fall: how many, how far out (a share of the basin), and from what height.
RINGS = [(13, 0.77, 0.9), (6, 0.38, 0.9), (1, 0, 0.9), (10, 0.64, 2.6), (3, 0.22, 2.6), (5, 0.4, 4.4)]
WALL_PIECES = 28
SETTLING_FRAMES = 160
TOWARD_VIEWER = bag_poses.VIEW @ Vector((0, 0, 1))


def basin_point(angle, reach, height):
    return CENTRE + Vector((RADII[0] * reach * math.cos(angle), RADII[1] * reach * math.sin(angle), height))


def make_body(thing, kind):
    bpy.context.view_layer.objects.active = thing
    bpy.ops.rigidbody.object_add(type=kind)
    body = thing.rigid_body
    body.friction, body.linear_damping, body.angular_damping = 0.9, 0.5, 0.8
    body.use_margin, body.collision_margin = True, 0.002


def basin():
    surface = studio.material("000000")
    parts = [shapes.box(CENTRE - Vector((0, 0, 1)), (12, 12, 2), surface, radius=0)]
    for piece in range(WALL_PIECES):
        angle = math.tau * piece / WALL_PIECES
        parts.append(shapes.box(basin_point(angle, 1.14, 4), (1, 1.4, 8), surface, 0, (0, 0, math.degrees(angle))))
    for part in parts:
        make_body(part, "PASSIVE")
    return parts


def falling_bag(model, position, chance):
    bag = bag_poses.facing_viewer(model, "Blue")
    stretch = [SCALES[model] * chance.uniform(0.94, 1.08) for _ in range(3)]
    bag.data.transform(Matrix.Diagonal((*stretch, 1)))
    lean = (0 if model == DUFFEL else 90) + chance.uniform(-18, 12)
    bag.matrix_world = Matrix.Translation(position) @ turn(chance.uniform(-100, 100), "Z") @ turn(-lean, "X")
    make_body(bag, "ACTIVE")
    return bag


def drop_points(chance):
    for count, reach, height in RINGS:
        start = chance.uniform(0, math.tau)
        yield from (basin_point(start + math.tau * i / count, reach, height + i % 2 * 0.7) for i in range(count))


def pour():
    """The bags at rest, highest first."""
    chance = random.Random(SEED)
    bpy.ops.rigidbody.world_add()
    walls = basin()
    heap = [falling_bag(MODELS[i % len(MODELS)], point, chance) for i, point in enumerate(drop_points(chance))]
    for frame in range(1, SETTLING_FRAMES):
        bpy.context.scene.frame_set(frame)
    resting = [bag.matrix_world.copy() for bag in heap]
    bpy.ops.rigidbody.world_remove()
    for bag, place in zip(heap, resting):
        bag.matrix_world = place
    for wall in walls:
        bpy.data.objects.remove(wall)
    return sorted(heap, key=lambda bag: -bag.location.z)


def scatter_colours(heap, stock, painted):
    """Paints the bags from a stock of colours, keeping equal ones apart, and yields each bag's colour.

    `painted` holds the (colour, point on the screen) of bags that will lie on top.
    """
    stock, painted = list(stock), list(painted)
    for bag in heap:
        point = (bag.location @ bag_poses.VIEW).xy

        def crowding(colour):
            return sum(math.exp(-((point - other).length / NEIGHBOURHOOD) ** 2)
                       for used, other in painted if used == colour)
        colour = min(stock, key=crowding)
        stock.remove(colour)
        painted.append((colour, point))
        bag_poses.repaint(bag, studio.linear(bags.SHELL_COLOURS[colour])[:3])
        yield colour


def surface_of(bag):
    return BVHTree.FromPolygons([bag.matrix_world @ vertex.co for vertex in bag.data.vertices],
                                [face.vertices for face in bag.data.polygons])


def lay_on(heap, bag, u, v):
    """Lowers the bag along the camera's line of sight through (u, v) until it touches the heap."""
    below = [surface_of(other) for other in heap]
    for step in range(250, 0, -1):
        bag.matrix_world = Matrix.Translation(studio.view_point(u, v, step * 0.02))
        if any(map(surface_of(bag).overlap, below)):
            return
