"""Pressure plates, drop stones and tag triggers in level 14; an arrow row, the arrow-room plate, a switch stone
and the small zones in level 15.

Everything stands in the level's piece template under a holder whose positions are section-local (local (0, 0)
is the level's start, on the ground), on a floor of this part's own at the start's height that the map's
generic ground goes around. Level 14's first 86 units are the lever hall's, so this part begins at local 90.
Each mechanism that resets has its own hub, listed in the piece with thisLevel = the check point before it;
driver-stepped ones (the arrow row, the arrow-room plate, the switch stone's relay) sit in activation fields.

- 14: a plate per action (cut a tied rope, start a mover, turn a crank), the mover's one delayed, the crank's
  one held; a wobbling platform the walk crosses; a ledge that the crate falling on it turns into a check point;
  a lit room; a hanging stone that swings down when the boy passes under it; a slab that tips when he steps
  on its plate.
- 15: an arrow row in the floor (the walk jumps it); a plate that slides two arrow blocks up and starts the
  lift that opens the light-layer zone; a switch stone under its relay that drives a mover, a turning stone and
  a shadow cover and holds back the check point at local 32 until pressed; the sand, climb and floor-strip
  zones; the slab the stick's sequence will drop.

The big vehicle and the roller are not built yet: the sand zone's vehicle link and the dust zone stay idle.
"""
import math

GROUND_LAYER = 23
KILLER_LAYER = 25
KINEMATIC, STATIC, DYNAMIC = 1, 2, 0

FLOOR = (0.28, 0.27, 0.25, 1)
STONE = (0.45, 0.43, 0.40, 1)
DARK_STONE = (0.33, 0.31, 0.29, 1)
WOOD = (0.42, 0.32, 0.22, 1)
METAL = (0.50, 0.50, 0.55, 1)
SAND = (0.75, 0.65, 0.42, 1)
WARM = (1.0, 0.8, 0.55, 1)

FIELD_GAP = 0.6
FOR_ROPES, FOR_MOVES, FOR_MOVE_AND_ROPE, FOR_GEAR = range(4)
TRIGGER_ZONE = 1  # TriggerForName: colliders in its trigger zone

# Section-local spans of this part's floors.
FLOOR_14 = (88.0, 190.0)
FLOOR_15 = (4.0, 130.0)

ARROW_ROW_X = 50.0
ARROWS_IN_ROW = 20
ARROW_GAP = 0.09  # a dense bed, short enough to jump


def box(s, parent, name, x, y, w, h, color, layer=GROUND_LAYER, body=KINEMATIC, tag=None, extra=(), rotation=None,
        trigger=False):
    comps = [s.comp("BoxCollider2D", size=(w, h), isTrigger=trigger) if trigger else s.comp("BoxCollider2D", size=(w, h)),
             s.comp("SpriteRenderer", size=(w, h), color=color)]
    if body is not None:
        comps.insert(0, s.comp("Rigidbody2D", bodyType=body))
    return s.obj(name, parent=parent, position=(x, y), layer=layer, tag=tag, rotation=rotation,
                 components=comps + list(extra))


def sprite(s, parent, name, x, y, w, h, color, shape=None, order=3, layer_name="Default", rotation=None):
    f = dict(size=(w, h), color=color, sortingLayer=layer_name, sortingOrder=order)
    if shape:
        f["shape"] = shape
    return s.obj(name, parent=parent, position=(x, y), rotation=rotation, components=[s.comp("SpriteRenderer", **f)])


def zone(s, parent, name, x, y, w, h, extra=(), tag=None):
    return s.obj(name, parent=parent, position=(x, y), tag=tag, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(w, h), isTrigger=True)] + list(extra))


def field(s, parent, name, x0, x1, **slots):
    return zone(s, parent, name, (x0 + x1) / 2, 3, x1 - x0 - FIELD_GAP, 8, extra=[s.comp("AccessFeeldPlatform", **slots)])


