"""What deals with the broken lane: the toolbox, the repair signs and the cart."""

from lib.launch import run_blender

for scene in ("toolbox", "repair_signs", "service_cart"):
    run_blender(scene)
