"""The lever hall: a lever of each mode, a crank, a released stone and a winch, each part of the hall
inside its own activation field, and the step driver that the fields register with.

The driver's object rides with the boy and carries the activation trigger (tagged
"TIRGGER OTHER SCRIPT"), so a part's mechanisms are stepped exactly while the boy is inside its field.
The fields, levers and grips carry kinematic bodies so their zones meet the boy's own colliders.
Ground is on layer 23 (what the boy's rays and the stand-point casts hit); zones are on layer 0.

The hall is part of level section 14's walk: "Lever Hall" stands so that its local x HALL_X lies HALL_IN past
level 14's start, at the start's height, and its children keep hall-local positions. The boy walks in from the
left and out at the right; on the way he raises the door with its lever and the crank gate with the crank
(the climbing wall hangs high enough to walk under until he can climb).
"""

GROUND_LAYER = 23
HALL_X = 45.0        # left end of the hall, hall-local
HALL_LEVEL = 14
HALL_IN = 4.5        # from the level's start to HALL_X
FIELD_WIDTH = 8.0    # one field per part, side by side
FIELD_GAP = 0.6      # wider than the activation trigger
FLOOR_COLOR = (0.30, 0.29, 0.27, 1)
STONE_COLOR = (0.45, 0.43, 0.40, 1)
METAL_COLOR = (0.35, 0.36, 0.40, 1)

# Lever modes as stored in scenes.
SWITCH_TYPE_AUTO, SWITCH_TYPE_ON, START_OR_STOP, AUTOMETIC, RIGHT_START, CLIMBING, FOR_ARROW, NOTHIG, LEFT_START = range(9)


def solid(s, parent, name, x, y, w, h, color, layer=GROUND_LAYER, extra=()):
    return s.obj(name, parent=parent, position=(x, y), layer=layer,
                 components=[s.comp("BoxCollider2D", size=(w, h)),
                             s.comp("SpriteRenderer", size=(w, h), color=color)] + list(extra))


def kinematic(s):
    return s.comp("Rigidbody2D", bodyType=1)


def field(s, parent, index, name):
    """An activation field over one part of the hall; its mechanisms are listed by the caller. Fields that
    list the same kind leave a gap between them: leaving one empties the shared slot, so the trigger must
    be out of one field before it enters the next."""
    x = HALL_X + FIELD_WIDTH * (index + 0.5)
    return s.obj(name, parent=parent, position=(x, 2.5),
                 components=[kinematic(s), s.comp("BoxCollider2D", size=(FIELD_WIDTH - FIELD_GAP, 6), isTrigger=True)])


def lever(s, parent, name, x, mode, drives=None, zone=None, grip_tag="GEAR", grip_y=0.8, **fields):
    """A lever at floor level: a gear with its handle point "gear/Trigger" and a grip zone tagged "GEAR"
    (children placed relative to the lever)."""
    comps = [kinematic(s)]
    if zone:
        comps.append(s.comp("BoxCollider2D", size=zone, offset=(0, zone[1] / 2), isTrigger=True))
    l = s.obj(name, parent=parent, position=(x, 0), components=comps)
    # A start-or-stop gear rests leaning to its end; stood upright it would dip toward the other end on
    # its first step, and be heard doing so.
    rest = {"rotation": 27} if mode == START_OR_STOP else {}
    gear = s.obj("gear", parent=l, position=(0, 0.35), **rest, components=[
        s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL_COLOR, shape="circle", sortingOrder=2)])
    s.obj("Trigger", parent=gear, position=(0, 0.9), components=[
        s.comp("SpriteRenderer", size=(0.12, 0.9), color=METAL_COLOR, sortingOrder=1)])
    if zone is None:
        s.obj("Grip", parent=l, position=(0, grip_y), tag=grip_tag,
              components=[s.comp("BoxCollider2D", size=(1.5, 2.0), isTrigger=True)])
    f = dict(Gear_List=mode, **fields)
    if drives is not None:
        f["DoObject"] = drives
    l.add(s.comp("Gear_And_Switch", **f))
    return l


