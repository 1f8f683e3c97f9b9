"""What the terminal's two rooms share: the polished floor, plants and lamps, and how a room is rendered."""

import math
import random

from lib import shapes, studio
from lib.launch import script_arguments
from night_film import expose, switch_lamps_off
from themes import scratch

LAMPLIGHT = "FFD691"
WARM_LIGHT = "FFC480"
SLATE_TONES = ("31456C", "354A73", "2E4166")
JOINT = 0.014  # of a tile's side


def tiled_floor(tile, reach, wall_distance, roughness):
    """Slate tiles from the wall toward the viewer; `reach` counts them (to either side, toward the viewer)."""
    slates = [studio.material(tone, roughness, coat=0.5) for tone in SLATE_TONES]
    pick = random.Random(3).choice
    side = tile * (1 - JOINT)
    for column in range(-reach[0], reach[0] + 1):
        for row in range(reach[1]):
            shapes.box((column * tile, wall_distance - (row + 0.5) * tile, -0.05), (side, side, 0.1), pick(slates), tile * 0.004)
    depth = reach[1] * tile
    shapes.box((0, wall_distance - depth / 2, -0.054), ((2 * reach[0] + 1) * tile, depth, 0.1), studio.material("1C263C", 0.6), 0)


def leaf(length, arch, surface):
    """Rises from the origin and arches over toward +x by `arch` radians, folded along its midrib."""
    steps, stalk = 16, 0.28
    x = z = 0
    points = []
    for step in range(steps + 1):
        t = step / steps
        lean = 0.1 + arch * t ** 1.3
        blade = max(0, (t - stalk) / (1 - stalk))
        half = length * (0.008 + 0.125 * math.sin(math.pi * blade ** 0.85))
        edge_x, edge_z = x - 0.3 * half * math.cos(lean), z + 0.3 * half * math.sin(lean)
        points += [(edge_x, -half, edge_z), (x, 0, z), (edge_x, half, edge_z)]
        x, z = x + length / steps * math.sin(lean), z + length / steps * math.cos(lean)
    return shapes.solid(points, [(i, i + 1, i + 4, i + 3) for i in range(3 * steps) if i % 3 != 2], surface)


def potted_plant(position, scale, seed, leaves=23):
    greens = [studio.material(tone, 0.38) for tone in ("2C8A6A", "45A470", "23766A")]
    pot = [(0.11, 0), (0.15, 0.03), (0.185, 0.15), (0.195, 0.3), (0.19, 0.325), (0.17, 0.325), (0.165, 0.28)]
    parts = [shapes.lathe(pot, studio.material("C4CCDC", 0.35)), shapes.cylinder((0, 0, 0.29), 0.166, 0.01, studio.material("141826"))]
    chance = random.Random(seed)
    for i in range(leaves):
        age = i / leaves
        blade = leaf(chance.uniform(0.85, 1.05) * (0.72 - 0.26 * age), 0.5 + 1.5 * age, chance.choice(greens))
        parts.append(shapes.placed(blade, (0, 0, 0.28), (0, 14 * age, 137.5 * i + 40 * seed)))
    shapes.group(parts, position, scale=scale)


def brass():
    return studio.material("D8A860", 0.35, 0.7)


def render_room(room, build, hang_view):
    """Renders the layers named on the command line: "lamps", or a theme for the light that its view sheds.

    Light adds up, so the slow layer of the room's own lamps serves all themes.
    """
    for layer in script_arguments():
        scene = studio.new_scene()
        build()
        if layer != "lamps":
            switch_lamps_off()
            hang_view(scratch.fetch(f"view-{layer}"))
            scene.render.resolution_percentage = 50
        scratch.keep(f"{room}-{layer}", expose(samples=112 if layer == "lamps" else 40))
