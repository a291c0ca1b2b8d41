"""Builds Kestrune scene files (JSON) from Python, so the demo world is written as code and kept as data.

    s = Scene()
    level = s.obj("Level 1", position=(0, 0))
    s.obj("Ground", parent=level, position=(0, -1), components=[
        s.comp("BoxCollider2D", size=(20, 1)),
        s.comp("SpriteRenderer", size=(20, 1), color=(0.2, 0.2, 0.25, 1))])
    s.write("content/scenes/world.json")

Objects are referred to by the handle obj() returns; ref(handle) or ref(handle, "Type") makes a reference field.
"""
import json
import os


class Obj:
    def __init__(self, scene, oid, name):
        self.scene = scene
        self.id = oid
        self.name = name
        self.entry = None

    def add(self, *components):
        self.entry.setdefault("components", []).extend(components)
        return self

    def ref(self, component=None):
        return ref(self, component)


def ref(obj, component=None):
    if obj is None:
        return None
    r = {"ref": obj.id}
    if component:
        r["component"] = component
    return r


class Scene:
    def __init__(self):
        self.objects = []
        self.sections = {}
        self.by_name = {}
        self._next = 1

    def obj(self, name, parent=None, position=None, rotation=None, scale=None, tag=None, layer=None,
            active=None, components=None):
        o = Obj(self, self._next, name)
        self._next += 1
        e = {"id": o.id, "name": name}
        if parent is not None:
            e["parent"] = parent.id
        if tag is not None:
            e["tag"] = tag
        if layer is not None:
            e["layer"] = layer
        if active is not None:
            e["active"] = active
        if position is not None:
            e["position"] = [float(v) for v in position]
        if rotation is not None:
            e["rotation"] = [float(v) for v in (rotation if isinstance(rotation, (list, tuple)) else (0, 0, rotation))]
        if scale is not None:
            e["scale"] = [float(v) for v in scale]
        if components:
            e["components"] = list(components)
        o.entry = e
        self.objects.append(e)
        self.by_name.setdefault(name, o)
        return o

    @staticmethod
    def comp(type_name, enabled=None, **fields):
        c = {"type": type_name}
        if enabled is not None:
            c["enabled"] = enabled
        if fields:
            c["fields"] = {k: _plain(v) for k, v in fields.items()}
        return c

    def section(self, key, value):
        self.sections[key] = value

    def data(self):
        d = dict(self.sections)
        d["objects"] = self.objects
        return d

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(self.data(), f, indent=1)
            f.write("\n")


def _plain(v):
    if isinstance(v, tuple):
        return [_plain(x) for x in v]
    if isinstance(v, list):
        return [_plain(x) for x in v]
    if isinstance(v, Obj):
        return ref(v)
    return v
