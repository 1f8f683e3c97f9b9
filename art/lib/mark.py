"""The Tollsand mark as SVG: a T of sand that runs out, as in an hourglass, onto two dunes.

It is drawn around the origin and reaches RADIUS from it.
"""
from typing import NamedTuple

import numpy as np

RADIUS = 240
RING_WIDTH = 17
MINT = "#8FE3CC"
SAND = "#FFD691"
STEM_TOP, STEM_TIP = -94, 62
DUNE_DEPTH = 170  # how far the dunes rise

DEFINITIONS = f"""
<radialGradient id="night" cx=".5" cy=".78" r=".8">
  <stop stop-color="#31506B"/><stop offset=".55" stop-color="#1A2944"/><stop offset="1" stop-color="#10192F"/>
</radialGradient>
<linearGradient id="ring" x1="1" x2="0">
  <stop stop-color="#D2FAEC"/><stop offset="1" stop-color="#52B5A6"/>
</linearGradient>
<linearGradient id="sand" gradientUnits="userSpaceOnUse" x1="0" y1="-140" x2="0" y2="80">
  <stop stop-color="#FFF1CF"/><stop offset=".4" stop-color="{SAND}"/><stop offset="1" stop-color="#F5B55E"/>
</linearGradient>
<linearGradient id="lit" x2="0" y2="1">
  <stop stop-color="#FFE2A8"/><stop offset="1" stop-color="#EBA453"/>
</linearGradient>
<linearGradient id="shade" x2="0" y2="1">
  <stop stop-color="#D98C48"/><stop offset="1" stop-color="#9A5738"/>
</linearGradient>
<clipPath id="inside"><circle r="{RADIUS - 2 * RING_WIDTH}"/></clipPath>"""

STARS = ((-150, -30, 9), (-96, 32, 5), (140, -8, 12), (86, -44, 4), (58, -178, 5))  # x, y, size
FAR_DUNE = "M-240 150C-170 130-160 100-122 100S-40 160 40 150S120 108 160 108S220 130 240 140V260H-240Z"
NEAR_DUNE = "M-240 190C-110 180-52 146-8 108Q0 101 8 108C52 146 110 172 240 184V260H-240Z"
NEAR_DUNE_SHADE = "M0 104.5Q4 104.5 8 108C52 146 110 172 240 184V260H-30C70 190-8 158 0 104.5Z"


class Pose(NamedTuple):
    """How far each part has arrived, from 0 to 1."""
    ring: float = 1
    bar: float = 1
    stem: float = 1
    dunes: float = 1
    stars: float = 1


def ring(drawn):
    radius = RADIUS - RING_WIDTH / 2
    length = 2 * np.pi * radius
    return (f'<circle r="{radius}" fill="url(#night)" opacity="{drawn ** 2}"/>'
            f'<circle r="{radius}" fill="none" stroke="url(#ring)" stroke-width="{RING_WIDTH * min(1, drawn * 6)}" '
            f'stroke-linecap="round" stroke-dasharray="{length * drawn} {length}" '
            f'transform="rotate({-180 + 90 * drawn})"/>')


def letter(bar, stem):
    """The bar opens from its middle, then sags into the stem, which lets one grain go."""
    def down(share):
        return STEM_TOP + (STEM_TIP - STEM_TOP) * share * stem

    outline = (f"M-116-138H116Q130-138 127-124L123-106Q121 {STEM_TOP} 108 {STEM_TOP}H72"
               f"C30 {STEM_TOP} 24 {down(0.18)} 19 {down(0.41)}Q13 {down(0.72)} 5 {down(0.975)}"
               f"Q0 {down(1.04)} -5 {down(0.975)}Q-13 {down(0.72)} -19 {down(0.41)}"
               f"C-24 {down(0.18)} -30 {STEM_TOP} -72 {STEM_TOP}H-108Q-121 {STEM_TOP} -123-106L-127-124"
               "Q-130-138-116-138Z")
    return (f'<path d="{outline}" fill="url(#sand)" transform="scale({0.1 + 0.9 * bar} 1)" '
            f'opacity="{min(1, 2 * bar)}"/><circle cy="{down(1.135)}" r="{7 * stem ** 8}" fill="{SAND}"/>')


def stars(lit):
    return "".join(f'<path d="M0-1Q.15-.15 1 0Q.15.15 0 1Q-.15.15-1 0Q-.15-.15 0-1Z" fill="{MINT}" opacity="{lit}" '
                   f'transform="translate({x} {y}) rotate({90 * lit}) scale({size * (0.3 + lit)})"/>'
                   for x, y, size in STARS)


def dunes(risen):
    sunk = DUNE_DEPTH * (1 - risen)
    return (f'<g clip-path="url(#inside)"><path d="{FAR_DUNE}" fill="#3F8F92" transform="translate(0 {sunk * 0.8})"/>'
            f'<g transform="translate(0 {sunk})"><path d="{NEAR_DUNE}" fill="url(#lit)"/>'
            f'<path d="{NEAR_DUNE_SHADE}" fill="url(#shade)"/></g></g>')


def mark(pose=Pose(), behind_dunes=""):
    return (f"<defs>{DEFINITIONS}</defs>{ring(pose.ring)}{stars(pose.stars)}"
            f'<g clip-path="url(#inside)">{behind_dunes}</g>{dunes(pose.dunes)}{letter(pose.bar, pose.stem)}')
