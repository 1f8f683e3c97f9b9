"""Rounded, smoothly shaded shapes. For use inside Blender; each function adds one object and returns it."""

import math

import bmesh
import bpy
from mathutils import Vector

from lib import studio

CREASE_ANGLE = math.radians(50)  # edges sharper than this stay sharp


def solid(vertices, faces, surface):
    mesh = bpy.data.meshes.new("Shape")
    mesh.from_pydata([tuple(vertex) for vertex in vertices], [], faces)
    editor = bmesh.new()
    editor.from_mesh(mesh)
    bmesh.ops.recalc_face_normals(editor, faces=editor.faces)
    editor.to_mesh(mesh)
    editor.free()
    mesh.materials.append(surface)
    mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = CREASE_ANGLE
    return studio.link("Shape", mesh)


def loft(rings, surface, capped=True):
    """A skin over closed rings that all have the same number of points."""
    count = len(rings[0])
    faces = [(start + i, start + (i + 1) % count, start + count + (i + 1) % count, start + count + i)
             for start in range(0, (len(rings) - 1) * count, count) for i in range(count)]
    if capped:
        faces += [tuple(range(count)), tuple(range((len(rings) - 1) * count, len(rings) * count))]
    return solid([point for ring in rings for point in ring], faces, surface)


def rounded(shape, radius, segments=5):
    """Rounds the shape's sharp edges, keeping its flat faces flat."""
    bevel = shape.modifiers.new("Rounding", "BEVEL")
    bevel.width = radius
    bevel.segments = segments
    bevel.harden_normals = True
    return shape


def rounded_rectangle(width, height, radius, steps=8):
    """An outline about the origin, anticlockwise from its right side, with `steps` segments to a corner."""
    corners = [(1, 1), (-1, 1), (-1, -1), (1, -1)]
    return [(x * (width / 2 - radius) + radius * math.cos(angle), y * (height / 2 - radius) + radius * math.sin(angle))
            for quarter, (x, y) in enumerate(corners)
            for angle in ((quarter + step / steps) * math.pi / 2 for step in range(steps + 1))]


def prism(outline, bottom, top, surface, radius=0):
    """An outline of (x, y) points, raised from height `bottom` to `top`."""
    shape = loft([[(x, y, z) for x, y in outline] for z in (bottom, top)], surface)
    return rounded(shape, radius) if radius else shape


def placed(shape, position, turn=(0, 0, 0)):
    """Moves a shape built about the origin; `turn` is in degrees about x, then y, then z."""
    shape.location = position
    shape.rotation_euler = [math.radians(angle) for angle in turn]
    return shape


def box(centre, size, surface, radius=0.02, turn=(0, 0, 0)):
    x, y, z = (length / 2 for length in size)
    return placed(prism([(x, y), (-x, y), (-x, -y), (x, -y)], -z, z, surface, radius), centre, turn)


def plate(centre, size, corner, surface, radius=0.01, turn=(0, 0, 0)):
    """A slab whose corners, seen along its z axis, are rounder than its edges."""
    outline = rounded_rectangle(size[0], size[1], min(corner, 0.499 * min(size[:2])))
    return placed(prism(outline, -size[2] / 2, size[2] / 2, surface, radius), centre, turn)


def circle(radius, sides=32):
    return [(radius * math.cos(i * math.tau / sides), radius * math.sin(i * math.tau / sides)) for i in range(sides)]


def cylinder(centre, radius, length, surface, edge=0, turn=(0, 0, 0)):
    """Along z until it is turned; `edge` rounds its two rims."""
    return placed(prism(circle(radius), -length / 2, length / 2, surface, edge), centre, turn)


def lathe(profile, surface, sides=32):
    """A profile of (radius, z) points, spun about z."""
    return loft([[(x, y, z) for x, y in circle(radius, sides)] for radius, z in profile], surface)


def ball(centre, radius, surface):
    angles = [math.pi * (step + 0.5) / 12 for step in range(12)]
    return placed(lathe([(radius * math.sin(a), radius * math.cos(a)) for a in angles], surface), centre)


def sweep(path, section, surface, side=(0, 0, 1), capped=True):
    """A section of (across, aside) points drawn along a path; "aside" stays as near to `side` as it can."""
    path = [Vector(point) for point in path]
    rings = []
    for i, point in enumerate(path):
        ahead = (path[min(i + 1, len(path) - 1)] - point).normalized() + (point - path[max(i - 1, 0)]).normalized()
        across = Vector(side).cross(ahead).normalized()
        aside = ahead.normalized().cross(across)
        rings.append([point + across * a + aside * b for a, b in section])
    return loft(rings, surface, capped)


def tube(path, radius, surface, side=(0, 0, 1)):
    return sweep(path, circle(radius, 16), surface, side)


def hoop(loop, section, surface):
    """A section of (across, up) points drawn all round a closed, level loop."""
    loop = [Vector(point) for point in loop]
    up = Vector((0, 0, 1))
    sides = [up.cross(loop[(i + 1) % len(loop)] - loop[i - 1]).normalized() for i in range(len(loop))]
    rings = [[point + side * across + up * rise for point, side in zip(loop, sides)] for across, rise in section]
    shape = loft(rings + rings[:1], surface, capped=False)
    shape.modifiers.new("Seam", "WELD")
    return shape


def eased(path, rounds=3, closed=False):
    """The path with its corners cut, `rounds` times over."""
    points = [Vector(point) for point in path]
    for _ in range(rounds):
        pairs = zip(points, points[1:] + points[:1]) if closed else zip(points, points[1:])
        cut = [a.lerp(b, t) for a, b in pairs for t in (0.25, 0.75)]
        points = cut if closed else [points[0], *cut, points[-1]]
    return points


def group(parts, position=(0, 0, 0), turn=(0, 0, 0), scale=1):
    """Hangs parts under one object, which is then placed."""
    holder = studio.link("Group", None)
    for part in parts:
        part.parent = holder
    holder.scale = (scale,) * 3
    return placed(holder, position, turn)
