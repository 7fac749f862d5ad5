"""The globe's world picture: the installed map of the earth (xplanet-images, GPL-2+), at 1000 by 500, where the
desktop and the tablet read it."""

import subprocess

EARTH = "/usr/share/xplanet/images/earth.jpg"
INPUTS = [EARTH]


def make(packages):
    picture = subprocess.run(["convert", EARTH, "-resize", "1000x500!", "-strip", "-quality", "90", "jpg:-"],
                             capture_output=True, check=True).stdout
    return {}, {}, {"tools/414/414_assets.jpg": picture, "tablet_assets/assetLibrary/414_assets.jpg": picture}
