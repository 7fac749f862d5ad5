"""The globe's world picture: the installed map of the earth (xplanet-images, GPL-2+), 1000 by 500."""

import subprocess

EARTH = "/usr/share/xplanet/images/earth.jpg"


def make():
    return subprocess.run(["convert", EARTH, "-resize", "1000x500!", "-strip", "-quality", "90", "jpg:-"],
                          capture_output=True, check=True).stdout
