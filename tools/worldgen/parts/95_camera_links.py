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

    # A dust zone in the first section: puffs fall from the low ceiling as the boy walks under it.
    zone = world.obj("Ceiling Dust Zone", parent=ctx["world_root"], position=(4.0, 1.0))
    zone.add(world.comp("Rigidbody2D", bodyType=1),
             world.comp("BoxCollider2D", size=(1.0, 2.0), isTrigger=True),
             world.comp("DustTrigger", tagName="Player"),
             world.comp("DropDust", PrefabObject="dust-puff", Count=3.0, NewCreateTime=0.4, Speed=0.4,
                        brighness=0.8, scale=(0.6, 0.6)))
