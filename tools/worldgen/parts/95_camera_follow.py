"""Points the camera rig at the boy once the parts before have made both (the rig is made first)."""


def build(world, ctx):
    if "boy" in ctx and "set_camera_follower" in ctx:
        ctx["set_camera_follower"](ctx["boy"])
