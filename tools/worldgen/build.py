#!/usr/bin/env python3
"""Writes the demo world: content/scenes/world.json and the templates under content/templates/.

Each module in parts/ (taken in name order) has build(world, ctx): `world` is the world Scene, `ctx` a dict the
parts share (handles of the boy, the camera, the level roots...) plus ctx["template"](name) -> a new Scene that
is written to content/templates/<name>.json; a part may add a function to ctx["finish"], called after the last
part. Run from anywhere: python3 tools/worldgen/build.py
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from scene import Scene  # noqa: E402


def main():
    world = Scene()
    templates = {}

    def template(name):
        templates[name] = Scene()
        return templates[name]

    ctx = {"template": template}
    parts_dir = os.path.join(HERE, "parts")
    for file in sorted(os.listdir(parts_dir)):
        if not file.endswith(".py") or file.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location(file[:-3], os.path.join(parts_dir, file))
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        module.build(world, ctx)
    # Steps a part leaves until every part has run (the ground around what later parts laid, say).
    for finish in ctx.get("finish", []):
        finish()
    world.write(os.path.join(ROOT, "content", "scenes", "world.json"))
    for name, scene in templates.items():
        scene.write(os.path.join(ROOT, "content", "templates", name + ".json"))
    print("wrote world.json with %d objects and %d templates" % (len(world.objects), len(templates)))


if __name__ == "__main__":
    main()
