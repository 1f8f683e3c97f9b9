"""Where the art scripts read and write."""

from pathlib import Path

ART = Path(__file__).resolve().parents[1]
ASSETS = ART.parent / "assets"
WORK = ART / ".work"  # scratch files; not under version control
TITLE_FONT = ART.parent / "build/fonts/Startup02/exo2-600.ttf"
