"""The hall's machines: the sorting platform, the four lanes, their plinth and the toolbox."""

from lib.launch import run_blender

for scene in ("sorting_platform", "lanes", "plinth", "toolbox"):
    run_blender(scene)
