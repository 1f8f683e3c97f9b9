"""What each theme changes on the apron."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Palette:
    livery: str
    night_light: str
    far_ground: str
    far_wetness: float  # 1 is open water
    snowy: bool = False


PALETTES = {
    "Classic": Palette(livery="2F78D8", night_light="5670C0", far_ground="1C2A54", far_wetness=0.2),
    "Tokyo": Palette(livery="E8488C", night_light="8A58C0", far_ground="221848", far_wetness=0.75),
    "NewYork": Palette(livery="F0A830", night_light="5A6CA8", far_ground="142040", far_wetness=0.8),
    "Iceland": Palette(livery="18A8A0", night_light="4488B0", far_ground="4C7CA4", far_wetness=0.25, snowy=True),
}
