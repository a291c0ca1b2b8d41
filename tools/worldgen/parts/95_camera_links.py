"""Links the camera rig once the parts before have made the boy and the level root's reference holder (the rig
is made first): the rig follows the boy, and level components reach the hub through the holder's Camera_."""


def build(world, ctx):
    if "camera" not in ctx or "set_camera_follower" not in ctx:
        return
    if "boy" in ctx:
        ctx["set_camera_follower"](ctx["boy"])
    access = ctx.get("access")
    if access is None:
        access = world.comp("AccessGetScript")
        ctx["world_root"].add(access)
        ctx["access"] = access
    access.setdefault("fields", {})["Camera_"] = ctx["camera"].ref("Camera_Zoom")