def check_point_before(ctx, level, local_x):
    points = [i for i, p in enumerate(ctx["check_points"])
              if any(c["type"] == "LEVAL_CHACK_Points" and c["fields"]["MainLeval_For_Save"] == level
                     for c in p.entry["components"])]
    x0 = ctx["level_x"][level]
    best = points[0]
    for i in points:
        if ctx["check_points"][i].entry["position"][0] - x0 <= local_x:
            best = i
    return best


def refresh(s, ctx, level, local_x, poll=False, **links):
    """A reset hub; a polled one leaves its flag raised for its mechanism instead of calling it."""
    return s.comp("RefreshScript", thisLevel=check_point_before(ctx, level, local_x), Access=not poll, **links)


def holder(ctx, level):
    """The piece's holder of section-local positions: the piece is made at its level zone's position."""
    p = ctx["piece_templates"][level]
    top = ctx["piece_roots"][level]
    zx, zy = ctx["level_zones"][level].entry.get("position", [0, 0])[:2]
    return p, p.obj("Switches", parent=top, position=(-zx, -zy))


def floor(world, ctx, level, span):
    section = ctx["level_sections"][level]
    left, right = span
    box(world, section, "Switch Floor", (left + right) / 2, -0.5, right - left, 1, FLOOR, body=None)
    if "reserve_ground" in ctx:
        x, y = ctx["level_start"][level]
        ctx["reserve_ground"](level, x + left, x + right, y, y)


def plate_template(ctx):
    t = ctx["template"]("switch-plate")
    plate = t.obj("Switch Plate")
    sprite(t, plate, "Plate", 0, 0.05, 1.2, 0.12, METAL, order=4)
    return "switch-plate"


def pressure_switch(s, ctx, level, parent, name, x, action, relay, width=1.4, **setting):
    """A plate in the floor pressed by the boy's sensor; its relay lists what it drives."""
    sw = zone(s, parent, name, x, 0.1, width, 0.6)
    fields = dict(StartRotation=0.0, SetRotation=0.0, setPosition=-0.15, NotHoldForTime=False, TimeForLateTrigger=0.0)
    fields.update(setting)
    sw.add(refresh(s, ctx, level, x, poll=True),
           s.comp("AcssesOtherScript", **relay),
           s.comp("TriggerForSwitch", CreateObject="switch-plate", Setting=fields, thisIsFor=action,
                  triggeringName="PalyerTrigger", Dubble=True, Speed=4.0, LittleDropSound=True))
    ctx["add_piece_hub"](level, sw)
    return sw


