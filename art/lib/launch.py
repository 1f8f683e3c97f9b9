"""Runs a scene script of art/blender/ in a Blender without a window."""

import os
import subprocess
import sys

from lib.paths import ART, WORK


def run_blender(script, *arguments):
    """Runs art/blender/<script>.py, which can import `lib` and its neighbours."""
    WORK.mkdir(exist_ok=True)
    # Debian's Blender takes the first Python on PATH for its own, and needs the system's.
    environment = dict(os.environ, PATH="/usr/bin:/bin", PYTHONPATH=f"{ART}:{ART / 'blender'}")
    command = ["blender", "--background", "--factory-startup", "--python-use-system-env", "--python-exit-code", "1",
               "--python", str(ART / "blender" / f"{script}.py"), "--", *map(str, arguments)]
    log = WORK / f"{script}.log"
    with log.open("w") as output:
        if subprocess.run(command, env=environment, stdout=output).returncode != 0:
            sys.exit(f"Blender failed on {script}; its output is in {log}")


def script_arguments():
    """Inside Blender: the arguments that were given to run_blender."""
    return sys.argv[sys.argv.index("--") + 1:]
