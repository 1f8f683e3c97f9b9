"""The four bags, as low-polygon models.

They are drawn in the axes and units of their colliders: x across, y up the bag, z through it.
"""

import math
from dataclasses import dataclass

import bpy
from mathutils import Matrix, Vector

from lib import shapes, studio

# The game's axes are left-handed with y up; this shows a bag in Blender as the game shows it.
GAME_TO_BLENDER = Matrix(((1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))
# The exporter turns z up into y up and the game's loader mirrors x; a half turn makes the round trip exact.
BLENDER_TO_EXPORT = Matrix.Rotation(math.pi, 4, "Z")
SHELL_COLOURS = {"Blue": "1F6FE0", "Green": "5CB812", "Yellow": "F5A312", "Purple": "9A22D0"}
INSET_SHADE = 0.72  # of the shell's linear colour
BOTH = (-1, 1)


@dataclass
class Slots:
    """A bag's materials. The game replaces them, choosing by the words in their names."""
    shell: object
    inset: object
    rubber: object
    metal: object
    tag: object


def make_slots(colour, soft):
    name, roughness = ("ShellFabric", 0.8) if soft else ("Shell", 0.36)
    inset = studio.material(colour, roughness, name=f"{name}Inset")
    base = inset.node_tree.nodes["Principled BSDF"].inputs["Base Color"]
    base.default_value = (*(channel * INSET_SHADE for channel in base.default_value[:3]), 1)
    return Slots(studio.material(colour, roughness, name=name), inset, studio.material("1A2029", 0.7, name="Rubber"),
                 studio.material("B4BFCD", 0.35, 0.7, name="Metal"), studio.material("E6E6D6", 0.7, name="Tag"))


def ring(width, height, radius, z, steps):
    return [(x, y, z) for x, y in shapes.rounded_rectangle(width, height, radius, steps)]


def pad(centre, size, corner, surface, facing=1, steps=1, turn=0):
    """A low boss with sloping sides and no underside, standing on a face that looks along `facing` z."""
    width, height, rise = size
    slope = min(rise * 0.8, corner * 0.6)
    rings = [ring(width, height, corner, 0, steps),
             ring(width - 2 * slope, height - 2 * slope, corner - slope, rise * facing, steps)]
    return shapes.placed(dome(rings, surface), centre, (0, 0, turn))


def rib(centre, size, surface, facing):
    """A moulded ridge with a round back, which catches the light along its length."""
    width, height, rise = size
    girth = min(width, height)
    rings = [ring(width - girth * shrink, height - girth * shrink, girth * (1 - shrink) * 0.49, rise * z * facing, 2)
             for shrink, z in ((0, 0), (0.62, 1))]
    return shapes.placed(dome(rings, surface), centre)


def dome(rings, surface):
    """A loft that is closed at its last ring only: the first lies hidden in the bag."""
    shape = shapes.loft(rings, surface)
    shape["hidden_face"] = len(shape.data.polygons) - 2
    return shape


def strip(width, thickness):
    """The section of a strap."""
    return [(x * thickness / 2, y * width / 2) for x, y in ((1, 1), (-1, 1), (-1, -1), (1, -1))]


def block(centre, size, surface):
    return shapes.box(centre, size, surface, radius=0)


def name_tag(centre, facing, turn, slots):
    """A luggage label on its loop."""
    down = Vector((math.sin(math.radians(turn)), -math.cos(math.radians(turn)), 0))
    lift = Vector((0, 0, 0.005 * facing))
    return [pad(centre, (0.062, 0.098, 0.007), 0.014, slots.tag, facing, turn=turn),
            pad(Vector(centre) - down * 0.052 + lift, (0.014, 0.05, 0.004), 0.005, slots.rubber, facing, turn=turn)]


# Suitcases

CASE_CORNER = 0.085
CASE_EDGE = 0.056
ZIP_HALF_WIDTH = 0.011


def case_profile(depth):
    """(inset from the outline, z) from the zip to the face."""
    shoulder = depth / 2 - CASE_EDGE
    arc = [(CASE_EDGE * (1 - math.cos(angle)), shoulder + CASE_EDGE * math.sin(angle))
           for angle in map(math.radians, (0, 30, 60, 90))]
    return [(0, ZIP_HALF_WIDTH), *arc]


def case_shell(width, height, depth, slots):
    half = case_profile(depth)
    profile = [(inset, -z) for inset, z in reversed(half)] + half
    shell = shapes.loft([ring(width - 2 * inset, height - 2 * inset, CASE_CORNER - inset, z, 4)
                         for inset, z in profile], slots.shell)
    paint(shell, slots.rubber, lambda centre: abs(centre.z) < ZIP_HALF_WIDTH)
    return shell


def paint(shape, surface, where):
    """Gives `surface` to the faces whose centres satisfy `where`."""
    shape.data.materials.append(surface)
    for face in shape.data.polygons:
        if where(face.center):
            face.material_index = len(shape.data.materials) - 1


def wheel(x, y, z, slots):
    tyre = shapes.lathe([(0.016, -0.026), (0.031, -0.018), (0.031, 0.018), (0.016, 0.026)], slots.rubber, sides=9)
    paint(tyre, slots.metal, lambda centre: abs(centre.z) > 0.025)
    return [shapes.placed(tyre, (x, y - 0.026, z)), block((x, y + 0.002, z), (0.046, 0.034, 0.04), slots.rubber)]


def carry_handle(place, slots):
    """`place` maps (along the edge, out from it) to a point."""
    arch = [(-0.066, -0.004), (-0.062, 0.024), (-0.046, 0.035), (0.046, 0.035), (0.062, 0.024), (0.066, -0.004)]
    return shapes.sweep([place(*point) for point in arch], strip(0.03, 0.018), slots.rubber, capped=False)


def case_fittings(width, height, depth, slots):
    parts = [carry_handle(lambda along, out: (along, height / 2 + out, 0), slots),
             carry_handle(lambda along, out: (width / 2 + out, along, 0), slots)]
    for side in BOTH:
        parts.append(block((side * 0.065, height / 2 + 0.003, 0), (0.034, 0.016, 0.042), slots.metal))
        parts.append(block((-width / 2, side * 0.03 + 0.08, 0), (0.012, 0.044, 0.018), slots.metal))
        for facing in BOTH:
            parts += wheel(side * 0.35 * width, -height / 2, facing * 0.3 * depth, slots)
    return parts


def classic_suitcase(slots):
    """An upright cabin case with moulded ribs."""
    width, height, depth = 0.476, 0.656, 0.274
    parts = [case_shell(width, height, depth, slots), *case_fittings(width, height, depth, slots)]
    for facing in BOTH:
        face = facing * depth / 2
        parts.append(pad((0, -0.04, face), (0.368, 0.474, 0.002), 0.04, slots.inset, facing, steps=3))
        parts += [rib((i * 0.084, -0.04, face), (0.062, 0.44, 0.018), slots.shell, facing)
                  for i in (-1.5, -0.5, 0.5, 1.5)]
        parts.append(pad((0, 0.234, face), (0.135, 0.05, 0.005), 0.02, slots.rubber, facing, steps=2))
        parts.append(pad((0, 0.234, face), (0.11, 0.03, 0.011), 0.012, slots.metal, facing))
    return parts + name_tag((0.145, 0.185, -depth / 2 - 0.015), -1, 22, slots)


def wide_suitcase(slots):
    """A strapped trunk with metal corners."""
    width, height, depth = 0.586, 0.486, 0.294
    shell = case_shell(width, height, depth, slots)
    paint(shell, slots.metal, lambda centre: abs(centre.x) > width / 2 - CASE_CORNER
          and abs(centre.y) > height / 2 - CASE_CORNER and abs(centre.z) > depth / 2 - CASE_EDGE)
    parts = [shell, *case_fittings(width, height, depth, slots)]
    for side in BOTH:
        parts.append(trunk_strap(side * 0.15, height, depth, slots))
    for facing in BOTH:
        face = facing * depth / 2
        parts.append(pad((0, 0, face), (0.3, 0.372, 0.002), 0.01, slots.inset, facing))
        parts += [rib((0, i * 0.088, face), (0.236, 0.064, 0.017), slots.shell, facing)
                  for i in (-1.5, -0.5, 0.5, 1.5)]
        parts += [pad((side * 0.15, 0.07, face + facing * 0.004), (0.062, 0.056, 0.01), 0.012, slots.tag, facing)
                  for side in BOTH]
        parts += [pad((side * 0.15, 0.07, face + facing * 0.012), (0.03, 0.022, 0.004), 0.005, slots.rubber, facing)
                  for side in BOTH]
    return parts


def trunk_strap(x, height, depth, slots):
    loop = shapes.rounded_rectangle(height + 0.011, depth + 0.011, CASE_EDGE + 0.005, 3)
    return shapes.loft([[(x + side * 0.017, y, z) for y, z in loop] for side in BOTH], slots.rubber, capped=False)


# Soft bags

def squircle(sides, power):
    """Points of a unit curve between a circle (power 2) and a square."""
    return [tuple(math.copysign(abs(c) ** (2 / power), c) for c in point) for point in shapes.circle(1, sides)]


def pocket(centre, size, surface, facing=1, sides=16):
    """A stuffed pocket on a face that looks along `facing` z."""
    swell = [(1, 0), (0.99, 0.55), (0.86, 0.86), (0.5, 1)]
    rings = [[(x * scale * size[0] / 2, y * scale * size[1] / 2, rise * size[2] * facing)
              for x, y in squircle(sides, 4)] for scale, rise in swell]
    return shapes.placed(dome(rings, surface), centre)


def cord(path, radius, surface, side=(0, 0, 1)):
    return shapes.sweep(path, shapes.circle(radius, 3), surface, side, capped=False)


# (y, z) of half of the duffel's section, from the bottom's middle to the zip.
DUFFEL_SECTION = [(-0.158, 0.06), (-0.153, 0.108), (-0.134, 0.138), (-0.1, 0.155), (-0.045, 0.16), (0.02, 0.156),
                  (0.075, 0.141), (0.118, 0.114), (0.148, 0.075), (0.162, 0.028)]
# (x, girth) from the middle to one end: the webbing pinches the stuffing.
DUFFEL_GIRTHS = [(0.06, 1), (0.145, 0.955), (0.2, 0.985), (0.258, 0.94), (0.287, 0.76), (0.302, 0.4)]
DUFFEL_HANDLE = [(0.145, 0.085, 0.132), (0.14, 0.154, 0.108), (0.123, 0.189, 0.077), (0.097, 0.209, 0.062),
                 (0.06, 0.216, 0.056)]


def duffel_ring(x, girth):
    section = DUFFEL_SECTION + [(y, -z) for y, z in reversed(DUFFEL_SECTION)]
    lean = max(0, abs(x) - 0.15) * math.copysign(1, x)  # the ends lean in toward the top
    return [(x - lean * 2 * max(0, y * girth + 0.03), y * girth, z * girth) for y, z in section]


def duffel(slots):
    girths = [(-x, girth) for x, girth in reversed(DUFFEL_GIRTHS)] + DUFFEL_GIRTHS
    body = shapes.loft([duffel_ring(x, girth) for x, girth in girths], slots.shell)
    paint(body, slots.inset, lambda centre: centre.y < -0.143)
    crown = [(x * 0.88, DUFFEL_SECTION[-1][0] * girth + 0.001, 0) for x, girth in girths[2:-2]]
    parts = [body, shapes.sweep(crown, strip(0.034, 0.006), slots.rubber, capped=False),
             cord([(x, y + 0.003, z) for x, y, z in crown], 0.007, slots.metal),
             block((0.07, 0.17, 0.018), (0.02, 0.008, 0.05), slots.tag)]
    for side in BOTH:
        seam = duffel_ring(side * 0.258, 0.955)
        parts.append(cord(seam + seam[:1], 0.008, slots.tag, side=(1, 0, 0)))
        parts.append(shapes.loft([duffel_ring(side * x, 0.995) for x in (0.131, 0.159)], slots.rubber, capped=False))
        parts += duffel_side(side, slots)
    return parts


def duffel_side(facing, slots):
    arch = [(-x, y, z * facing) for x, y, z in DUFFEL_HANDLE]
    arch += [(-x, y, z) for x, y, z in reversed(arch)]
    return [shapes.sweep(arch, strip(0.012, 0.026), slots.rubber, capped=False),
            block((0, 0.216, facing * 0.056), (0.12, 0.032, 0.024), slots.inset),
            pocket((0, -0.035, facing * 0.143), (0.21, 0.15, 0.03), slots.inset, facing),
            block((0, 0.005, facing * 0.168), (0.15, 0.012, 0.01), slots.metal)]


# (y, half width, half depth) from the bottom up.
BACKPACK_GIRTHS = [(-0.249, 0.12, 0.06), (-0.238, 0.168, 0.098), (-0.195, 0.192, 0.119), (-0.15, 0.198, 0.125),
                   (-0.03, 0.2, 0.128), (0.09, 0.194, 0.125), (0.17, 0.175, 0.115), (0.222, 0.14, 0.096),
                   (0.25, 0.09, 0.066), (0.259, 0.04, 0.03)]
BACKPACK_STRAP = [(0.08, 0.2, -0.085), (0.105, 0.145, -0.139), (0.114, 0.03, -0.158), (0.099, -0.13, -0.147),
                  (0.079, -0.21, -0.1)]
BACKPACK_LOOP = [(-0.07, 0.225, 0), (-0.066, 0.277, 0), (-0.044, 0.294, 0), (0.044, 0.294, 0), (0.066, 0.277, 0),
                 (0.07, 0.225, 0)]


def backpack(slots):
    body = shapes.loft([[(x * width, y, z * depth) for x, z in squircle(28, 3.2)]
                        for y, width, depth in BACKPACK_GIRTHS], slots.shell)
    paint(body, slots.inset, lambda centre: centre.y < -0.195)
    welt = [(x * 0.193, -0.195, z * 0.12) for x, z in squircle(28, 3.2)]
    zip_side = [(width * 0.93, y, depth * 0.66) for y, width, depth in BACKPACK_GIRTHS[3:-1]]
    parts = [body, cord(zip_side + [(-x, y, z) for x, y, z in reversed(zip_side)], 0.011, slots.tag),
             cord(welt + welt[:1], 0.009, slots.rubber, side=(0, 1, 0)),
             shapes.sweep(BACKPACK_LOOP, strip(0.024, 0.014), slots.rubber, capped=False),
             pocket((0, -0.066, 0.105), (0.315, 0.255, 0.085), slots.inset, sides=28),
             cord([(-0.13, -0.005, 0.178), (-0.07, -0.005, 0.19), (0.07, -0.005, 0.19), (0.13, -0.005, 0.178)],
                  0.011, slots.rubber),
             pad((0.075, -0.032, 0.19), (0.022, 0.06, 0.01), 0.009, slots.metal, turn=10),
             pad((0, 0.135, 0.116), (0.066, 0.066, 0.014), 0.012, slots.tag, turn=45)]
    for side in BOTH:
        parts.append(shapes.sweep([(side * x, y, z) for x, y, z in BACKPACK_STRAP], strip(0.052, 0.018),
                                  slots.rubber, side=(1, 0, 0), capped=False))
        parts.append(block((side * 0.105, -0.08, -0.158), (0.058, 0.026, 0.016), slots.metal))
        parts.append(block((side * 0.01, 0.135, 0.129), (0.007, 0.03, 0.005), slots.rubber))
        gusset = pocket((0, 0, 0), (0.125, 0.16, 0.03), slots.inset, side, sides=12)
        parts.append(shapes.placed(gusset, (side * 0.185, -0.085, 0), (0, 90, 0)))
    return parts


# Name: (builder, whether it is soft). A builder's first part is the bag's body.
MODELS = {"SuitcaseClassic": (classic_suitcase, False), "SuitcaseWide": (wide_suitcase, False),
          "TravelDuffel_v1": (duffel, True), "TravelBackpack_v1": (backpack, True)}


def build_bag(name, colour="Blue"):
    """One object, standing upright about the origin with the game's +z pointing away from the viewer."""
    return merged(name, bag_parts(name, colour))


def bag_parts(name, colour):
    builder, soft = MODELS[name]
    return builder(make_slots(SHELL_COLOURS[colour], soft))


def merged(name, parts):
    """Replaces parts drawn in the game's axes by one smooth object in Blender's."""
    vertices, faces, surfaces = [], [], []
    for part in parts:
        shown = [face for face in part.data.polygons if face.index != part.get("hidden_face")]
        faces += [[len(vertices) + index for index in reversed(face.vertices)] for face in shown]
        surfaces += [part.data.materials[face.material_index] for face in shown]
        vertices += [GAME_TO_BLENDER @ part.matrix_basis @ vertex.co for vertex in part.data.vertices]
        bpy.data.objects.remove(part)
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(vertices, [], faces)
    slots = list(dict.fromkeys(surfaces))
    for surface in slots:
        mesh.materials.append(surface)
    for face, surface in zip(mesh.polygons, surfaces):
        face.material_index = slots.index(surface)
        face.use_smooth = True
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.pi
    bag = studio.link(name, mesh)
    bag.modifiers.new("Flat faces stay flat", "WEIGHTED_NORMAL")
    return bag