def level_14(world, ctx):
    level = 14
    floor(world, ctx, level, FLOOR_14)
    s, top = holder(ctx, level)

    # Cut the rope: a weight hangs above the walk from a rope tied to the wall; the plate cuts the tie.
    rope = s.obj("Tied Rope", parent=top, position=(96, 7), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC),
        s.comp("LineRenderer", startColor=WOOD, endColor=WOOD, startWidth=0.08, endWidth=0.08)])
    weight = s.obj("Gravity", parent=rope, position=(0, -2.0), components=[s.comp("Rigidbody2D", mass=1.0)])
    s.obj("Joint", parent=rope, position=(0, 0), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC),
        s.comp("DistanceJoint2D", connectedBody=weight.ref("Rigidbody2D"), distance=2.0)])
    tie = s.obj("Rope Tie", parent=top, position=(97.5, 6.5), components=[
        s.comp("SpriteRenderer", size=(0.3, 0.3), color=METAL, shape="circle")])
    rope.add(s.comp("Rops_D", JointEnd=tie.ref(), EndRopeJoint=True, jointRopePath=20, segmentLength=16,
                    distance=2.0, path=3, NeedToLevelReset=True),
             refresh(s, ctx, level, 96, poll=True))
    ctx["add_piece_hub"](level, rope)
    pressure_switch(s, ctx, level, top, "Rope Switch", 92, FOR_ROPES, {"Ropes": [rope.ref("Rops_D")]})

    # The changer turns into a trigger when the crate hits it; the crate then rests on the shelf under it.
    box(s, top, "Crate Shelf", 101, 3.0, 2.4, 0.3, STONE)
    box(s, top, "Check Ledge", 101, 3.45, 2.0, 0.3, DARK_STONE, tag="Untagged", extra=[
        s.comp("TagToTagChanger", ThisTag="Untagged", HitObjectTag="BoxObject", setDifarentPosition=True)])
    crate = box(s, top, "Falling Crate", 101, 6.0, 0.8, 0.8, WOOD, body=DYNAMIC, tag="BoxObject", extra=[
        s.comp("RefreshScript", PositionForThisPosition=True)])
    ctx["add_piece_hub"](level, crate)

    # Start a mover a quarter second after the press (the plate is long enough for a walking boy to stay on
    # it that long): a stone block rises overhead.
    block = box(s, top, "Rising Block", 110, 3.4, 1.5, 0.6, STONE, extra=[
        s.comp("MoveThings", targetPosition=(0, 2.0), Speed=2.0, startSmoothOrStopSmooth=True)])
    block.add(refresh(s, ctx, level, 108, poll=True, PositionForThisPosition=True))
    block.entry["components"][-2]["fields"]["_refreshScript"] = block.ref("RefreshScript")
    ctx["add_piece_hub"](level, block)
    pressure_switch(s, ctx, level, top, "Mover Switch", 107, FOR_MOVES, {"_moveThings": [block.ref("MoveThings")]},
                    width=2.6, TimeForLateTrigger=0.25)

    # Turn a crank, held down once pressed: its wheel turns a gate arm overhead.
    arm = sprite(s, top, "Gate Arm", 122, 4.0, 2.5, 0.25, METAL)
    crank = s.obj("Switch Crank", parent=top, position=(120, 3.0), components=[
        s.comp("SpriteRenderer", size=(0.7, 0.7), color=METAL, shape="circle", sortingOrder=2)])
    handle = s.obj("Crank Handle", parent=crank, position=(0.3, 0.2))
    crank.add(s.comp("GearRotat", GearFunction=1, ikTransform=handle.ref(), Speed=2.0,
                     ForRotat={"FunctionObject": arm.ref(), "angleLss": 0.0, "angleGreat": 60.0}))
    field(s, top, "Crank Field", 112, 128, gearRotat_=crank.ref("GearRotat"), gearRotat_Bool=True)
    crank.add(refresh(s, ctx, level, 120, gearRotat_=crank.ref("GearRotat")))
    ctx["add_piece_hub"](level, crank)
    pressure_switch(s, ctx, level, top, "Crank Switch", 117, FOR_GEAR, {"_gearRotat": crank.ref("GearRotat")},
                    StartRotation=0.5, SetRotation=-6.0, NotHoldForTime=True)

    # A platform on a springy hold that the walk crosses: up a short ramp, over the platform (it wobbles under
    # the boy) and a half-unit drop back to the floor.
    rise, run = 0.5, 1.3
    length = math.hypot(rise, run)
    box(s, top, "Wobble Ramp", 130.0 + run / 2 + 0.05, rise / 2 - 0.12, length, 0.25, STONE, body=None,
        rotation=math.degrees(math.atan2(rise, run)))
    anchor = s.obj("Platform Anchor", parent=top, position=(132.5, 3.0), components=[
        s.comp("Rigidbody2D", bodyType=STATIC)])
    wobble = box(s, top, "Wobbling Platform", 132.5, rise - 0.15, 2.4, 0.3, WOOD, body=DYNAMIC, extra=[
        s.comp("FixedJoint2D", connectedBody=anchor.ref("Rigidbody2D"))])
    wobble.add(s.comp("HitDo"), refresh(s, ctx, level, 132, poll=True))
    ctx["add_piece_hub"](level, wobble)

    # A lit room: its lamp burns only while the boy is inside.
    lamp = s.obj("Room Lamp", parent=top, position=(142, 3.0), components=[
        s.comp("Light2D", intensity=1.2, outerRadius=4.0, color=WARM)])
    zone(s, top, "Light Room", 142, 2.5, 8, 5, extra=[s.comp("LightOptimaizeTrigger", lights=[lamp.ref("Light2D")])])

    # A stone hung above the walk that swings down once the boy passes under it.
    stone = zone(s, top, "Drop Stone", 152, 4.5, 1.2, 9)
    sprite(s, stone, "Stone", 0, 1.5, 0.8, 2.4, STONE)
    stone.add(s.comp("TriggerForName", Select=TRIGGER_ZONE, TagName="PalyerTrigger"),
              s.comp("RotatByTrigger", DropDoor=True, rotat=(0, 0, -80), Speed=40),
              refresh(s, ctx, level, 152))
    stone.entry["components"][-1]["fields"]["rotatByTrigger_"] = stone.ref("RotatByTrigger")
    ctx["add_piece_hub"](level, stone)

    # A slab leaning off the wall above the walk tips down when the boy steps on its plate.
    slab = sprite(s, top, "Tilting Slab", 166, 4.0, 3.0, 0.3, DARK_STONE, rotation=7.87)
    plate = sprite(s, top, "Slab Plate", 162, 0.05, 1.2, 0.12, METAL, rotation=355.9)
    zone(s, top, "Slab Switch", 162, 0.5, 1.4, 1.0, extra=[
        s.comp("TriggerForDorpPlatform", rotatPlatform=slab.ref(), SwitchPlatform=plate.ref())])


