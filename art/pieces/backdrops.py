"""The game's and the menu's backdrop for each airport theme, and the menu's drifting clouds."""

import numpy as np

from lib import pictures
from lib.launch import run_blender
from themes import compose, scratch, sky
from themes.palettes import PALETTES

CLASSIC_RESOURCES = ("ProductionArt/V3/Environment/QXR_NightTerminalBackdrop_BeltFree_v3", "Startup01/RidazorBackground")
CLOUD_SIZE = (1024, 512)


def resources(theme):
    """The theme's game and menu pictures."""
    return CLASSIC_RESOURCES if theme == "Classic" else (f"Atmospheres/{theme}/Game", f"Atmospheres/{theme}/Menu")


def make_views(themes):
    for theme in themes:
        scratch.keep(f"vista-{theme}", compose.paint_vista(theme))
    run_blender("apron", *themes)
    for theme in themes:
        scratch.keep(f"view-{theme}", compose.compose_view(theme))


def save_backdrops(theme):
    game, menu = resources(theme)
    pictures.save_opaque(compose.compose_game(theme), game)
    pictures.save_opaque(compose.compose_menu(theme), menu)


def save_clouds():
    colours, opacity = sky.drifting_clouds(*CLOUD_SIZE)
    pictures.save_sprite(np.dstack([pictures.to_srgb(colours), opacity]), "Startup01/Clouds", wrap="repeat")


def main():
    make_views(PALETTES)
    for room in ("gate_hall", "lounge"):
        run_blender(room, "lamps", *PALETTES)
    for theme in PALETTES:
        save_backdrops(theme)
    save_clouds()


if __name__ == "__main__":
    main()
