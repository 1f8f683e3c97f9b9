"""The hall's machines: the sorting platform, the four lanes and their plinth."""

from lib.launch import run_blender

for scene in ("sorting_platform", "lanes", "plinth"):
    run_blender(scene)