def arrow_row(s, parent, ctx, level, x):
    """A row of spike arrows sunk in the floor (tag "RIP ARROW", two levels below the row) under a zone that
    reaches half a unit above the floor, low enough for a jump to clear."""
    width = ARROWS_IN_ROW * ARROW_GAP
    row = zone(s, parent, "Arrow Row", x, 0.25, width, 0.5)
    spikes = s.obj("Spikes", parent=row, position=(-width / 2 + ARROW_GAP / 2, -1.15))
    arrows = []
    for i in range(ARROWS_IN_ROW):
        holder_ = s.obj("Arrow %d" % (i + 1), parent=spikes, position=(i * ARROW_GAP, 0))
        a = s.obj("Spike", parent=holder_, position=(0, 0), tag="RIP ARROW", layer=KILLER_LAYER, components=[
            s.comp("Rigidbody2D", bodyType=KINEMATIC),
            s.comp("BoxCollider2D", size=(0.08, 0.9), isTrigger=True),
            s.comp("SpriteRenderer", size=(0.06, 0.9), color=METAL, sortingOrder=2)])
        holder_.add(s.comp("PullUpArrows", target=(0, 1.3), BlockSound=i % 4 != 0))
        arrows.append(holder_.ref("PullUpArrows"))
        del a
    # While the boy is over the row his body sensors look for the spikes.
    zone(s, parent, "Arrow Sensing Zone", x, 1.5, width + 2.0, 3.0, tag="Dead")
    row.add(s.comp("ArrowsContoler", timer=1.0, waitDownTimer=1.5, PullUpArrows_=arrows),
            refresh(s, ctx, level, x))
    row.entry["components"][-1]["fields"]["arrowsContoler_"] = row.ref("ArrowsContoler")
    ctx["add_piece_hub"](level, row)
    return row


