"""Writes the smooth shell from which each bag's contour is drawn, and the table that pairs bags with shells."""

import json

import bmesh
import bpy
import numpy as np
from mathutils import Vector

import bags
from lib import studio
from lib.paths import ASSETS

TABLE = ASSETS / "Prototype3D" / "Rendering" / "DepthContourMeshes.json"
MODEL_FOLDER = "Prototype3D/Models"
SHELL_FOLDER = "Prototype3D/Models/Contours"
# Where a cube is cut to give the shell's normals: evenly for a soft bag, and close to its flat faces for a case.
SOFT_CUTS = (-1, -0.6, -0.31, -0.1, 0.1, 0.31, 0.6, 1)
HARD_CUTS = (-1, -0.42, -0.13, -0.004, 0.004, 0.13, 0.42, 1)
SHRINK = 0.98  # the contour begins behind the bag's edge, so that no gap shows
SOFTNESS = 0.0015  # corners of the bag that reach this nearly as far in some direction are blended
CLEARANCE = 0.002  # keeps neighbouring vertices apart
GRIP_HEIGHT = 0.19  # a duffel's coloured grips lie above this


def padding(name):
    """The corners of all that has the bag's colour: the contour passes behind wheels, straps and handles."""
    mesh = bags.build_bag(name).data
    faces = [face for face in mesh.polygons if "Shell" in mesh.materials[face.material_index].name
             and not ("Duffel" in name and face.center.z > GRIP_HEIGHT)]
    return np.array([mesh.vertices[index].co for index in {index for face in faces for index in face.vertices}])


def furthest(points, direction):
    reach = points @ direction
    return np.average(points, axis=0, weights=np.exp((reach - reach.max()) / SOFTNESS))


def shell_around(points, cuts):
    """A convex wrapping, with a vertex for each normal."""
    cube = bmesh.new()
    bmesh.ops.create_cube(cube, size=len(cuts) - 1)
    bmesh.ops.subdivide_edges(cube, edges=cube.edges, cuts=len(cuts) - 2, use_grid_fill=True)
    normals = [Vector(cuts[round(c + (len(cuts) - 1) / 2)] for c in vertex.co).normalized() for vertex in cube.verts]
    for vertex, normal in zip(cube.verts, normals):
        vertex.co = Vector(furthest(points, np.array(normal))) + normal * CLEARANCE
    for face in cube.faces:
        face.smooth = True
    mesh = bpy.data.meshes.new("Silhouette")
    cube.to_mesh(mesh)
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, np.pi
    mesh.normals_split_custom_set_from_vertices(normals)
    return mesh


def export(name):
    studio.new_scene()
    points = padding(name) @ np.array(bags.BLENDER_TO_EXPORT.to_3x3()).T * SHRINK
    _, soft = bags.MODELS[name]
    studio.new_scene()
    studio.link(name, shell_around(points, SOFT_CUTS if soft else HARD_CUTS))
    bpy.ops.export_scene.gltf(filepath=str(ASSETS / SHELL_FOLDER / f"{name}.glb"), export_texcoords=False)


(ASSETS / SHELL_FOLDER).mkdir(parents=True, exist_ok=True)
for model in bags.MODELS:
    export(model)
TABLE.write_text(json.dumps({"Sources": [f"{MODEL_FOLDER}/{name}" for name in bags.MODELS],
                             "Silhouettes": [f"{SHELL_FOLDER}/{name}" for name in bags.MODELS]}, indent=2) + "\n")