def build(world, ctx):
    s = world
    root = ctx["world_root"]
    boy = ctx["boy"]

    # The level root's reference holder; later parts add the references of their own classes.
    access = s.comp("AccessGetScript", BOY=boy.ref("Play_Boy"))
    root.add(access)
    ctx["access"] = access

    # The step driver rides with the boy and carries the activation trigger. Until the title screen
    # hands over, the demo runs it from the start.
    driver = s.obj("Step Driver", parent=boy, position=(0, 1.0), tag="TIRGGER OTHER SCRIPT",
                   components=[s.comp("BoxCollider2D", size=(0.3, 0.3), isTrigger=True),
                               s.comp("Shadow_Material", RunShadowScript=True)])
    access["fields"]["shadow_Material_"] = driver.ref("Shadow_Material")
    ctx["driver"] = driver
    # The shadow material the level's shadow overlays share, held by the driver.
    shadow = s.obj("In Shadows Material", parent=root, components=[s.comp("Material", color=(0, 0, 0, 0.6))])
    driver.entry["components"][-1]["fields"]["InShadowsMat"] = shadow.ref("Material")

    # The boy's hold on levers and cranks: his grip zone under "Arme Ane Head IK", and the lever
    # animation whose event puts his hands on the handle.
    arm = s.obj("Arme Ane Head IK", parent=boy, position=(0, 0))
    s.obj("Switch Chatch", parent=arm, position=(0, 0),
          components=[s.comp("BoxCollider2D", size=(1.0, 1.2), offset=(0, 0.82), isTrigger=True),
                      s.comp("SwitchTrigger")])
    if not any(c["type"] == "Animator" for c in boy.entry.get("components", [])):
        boy.add(s.comp("Animator", controller="boy"))
    boy.add(s.comp("SwitchMove"))

    # Positions below are hall-local; the hall stands in its level section.
    sx, sy = ctx.get("level_start", {}).get(HALL_LEVEL, (HALL_X - HALL_IN, 0.0))
    ox = sx + HALL_IN - HALL_X
    hall = s.obj("Lever Hall", parent=root, position=(ox, sy))
    ctx["lever_hall"] = hall
    geo = s.obj("Ground", parent=hall)
    end = HALL_X + FIELD_WIDTH * 10
    floor0, floor1 = HALL_X - 2, end + 1
    solid(s, geo, "Hall Floor", (floor0 + floor1) / 2, -0.5, floor1 - floor0, 1, FLOOR_COLOR)
    if "reserve_ground" in ctx:
        ctx["reserve_ground"](HALL_LEVEL, ox + floor0, ox + floor1, sy, sy)

    # 0: a start-or-stop lever raises the door that closes the hall; pushed back, it lowers it.
    f0 = field(s, hall, 0, "Door Field")
    door = solid(s, hall, "Door", HALL_X + 7, 1.25, 0.5, 2.5, STONE_COLOR)
    l0 = lever(s, hall, "Door Lever", HALL_X + 4, START_OR_STOP, drives=door.ref(), Its_Up_And_Down=True,
               Moving_Posi=(0, 2.6), LittleBrickMoveSound=True)
    f0.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l0.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
    ctx["door_lever"] = l0
    ctx["door"] = door

    # 1: a spring-back lever lifts its gate only while the boy holds it over.
    f1 = field(s, hall, 1, "Spring Field")
    gate = solid(s, hall, "Spring Gate", HALL_X + 14, 3.2, 1.2, 0.3, STONE_COLOR)
    l1 = lever(s, hall, "Spring Lever", HALL_X + 11, AUTOMETIC, drives=gate.ref(), Its_Up_And_Down=True,
               Moving_Posi=(0, 1.5))
    f1.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l1.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))

    # 2 and 3: levers that stand upright until thrown, then stay thrown (one each way).
    for i, (name, mode, x) in enumerate([("Right Start Lever", RIGHT_START, 19), ("Left Start Lever", LEFT_START, 27)]):
        fi = field(s, hall, 2 + i, name.replace("Lever", "Field"))
        block = solid(s, hall, name.replace("Lever", "Block"), HALL_X + x + 3, 3.5, 0.8, 0.8, STONE_COLOR)
        li = lever(s, hall, name, HALL_X + x, mode, drives=block.ref(), Its_Up_And_Down=True, Moving_Posi=(0, 1.2))
        fi.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=li.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))

    # 4: a floor switch that is on while the boy stands on it, lifting a slab.
    f4 = field(s, hall, 4, "Floor Switch Field")
    slab = solid(s, hall, "Floor Switch Slab", HALL_X + 38, 3.0, 1.5, 0.3, STONE_COLOR)
    l4 = lever(s, hall, "Floor Switch", HALL_X + 35, SWITCH_TYPE_AUTO, drives=slab.ref(), zone=(1.2, 0.3),
               Moving_Posi=(0, 1.0))
    f4.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l4.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))

    # 5: a one-time switch: once stepped on it stays down until the level is reset; and a lever
    # that no longer works beside it.
    f5 = field(s, hall, 5, "Latch Field")
    latch_block = solid(s, hall, "Latch Block", HALL_X + 45, 3.0, 1.0, 0.3, STONE_COLOR)
    l5 = lever(s, hall, "Latch Switch", HALL_X + 43, SWITCH_TYPE_ON, drives=latch_block.ref(), zone=(1.2, 0.3),
               Moving_Posi=(0, 1.0))
    f5.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l5.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
    lever(s, hall, "Dead Lever", HALL_X + 46.5, NOTHIG, Its_Up_And_Down=True)

    # 6: a lever that lets a hanging stone drop, and a crank that slides a stone gate up.
    f6 = field(s, hall, 6, "Stone Field")
    stone = s.obj("Hanging Stone", parent=hall, position=(HALL_X + 52.5, 4.5), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=1, gravityScale=1),
        s.comp("BoxCollider2D", size=(1.0, 1.0)),
        s.comp("SpriteRenderer", size=(1.0, 1.0), color=STONE_COLOR),
        s.comp("RigetbodyTrigger", SetBodyType=0, SetSimulatrd=True, SetGravityScale=1)])
    l6 = lever(s, hall, "Stone Lever", HALL_X + 50, START_OR_STOP, drives=stone.ref(), Its_Up_And_Down=True,
               TypeOfMove=1, rigetbodyTrigger=stone.ref("RigetbodyTrigger"))
    crank = s.obj("Crank", parent=hall, position=(HALL_X + 54, 1.0), tag="Rotat Gear", components=[
        kinematic(s), s.comp("BoxCollider2D", size=(1.2, 1.6), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.7, 0.7), color=METAL_COLOR, shape="circle", sortingOrder=2)])
    handle = s.obj("Crank Handle", parent=crank, position=(0.3, 0.2))
    crank_gate = solid(s, hall, "Crank Gate", HALL_X + 55.5, 1.25, 0.5, 2.5, STONE_COLOR)
    crank.add(s.comp("GearRotat", GearFunction=0, ikTransform=handle.ref(),
                     ForRotat={"FunctionObject": crank_gate.ref(), "distanceForMove": 2.6}, Speed=1.5,
                     PullStoneSound=True))
    f6.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l6.ref("Gear_And_Switch"), gear_And_Switch_Bool=True,
                  gearRotat_=crank.ref("GearRotat"), gearRotat_Bool=True))

    # 7: a winch lever that winds a rope in and pays it out again. The load hangs from a hinge whose
    # connected anchor, on a beam turned upside down, lies the rope's length below the beam.
    f7 = field(s, hall, 7, "Winch Field")
    beam = s.obj("Winch Beam", parent=hall, position=(HALL_X + 62, 5.5), rotation=180,
                 components=[s.comp("Rigidbody2D", bodyType=2)])
    drum = s.obj("Winch Drum", parent=hall, position=(HALL_X + 62, 5.5), components=[
        s.comp("SpriteRenderer", size=(0.6, 0.6), color=METAL_COLOR, shape="circle")])
    load = s.obj("Winch Load", parent=hall, position=(HALL_X + 62, 1.5), components=[
        s.comp("Rigidbody2D", bodyType=0, gravityScale=1),
        s.comp("BoxCollider2D", size=(0.8, 0.8)),
        s.comp("HingeJoint2D", connectedBody=beam.ref("Rigidbody2D"), autoConfigureConnectedAnchor=False,
               connectedAnchor=(0, 4.0)),
        s.comp("SpriteRenderer", size=(0.8, 0.8), color=STONE_COLOR)])
    rope = s.obj("Winch Rope", parent=hall, components=[
        s.comp("LineRenderer", startWidth=0.1, endWidth=0.1),
        s.comp("LineRenderRope", LineRope=[load.ref(), drum.ref()])])
    ctx["winch_load"] = load
    l7 = lever(s, hall, "Winch Lever", HALL_X + 59, START_OR_STOP, drives=rope.ref(), Its_Up_And_Down=True,
               Object_Speed=2, WeelRotatPath=[drum.ref()])
    f7.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l7.ref("Gear_And_Switch"), gear_And_Switch_Bool=True,
                  lineRenderRope_=rope.ref("LineRenderRope"), lineRenderRope_Bool=True))

    # 8: an arrow lever: the boy in its zone is the attack; it fires its volley once.
    f8 = field(s, hall, 8, "Arrow Field")
    l8 = lever(s, hall, "Arrow Lever", HALL_X + 68, FOR_ARROW, zone=(1.5, 2.0))
    f8.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l8.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))

    # 9: a climbing lever high on the wall, worked from a climb; it rests down and is pulled up.
    f9 = field(s, hall, 9, "Climbing Field")
    solid(s, hall, "Climbing Wall", HALL_X + 78, 4.5, 1.0, 4.0, FLOOR_COLOR)
    hatch = solid(s, hall, "Climbing Hatch", HALL_X + 76, 5.0, 1.5, 0.3, STONE_COLOR)
    l9 = s.obj("Climbing Lever Mount", parent=hall, position=(HALL_X + 77.3, 3.2))
    l9c = lever(s, l9, "Climbing Lever", 0, CLIMBING, drives=hatch.ref(), grip_tag="Climing Gear", grip_y=0.5,
                Its_Up_And_Down=True, Moving_Posi=(0, 1.0))
    f9.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=l9c.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
