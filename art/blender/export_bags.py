"""Writes each bag as a glTF file: its mesh and a coarse hull for casting shadows, under one root."""

import bpy
from mathutils import Matrix

import bags
from lib import shapes, studio
from lib.paths import ASSETS

MODEL_FOLDER = ASSETS / "Prototype3D" / "Models"
PROXY_TRIANGLES = 140
PROXY_SCALE = 0.95  # inside the visible surface, or the bag would shade itself


def shadow_proxy(name):
    body, *details = bags.bag_parts(name, "Blue")
    for detail in details:
        bpy.data.objects.remove(detail)
    proxy = bags.merged("ShadowProxy", [body])
    proxy.modifiers.clear()
    proxy.data.materials.clear()
    proxy.data.transform(Matrix.Scale(PROXY_SCALE, 4))
    proxy.data.calc_loop_triangles()
    proxy.modifiers.new("Coarse", "DECIMATE").ratio = PROXY_TRIANGLES / len(proxy.data.loop_triangles)
    return proxy


def export(name):
    studio.new_scene()
    meshes = [bags.build_bag(name), shadow_proxy(name)]
    meshes[0].name = "Bag"
    for mesh in meshes:
        mesh.data.transform(bags.BLENDER_TO_EXPORT)
    shapes.group(meshes).name = name
    bpy.ops.export_scene.gltf(filepath=str(MODEL_FOLDER / f"{name}.glb"), export_apply=True, export_texcoords=False)


MODEL_FOLDER.mkdir(parents=True, exist_ok=True)
for model in bags.MODELS:
    export(model)
