"""Writes every sprite to assets/art/<group>/<name>.svg, and the career map's layout beside its pages."""
import json
from pathlib import Path

import badges
import controls
import icons

ART = Path(__file__).resolve().parents[3] / "assets" / "art"


def main():
    for module in (icons, badges, controls):
        for key, document in module.sprites():
            target = ART / f"{key}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(document)


if __name__ == "__main__":
    main()
