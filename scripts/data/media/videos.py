"""A short film of our own, so that video search and the players have something to show on a fresh installation."""

import shutil
import subprocess
import tempfile
from pathlib import Path

SECONDS = 20
FRAMES_PER_SECOND = 15
# A ball that swings to and fro, with a quiet tone: motion and sound are both easy to see and hear. The pictures are
# JPEG, as this machine's encoders make no other video that the MP4 file can hold.
PIPELINE = (
    "audiotestsrc samplesperbuffer=4410 num-buffers={tenths} freq=330 volume=0.2 ! audioconvert ! avenc_aac ! queue "
    "! film. videotestsrc pattern={pattern} num-buffers={frames} "
    "! video/x-raw,width=320,height=180,framerate={rate}/1 ! videoconvert ! jpegenc quality=70 ! queue "
    "! qtmux name=film faststart=true ! filesink"
)


def encode(target: Path, pattern: str = "ball") -> bool:
    """Leaves the film out, with a warning, where the encoders are not installed."""
    program = shutil.which("gst-launch-1.0")
    if not program:
        print("warning: gst-launch-1.0 is missing, so the sample films are left out")
        return False
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        made = Path(folder) / "film.mp4"
        pipeline = PIPELINE.format(
            tenths=SECONDS * 10, frames=SECONDS * FRAMES_PER_SECOND, rate=FRAMES_PER_SECOND, pattern=pattern
        )
        result = subprocess.run([program, "-q", *pipeline.split(" "), f"location={made}"], capture_output=True)
        if result.returncode != 0 or not made.is_file():
            print("warning: a sample film could not be encoded:", result.stderr.decode(errors="replace").strip())
            return False
        shutil.move(made, target)
    return True


def build(out: Path) -> None:
    encode(out / "videos/Bouncing ball.mp4")