def level_15(world, ctx):
    level = 15
    floor(world, ctx, level, FLOOR_15)
    s, top = holder(ctx, level)

    # The switch stone: stepping in its zone slides it down for 2 s; it raises a gate block, turns a stone and
    # covers a shadow. Its relay holds back the check point at local 32 until the stone is pressed.
    relay = zone(s, top, "Switch Relay", 31, 2.0, 6, 4)
    stone_zone = s.obj("Switch Stone", parent=relay, position=(-1.5, -1.6), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(1.2, 0.8), isTrigger=True),
        s.comp("SpriteRenderer", size=(1.0, 0.3), color=STONE)])
    pressed = s.obj("Switch Stone Pressed", parent=relay, position=(-1.5, -1.85))
    gate = box(s, top, "Switch Gate", 36, 3.6, 1.0, 1.0, STONE, extra=[s.comp("MoveTarget", target=(0, 1.5), speed=2.0)])
    turning = s.obj("Turning Stone", parent=top, position=(38, 4.5), components=[
        s.comp("SpriteRenderer", size=(0.5, 1.6), color=DARK_STONE), s.comp("RotatByTrigger", rotat=(0, 0, 90), Speed=90)])
    cover = s.obj("Shadow Cover", parent=top, position=(35, 2), components=[
        s.comp("SpriteRenderer", size=(4, 4), color=(0, 0, 0, 0.6), sortingOrder=8),
        s.comp("ShadowObjectHidder")])
    stone_zone.add(s.comp("TriggerForName", Select=TRIGGER_ZONE, TagName="PalyerTrigger"),
                   s.comp("JustSwitch", target=pressed.ref(), speed=0.5, time=2.0, _moveTarget=gate.ref("MoveTarget"),
                          _rotatTrigger=turning.ref("RotatByTrigger"), shadow=cover.ref("ShadowObjectHidder")),
                   refresh(s, ctx, level, 29, poll=True))
    ctx["add_piece_hub"](level, stone_zone)
    turning.add(refresh(s, ctx, level, 38, rotatByTrigger_=turning.ref("RotatByTrigger")))
    ctx["add_piece_hub"](level, turning)
    relay.add(s.comp("LightTrigger", _justSwitch=stone_zone.ref("JustSwitch"), LevelTrigger=True))
    field(s, top, "Switch Field", 24, 40, lightTrigger_=relay.ref("LightTrigger"), lightTrigger_Bool=True)

    # The arrow row: stand over it and the spikes shoot up and pin the boy; the walk jumps it.
    row = arrow_row(s, top, ctx, level, ARROW_ROW_X)
    field(s, top, "Arrow Field", 42, 58, arrowsContoler_=row.ref("ArrowsContoler"), arrowsContoler_Bool=True)

    # The arrow-room plate: it sinks under the boy and slides two arrow blocks up out of the ceiling's way and
    # starts the lift that unlocks the light-layer zone past it.
    lift = box(s, top, "Wall Lift", 80, 6.5, 1.0, 1.4, STONE, extra=[
        s.comp("SingleMove", setPosition=(0, 1.5), Speed=1.0)])
    lift.add(s.comp("RefreshScript", thisLevel=check_point_before(ctx, level, 66), Access=True, PositionForThisPosition=True,
                    singleMove_=lift.ref("SingleMove")))
    ctx["add_piece_hub"](level, lift)
    block_a = box(s, top, "Arrow Block A", 68, 3.6, 0.8, 0.6, METAL, extra=[s.comp("MoveTarget", target=(0, 1.5), speed=3.0)])
    block_b = box(s, top, "Arrow Block B", 70, 3.6, 0.8, 0.6, METAL, extra=[
        s.comp("MoveTarget", target=(0, 1.5), speed=3.0, LoclePosition=True)])
    room_plate = zone(s, top, "Arrow Room Plate", 66, 0.2, 1.4, 0.6)
    sprite(s, room_plate, "Plate", 0, -0.1, 1.2, 0.12, METAL)
    room_plate.add(s.comp("TriggerForArrows", moveTarget_=block_a.ref("MoveTarget"), moveTarget_1=block_b.ref("MoveTarget"),
                          singleMove_=lift.ref("SingleMove")))
    field(s, top, "Arrow Room Field", 62, 74, triggerForArrows_=room_plate.ref("TriggerForArrows"),
          triggerForArrows_Bool=True)

    # The light-layer zone: once the lift has moved, walking in brings the wall into the light and opens it.
    wall = sprite(s, top, "Light Wall", 84, 3.0, 3.0, 2.0, DARK_STONE, layer_name="Briks")
    seal = box(s, top, "Light Seal", 84, 5.5, 3.0, 0.3, STONE)
    edge = s.obj("Light Edge", parent=top, position=(84, 6.0), components=[
        s.comp("EdgeCollider2D", points=[(-1.5, 0), (1.5, 0)])])
    spikes = sprite(s, top, "Light Spikes", 84, 6.4, 2.0, 0.3, METAL)
    zone(s, top, "Light Layer Zone", 84, 2, 4, 4, extra=[
        s.comp("SpriteLayerTrigger", sprites=[wall.ref("SpriteRenderer")], Box2D_1=seal.ref("BoxCollider2D"),
               edge_1=edge.ref("EdgeCollider2D"), edge_2=edge.ref("EdgeCollider2D"), Arrows=spikes.ref(),
               singleMove_=lift.ref("SingleMove"))])

    # Sand pours on a sand-catch: a clump tagged "Send" drops in and shakes the camera; the swing zone beside it
    # would stop the big vehicle, the dust zone would start a roller's dust.
    dust = s.obj("Sand Dust", parent=top, position=(92, 0.2), components=[
        s.comp("DropDust", PrefabObject="dust-puff", Count=3, NewCreateTime=0.2, scale=(0.6, 0.4), Speed=0.5)])
    spray = s.obj("Sand Spray", parent=top, position=(92, 0.5), components=[
        s.comp("ParticleSystem", main={"playOnAwake": False, "startLifetime": 0.6, "startSpeed": 1.5,
                                       "startSize": 0.08, "startColor": SAND, "maxParticles": 40},
               emission={"rateOverTime": 30})])
    zone(s, top, "Sand Catch", 92, 1.0, 2.0, 2.0, extra=[
        s.comp("ShakeCameraHitTrigger", Particles=[spray.ref("ParticleSystem")])])
    zone(s, top, "Sand Dust Catch", 92, 0.3, 2.0, 0.4, extra=[
        s.comp("ShakeCameraHitTrigger", ParticleChanger=True, Particles=[spray.ref("ParticleSystem")],
               DropDust=dust.ref("DropDust"))])
    box(s, top, "Sand Clump", 92, 6.0, 0.4, 0.4, SAND, body=DYNAMIC, tag="Send", layer=0)
    zone(s, top, "Swing Zone", 95, 1.0, 1.5, 2.0, extra=[s.comp("SwingTrigger")])
    zone(s, top, "Dust Drop Zone", 97, 1.0, 1.5, 2.0, extra=[s.comp("TriggerForDustDrops")])

    # The climb-permission zone and the floor strip.
    zone(s, top, "Climb Permission", 104, 2.0, 4, 4, extra=[s.comp("AccsasClimbScript")])
    s.obj("Floor Strip", parent=top, position=(110, 3.5), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC),
        s.comp("BoxCollider2D", size=(0.5, 0.5), isTrigger=True),
        s.comp("JustForLevel12", mask=1 << GROUND_LAYER, xRay=2.0)])

    # The slab the stick's sequence drops; level until then.
    dole = s.obj("Drop Slab", parent=top, position=(118, 4.5), components=[
        s.comp("SpriteRenderer", size=(3.0, 0.3), color=DARK_STONE)])
    dole.add(s.comp("TriggerForDropDole", renderer_=[dole.ref("SpriteRenderer")], SetDropValue=70.0, DropSpeed=1.0,
                    OnShadow=20.0, CameraShakeValue=0.6),
             refresh(s, ctx, level, 118, poll=True))
    ctx["add_piece_hub"](level, dole)


def add_light_layer(world):
    render = world.sections.setdefault("render", {})
    layers = render.setdefault("sortingLayers", ["Default"])
    if "LIGHT" not in layers:
        at = layers.index("Briks") + 1 if "Briks" in layers else len(layers)
        layers.insert(at, "LIGHT")


def build(world, ctx):
    plate_template(ctx)
    add_light_layer(world)
    level_14(world, ctx)
    level_15(world, ctx)
