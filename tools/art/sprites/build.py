"""Writes every sprite to assets/art/<group>/<name>.svg, and the career map's layout beside its pages."""
import json
from pathlib import Path

import badges
import career_map
import controls
import icons
import match
import people
import scenes
import shirts
import tutorial

ART = Path(__file__).resolve().parents[3] / "assets" / "art"


def main():
    for module in (icons, badges, controls, people, scenes, career_map, match, tutorial, shirts):
        for key, document in module.sprites():
            target = ART / f"{key}.svg"
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_text(document)
    (ART / "map" / "layout.json").write_text(json.dumps(career_map.layout(), indent=2) + "\n")


if __name__ == "__main__":
    main()
