#!/usr/bin/python3
"""Remakes assets/models and the jerseys in assets/textures: `build.py [NAME ...]`, everything by default.

Needs python3-numpy, python3-pil and fonts-league-spartan.
"""
import sys
from pathlib import Path

import figures
import props
from gltf import Writer
from jerseys import JERSEYS, jersey_texture, mirrored
from stadium import stadium

ASSETS = Path(__file__).resolve().parents[3] / "assets"
MODELS = {"stadium": stadium, "batsman": figures.batsman, "menu_figure": figures.menu_figure, "bowler": figures.bowler,
          "keeper": figures.keeper, "fielder": figures.fielder, "ball": props.ball, "stumps": props.wicket,
          "cup": props.cup,
          "marker": props.marker}


def write_model(name):
    model, path = MODELS[name](), ASSETS / "models" / f"{name}.glb"
    Writer(model).save(path)
    print(f"{path.name}: {model.triangles()} triangles, {len(model.clips)} clips, {path.stat().st_size // 1024} KB")


def write_jerseys():
    for jersey_id, jersey in enumerate(JERSEYS):
        texture = jersey_texture(jersey)
        texture.save(ASSETS / "textures" / f"jersey_{jersey_id}.png", optimize=True)
        mirrored(texture).save(ASSETS / "textures" / f"jersey_{jersey_id}_mirrored.png", optimize=True)


def main(names):
    for folder in ("models", "textures"):
        (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    for name in names or [*MODELS, "jerseys"]:
        write_jerseys() if name == "jerseys" else write_model(name)


if __name__ == "__main__":
    main(sys.argv[1:])
