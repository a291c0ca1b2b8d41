"""The world's frame: the root objects every level section hangs from."""


def build(world, ctx):
    ctx["world_root"] = world.obj("World")
