"""The set pieces of levels 16-18: the sun-light room (16), the hanging climb boxes and the stone door (17), the
rope lift and a fly swarm (18 west), the roller machine and the big wheel (18 east); and the flies under level
13's drawbridge, which its fall scatters.

Everything stands in the level's piece template (piece-local (0, 0) is the level's start + (PIECE_X, 0)), on a
floor of its own at the start's height, reserved from the generic ground so the walk passes over it. What would
block the walk (the stone door, the lift, the drum, the wheel) stands above the walk's head room or beside it.
Each part has its own reset hub, listed in the piece's ResetPrefab with thisLevel = the check point before it;
the driver-stepped ones get an activation field. World points a mechanism keeps as fields (the roller machine's
sound point and its right bucket way, the hand light's torch line, the wheel's markers) are worked out from the
section's position here, so they follow the section.
"""

GROUND_LAYER = 23
LIGHT_LAYER = 9  # the rope edge the lift's probe looks for
FLOOR = (0.28, 0.27, 0.25, 1)
STONE = (0.45, 0.43, 0.40, 1)
WOOD = (0.42, 0.32, 0.22, 1)
METAL = (0.35, 0.36, 0.40, 1)
SUN = (1.0, 0.9, 0.55, 0.35)
GLOW = (1.0, 0.95, 0.7, 0)
BLOOD = (0.45, 0.05, 0.05, 1)
KINEMATIC = 1
STATIC = 2
NOTHIG = 7
START_OR_STOP = 2
HEAD_ROOM = 3.0  # the walk keeps this much free above its floor


def dust(s, color=(0.8, 0.75, 0.6, 0.6), size=0.06, rate=12.0):
    """A slow drift of small motes, started by its mechanism."""
    return s.comp("ParticleSystem",
                  main={"duration": 2.0, "looping": True, "playOnAwake": False, "startLifetime": 1.5,
                        "startSpeed": 0.4, "startSize": size, "startColor": color, "maxParticles": 60},
                  emission={"enabled": True, "rateOverTime": rate},
                  shape={"enabled": True, "kind": 0, "angle": 35, "radius": 0.3})


def piece(ctx, level):
    return ctx["piece_templates"][level], ctx["piece_roots"][level]


def check_point_before(ctx, level, local_x):
    points = [i for i, p in enumerate(ctx["check_points"])
              if any(c["type"] == "LEVAL_CHACK_Points" and c["fields"]["MainLeval_For_Save"] == level
                     for c in p.entry["components"])]
    x0 = ctx["level_x"][level] + ctx["piece_x"]
    best = points[0]
    for i in points:
        if ctx["check_points"][i].entry["position"][0] - x0 <= local_x:
            best = i
    return best


def refresh(s, ctx, level, local_x, poll=False, **links):
    return s.comp("RefreshScript", thisLevel=check_point_before(ctx, level, local_x), Access=not poll, **links)


def floor(s, ctx, level, parent, x0, x1):
    """The part's floor, piece-local x0..x1 at the start's height, reserved from the generic ground."""
    s.obj("Floor", parent=parent, position=((x0 + x1) / 2, -0.5), layer=GROUND_LAYER, components=[
        s.comp("BoxCollider2D", size=(x1 - x0, 1)),
        s.comp("SpriteRenderer", size=(x1 - x0, 1), color=FLOOR)])
    sx, sy = ctx["level_start"][level]
    px = sx + ctx["piece_x"]
    ctx["reserve_ground"](level, px + x0, px + x1, sy, sy)


def piece_point(ctx, level, lx, ly):
    sx, sy = ctx["level_start"][level]
    return (sx + ctx["piece_x"] + lx, sy + ly)


def sprite(s, parent, name, x, y, w, h, color, shape=None, rotation=None, active=None, layer=None, extra=()):
    c = s.comp("SpriteRenderer", size=(w, h), color=color, **({"shape": shape} if shape else {}))
    return s.obj(name, parent=parent, position=(x, y), rotation=rotation, active=active, layer=layer,
                 components=[c] + list(extra))


def solid(s, parent, name, x, y, w, h, color, body=KINEMATIC, tag=None, layer=GROUND_LAYER, rotation=None,
          extra=()):
    comps = [s.comp("BoxCollider2D", size=(w, h)), s.comp("SpriteRenderer", size=(w, h), color=color)]
    if body is not None:
        comps.insert(0, s.comp("Rigidbody2D", bodyType=body))
    return s.obj(name, parent=parent, position=(x, y), tag=tag, layer=layer, rotation=rotation,
                 components=comps + list(extra))


def sensor(s, w, h, dx=0.0, dy=0.0, kinematic=False):
    """A trigger zone. Zones the boy's kinematic sensors or the moving beam enter are static; the beam itself and
    the zones the step driver's trigger enters carry a kinematic body."""
    box = s.comp("BoxCollider2D", size=(w, h), offset=(dx, dy), isTrigger=True)
    return [s.comp("Rigidbody2D", bodyType=KINEMATIC), box] if kinematic else [box]


def field(s, parent, x, w, **kinds):
    return s.obj("Activation Field", parent=parent, position=(x, 3), components=sensor(s, w, 8, kinematic=True) + [
        s.comp("AccessFeeldPlatform", **kinds)])


def lit_surface(s, parent, name, x, y, sound, ledge_y):
    """A surface the beam lights: glow first; the line (the passage ledge) second, its light and sparks under it."""
    o = s.obj(name, parent=parent, position=(x, y), components=sensor(s, 0.8, 1.2))
    sprite(s, o, "Glow", 0, 0, 0.8, 1.2, GLOW)
    line = s.obj("Light Line", parent=o, position=(0, ledge_y), layer=GROUND_LAYER, components=[
        s.comp("SpriteRenderer", size=(2.4, 0.25), color=(1, 0.95, 0.7, 0)),
        s.comp("BoxCollider2D", size=(2.4, 0.25))])
    s.obj("Line Light", parent=line, components=[s.comp("Light2D", intensity=0.0, outerRadius=4.0,
                                                        color=(1.0, 0.9, 0.6, 1))])
    s.obj("Sparks", parent=line, components=[dust(s)])
    o.add(s.comp("LightReflect", Sound=sound))
    return o


LADDER_LAYER = 19
RUNG_0 = 2.46  # as the climbing course's ladder: the boy mounts at rung 1 and hands over to the ledge at the top
RUNG_GAP = 0.5
MARKER_OUT = 0.045


def ladder_up(s, parent, x1, top):
    """A ladder just right of a shelf whose right corner is (x1, top), with the corner's ledge marker: the way up
    from the walk. Its top rung is 0.54 under the shelf's top, like the climbing course's."""
    x = x1 + 0.1
    rungs = int(round((top - 0.54 - RUNG_0) / RUNG_GAP)) + 1
    ladder = s.obj("Ladder", parent=parent, position=(x, 0.0), layer=LADDER_LAYER)
    for i in range(rungs):
        rung = s.obj("Rung %d" % i, parent=ladder, position=(0.0, RUNG_0 + i * RUNG_GAP), layer=LADDER_LAYER,
                     components=[s.comp("BoxCollider2D", size=(0.6, 0.12), isTrigger=True),
                                 s.comp("SpriteRenderer", size=(0.6, 0.08), color=WOOD)])
        s.obj("Ancer", parent=rung)
    s.obj("Climb Yallow", parent=parent, position=(x1 + MARKER_OUT, top - 0.02), tag="Climb Yallow", components=[
        s.comp("BoxCollider2D", size=(0.3, 0.3), isTrigger=True)])


def lamp(s, parent, x, y, radius=12.0):
    s.obj("Light", parent=parent, position=(x, y), components=[
        s.comp("Light2D", intensity=0.8, outerRadius=radius, color=(0.9, 0.85, 0.75, 1))])


def level_16(ctx):
    """The sun-light room, east of the pulling door's floor (section x from 78 on)."""
    level = 16
    s, top = piece(ctx, level)
    part = s.obj("Sun Light Room", parent=top, position=(0, 0))
    floor(s, ctx, level, part, 61, 79)

    # The mirror on its crank: cranked up to 5 degrees it sends the beam (twice its angle, while the boy stands
    # at it) over the surfaces and the plate; at rest the beam runs level, under them.
    wheel = s.obj("Mirror Crank Wheel", parent=part, position=(60.2, 2.4), components=[
        s.comp("SpriteRenderer", size=(0.6, 0.6), color=METAL, shape="circle")])
    s.obj("Spoke", parent=wheel, position=(0, 0.2), components=[
        s.comp("SpriteRenderer", size=(0.08, 0.4), color=STONE, sortingOrder=1)])
    crank = s.obj("Mirror Crank", parent=part, position=(61.0, 1.0), tag="Rotat Gear", components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(1.2, 1.6), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle", sortingOrder=2)])
    handle = s.obj("Crank Handle", parent=crank, position=(0.3, 0.2))
    crank.add(s.comp("GearRotat", GearFunction=1, ikTransform=handle.ref(), Speed=2.0,
                     ForRotat={"FunctionObject": wheel.ref(), "angleLss": 0.0, "angleGreat": 5.0}),
              refresh(s, ctx, level, 61, gearRotat_=crank.ref("GearRotat")))
    ctx["add_piece_hub"](level, crank)
    field(s, part, 61, 6, gearRotat_=crank.ref("GearRotat"), gearRotat_Bool=True)
    mirror = s.obj("Sun Mirror", parent=part, position=(62, 1.0), components=sensor(s, 1.4, 2.0) + [
        s.comp("GearSwitchRotatThisObjectRotat", RotatObject=wheel.ref())])
    sprite(s, mirror, "Mirror Glow", 0, 0, 0.3, 1.2, GLOW)
    sprite(s, mirror, "Mirror", 0, 0, 0.15, 1.2, METAL)
    beam = s.obj("Sun Beam", parent=part, position=(62, 1.0), rotation=90)
    s.obj("Sun Light", parent=beam, position=(8, 0), tag="Sun Light Reflect", components=sensor(s, 16, 0.25, kinematic=True) + [
        s.comp("SpriteRenderer", size=(16, 0.12), color=SUN)])
    mirror.add(s.comp("SunRefleckt", lightRotat=beam.ref()))
    # A respawn turns the beam back off the surfaces and the plate, so they see it arrive again.
    beam.add(refresh(s, ctx, level, 62, PositionForThisPosition=True))
    ctx["add_piece_hub"](level, beam)

    # Two lit surfaces: the first opens a ledge and frees a check point, the second is lit by the stand.
    first = lit_surface(s, part, "Lit Surface", 66, 1.9, True, 1.3)
    last_point = max(i for i, p in enumerate(ctx["check_points"])
                     if any(c["type"] == "LEVAL_CHACK_Points" and c["fields"]["MainLeval_For_Save"] == level
                            for c in p.entry["components"]))
    first.add(s.comp("EnableChackPoint", Level=last_point))
    second = lit_surface(s, part, "High Surface", 70, 5.5, False, 1.0)
    stand = s.obj("Stand Reflector", parent=part, position=(70, 2.4), components=sensor(s, 0.6, 0.8))
    sprite(s, stand, "Stand Glow", 0, 0, 0.6, 0.8, GLOW)
    sprite(s, part, "Stand Pole", 70, 1.0, 0.12, 2.0, METAL)
    stand.add(s.comp("StandedLightReflect", StandLightReflect=second.ref("LightReflect")))

    # The heat plate; heated through it drops the drawbridge, lets the log fall and the rope go.
    breaker = s.obj("Bridge Breaker", parent=part, position=(74, 0))
    holder = s.obj("Plate Holder", parent=breaker, position=(0, 3.1))
    plate = s.obj("Heat Plate", parent=holder, position=(0, 0), components=sensor(s, 0.8, 0.8) + [
        s.comp("SpriteRenderer", size=(0.8, 0.8), color=(0.2, 0.2, 0.2, 1))])
    sprite(s, plate, "Heat Glow", 0, 0, 0.9, 0.9, (0.81, 0.63, 0.17, 0))
    plate.add(s.comp("LightTriggers", Speed=3.0))
    bridge = solid(s, part, "Drawbridge", 77, 5.0, 3, 0.3, WOOD, rotation=-51,
                   extra=[s.comp("JointRotatPlatform")])
    log = solid(s, part, "Hanging Log", 78, 6.5, 0.5, 2.0, WOOD, extra=[s.comp("ClimbObjects", limit=30.0)])
    rope = sprite(s, part, "Log Rope", 78, 8.0, 0.06, 1.2, (0.6, 0.55, 0.45, 1))
    breaker.add(refresh(s, ctx, level, 74, poll=True),
                s.comp("BridgeDistroyer", climbOb=log.ref("ClimbObjects"), rotatPlatform=bridge.ref("JointRotatPlatform"),
                       plateTrigger=plate.ref("LightTriggers"), ropePess=rope.ref("SpriteRenderer")))
    ctx["add_piece_hub"](level, breaker)
    ctx["sun_light"] = {"mirror": mirror, "plate": plate, "surface": first, "crank": crank}


def level_17(ctx):
    """The hanging climb boxes, the three-stage stone door with its scorpion, and the last door."""
    level = 17
    s, top = piece(ctx, level)
    part = s.obj("Climb Boxes", parent=top, position=(0, 0))
    floor(s, ctx, level, part, -4, 60)
    y = HEAD_ROOM + 3.0  # the set piece hangs over the walk, on a shelf above its head room
    solid(s, part, "Box Shelf", 27, HEAD_ROOM + 0.75, 34, 0.5, STONE, body=None)
    ladder_up(s, part, 44, HEAD_ROOM + 1.0)

    # The stone door and what it drives.
    walker = s.obj("Scorpion Walker", parent=part, position=(30, y + 0.4), components=[
        s.comp("SpriteRenderer", size=(1.2, 0.5), color=(0.2, 0.15, 0.1, 1))])
    a = s.obj("Walker Point A", parent=part, position=(30, y + 0.4))
    b = s.obj("Walker Point B", parent=part, position=(26, y + 0.4))
    walker.add(s.comp("FollowPaths", _pathFollow=[{"pathObjects": q.ref(), "speed": 1.0} for q in (a, b)],
                      defaltSpeed=1.0))
    blood = sprite(s, part, "Scorpion Blood", 30, y, 1.4, 0.15, BLOOD, active=False)
    claw = s.obj("Severed Claw", parent=part, position=(31, y + 0.6), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("SpriteRenderer", size=(0.7, 0.25), color=(0.25, 0.2, 0.12, 1))])
    halves = [s.obj(n, parent=claw, position=(-0.3, dy), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("EdgeCollider2D", points=[[-0.25, 0], [0.25, 0]])])
        for n, dy in (("Upper Claw", 0.12), ("Lower Claw", -0.12))]
    hand = s.obj("Claw Drop", parent=part, active=False, components=[
        s.comp("ScorpianHand", scorpianHand=claw.ref(), UpHand=halves[0].ref(), DownHand=halves[1].ref())])
    door = s.obj("Stone Door", parent=part, position=(30, y - 0.5), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(1.2, 3.0)),
        s.comp("SpriteRenderer", size=(1.2, 3.0), color=STONE)])
    left = sprite(s, door, "Door Left", -0.9, 1.3, 0.6, 0.2, STONE)
    right = sprite(s, door, "Door Right", 0.9, 1.3, 0.6, 0.2, STONE)
    dusts = [s.obj("Door Dust %d" % i, parent=part, position=(29 + 2 * i, y), components=[s.comp("DropDust")])
             for i in range(2)]
    door.add(s.comp("DropBoxTriggerDoor", Scorpion=walker.ref(), Left=left.ref(), Right=right.ref(),
                    ScorpionHand_=hand.ref(), ScopionBlood=blood.ref(),
                    dropDusts=[d.ref("DropDust") for d in dusts]))

    # The last door over the boxes' corner, held open until a falling box strikes it.
    last = solid(s, part, "Last Door", 40, y + 1.0, 0.3, 2.5, STONE)
    # The pushed box: its hook travels the way while the boy shoves the crate below it.
    crate = solid(s, part, "Crate", 14, HEAD_ROOM + 1.3, 0.9, 0.9, WOOD, body=None)
    crate_body = crate.entry["components"]
    crate_body.insert(0, s.comp("Rigidbody2D", mass=4))
    crate.add(s.comp("ObjectWightSpeed", My_Wight=10))
    hook = s.obj("Pushed Hook", parent=part, position=(12, y + 2.5), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("SpriteRenderer", size=(0.2, 0.2), color=METAL)])
    way = [s.obj("Hook Way %d" % i, parent=part, position=(12 + 9 * i, y + 2.5)) for i in range(3)]
    chosen = sprite(s, part, "Fallen Plank", 24, y - 1.0, 1.6, 0.2, WOOD, extra=[s.comp("PositionChoiser")])
    pushed = s.obj("Pushed Box", parent=part, position=(12, y + 1.4), tag="Door", layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", mass=3),
        s.comp("BoxCollider2D", size=(1.0, 1.0)),
        s.comp("SpriteRenderer", size=(1.0, 1.0), color=WOOD),
        s.comp("DistanceJoint2D", connectedBody=hook.ref("Rigidbody2D"), distance=0.9, autoConfigureDistance=False)])
    # The lever box hangs on a kinematic hook and drops with it when its lever is thrown.
    lever_hook = s.obj("Lever Hook", parent=part, position=(36, y + 2.5), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("SpriteRenderer", size=(0.2, 0.2), color=METAL)])
    lever_box = s.obj("Lever Box", parent=part, position=(36, y + 1.4), tag="Door", layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", mass=3),
        s.comp("BoxCollider2D", size=(1.0, 1.0)),
        s.comp("EdgeCollider2D", points=[[-0.5, 0.5], [0.5, 0.5]]),
        s.comp("SpriteRenderer", size=(1.0, 1.0), color=WOOD),
        s.comp("DistanceJoint2D", connectedBody=lever_hook.ref("Rigidbody2D"), distance=0.9,
               autoConfigureDistance=False)])
    lever = s.obj("Box Lever", parent=part, position=(48, 0), components=[s.comp("Rigidbody2D", bodyType=KINEMATIC)])
    gear_ob = sprite(s, lever, "gear", 0, 0.35, 0.5, 0.5, METAL, shape="circle", rotation=27)
    sprite(s, gear_ob, "Trigger", 0, 0.9, 0.12, 0.9, METAL)
    s.obj("Grip", parent=lever, position=(0, 0.8), tag="GEAR",
          components=[s.comp("BoxCollider2D", size=(1.5, 2.0), isTrigger=True)])
    lever.add(s.comp("Gear_And_Switch", Gear_List=START_OR_STOP))
    s.obj("Send Marker", parent=part, position=(36, y - 1.2), tag="Send", components=sensor(s, 1.0, 0.4))
    kill = sprite(s, part, "Box Kill Zone", 38, y - 1.5, 4, 0.2, (0.3, 0.0, 0.0, 0.4))
    lamp(s, part, 20, y + 1)
    lamp(s, part, 38, y + 1)
    zone = s.obj("Box Zone", parent=part, position=(28, 2.5), components=sensor(s, 36, 6))
    zone.add(s.comp("TriggerForScriptRun", GetTag="PalyerTrigger", climbBox_1=pushed.ref("MovingClimbBox"),
                    climbBox_2=lever_box.ref("MovingClimbBox"), _HitRotation=last.ref("HitRotation"),
                    DeadZoneOb=kill.ref()))
    last.add(s.comp("HitRotation", ClimbBox1=pushed.ref("Rigidbody2D"), ClimbBox2=lever_box.ref("Rigidbody2D")))
    pushed.add(s.comp("MovingClimbBox", BoxPushValue=crate.ref("Rigidbody2D"), ObjectWight_=crate.ref("ObjectWightSpeed"),
                      Joint2D=hook.ref(), pathFallow=[w.ref() for w in way], triggerDoor=door.ref("DropBoxTriggerDoor"),
                      positionChoiser_=chosen.ref("PositionChoiser"), SetBoxClimbPosition=(38.5, y - 1.0),
                      NextUpdate=True, NextMovingClimbBox=lever_box.ref("MovingClimbBox"),
                      secondPosition=(24, y - 1.0)))
    lever_box.add(s.comp("MovingClimbBox", Joint2D=lever_hook.ref(), Switch_=lever.ref("Gear_And_Switch"),
                         triggerDoor=door.ref("DropBoxTriggerDoor"), hitRotation_=last.ref("HitRotation"),
                         triggerForScriptRunReset=zone.ref("TriggerForScriptRun"), SetBoxClimbPosition=(39.7, y - 1.0),
                         ResetMovingClimbBox=pushed.ref("MovingClimbBox")))
    # The pushed box's reset leaves the door at stage 1; the lever box's, run after it, puts it back to its start.
    for box in (pushed, lever_box):
        box.add(refresh(s, ctx, level, 10, movingClimbBox_=box.ref("MovingClimbBox")))
        ctx["add_piece_hub"](level, box)
    lever.add(refresh(s, ctx, level, 44, gear_And_Switch_=lever.ref("Gear_And_Switch")))
    ctx["add_piece_hub"](level, lever)
    field(s, part, 28, 36, triggerForScriptRun_=zone.ref("TriggerForScriptRun"), triggerForScriptRun_Bool=True,
          dropBoxTriggerDoor_=door.ref("DropBoxTriggerDoor"), dropBoxTriggerDoor_Bool=True,
          movingClimbBox_=lever_box.ref("MovingClimbBox"), movingClimbBox_Bool=True,
          followPaths_=walker.ref("FollowPaths"), followPaths_Bool=True,
          scorpianHand_=hand.ref("ScorpianHand"), scorpianHand_Bool=True,
          gear_And_Switch_=lever.ref("Gear_And_Switch"), gear_And_Switch_Bool=True)
    ctx["climb_boxes"] = {"door": door, "pushed": pushed, "lever_box": lever_box, "lever": lever, "zone": zone}


def level_18(ctx):
    """West: the rope lift and its collapse, a fly swarm. East: the roller machine and the big wheel."""
    level = 18
    s, top = piece(ctx, level)
    west = s.obj("Rope Lift", parent=top, position=(0, 0))
    floor(s, ctx, level, west, -4, 140)
    y = HEAD_ROOM + 1.0

    # The block on its shelf above the walk pays out the lift's rope; pushed to the edge its probe cuts it.
    solid(s, west, "Block Shelf", 16, y - 0.25, 28, 0.5, STONE, body=None)
    ladder_up(s, west, 30, y)
    pulley = s.obj("Pulley", parent=west, position=(20, y + 7), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("SpriteRenderer", size=(0.8, 0.8), color=METAL, shape="circle")])
    wheel_l = s.obj("Pulley Wheel Left", parent=west, position=(19, y + 7),
                    components=[s.comp("RotatGearWeelsSpeed", WeelSpeed=1.0)])
    wheel_r = s.obj("Pulley Wheel Right", parent=west, position=(21, y + 7),
                    components=[s.comp("RotatGearWeelsSpeed", WeelSpeed=-1.0)])
    lift = s.obj("Lift", parent=west, position=(20, y + 3.5), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", mass=6, constraints=4),
        s.comp("BoxCollider2D", size=(2.0, 0.3)),
        s.comp("SpriteRenderer", size=(2.0, 0.3), color=WOOD),
        s.comp("DistanceJoint2D", connectedBody=pulley.ref("Rigidbody2D"), distance=2.77, maxDistanceOnly=True,
               autoConfigureDistance=False)])
    mark = s.obj("Lift Impact Height", parent=west, position=(20, y + 0.5))
    edge = s.obj("Rope Edge", parent=west, position=(12.5, y + 0.4), tag="Rope Edge", layer=LIGHT_LAYER,
                 components=sensor(s, 0.3, 0.3))
    block = s.obj("Lift Block", parent=west, position=(4, y + 0.5), tag="BoxObject", layer=GROUND_LAYER)
    probe = s.obj("Block Probe", parent=block, position=(0.6, -0.3))
    cut_rope = s.obj("Cut Rope", parent=west, components=[
        s.comp("LineRenderer", startWidth=0.05, endWidth=0.05, useWorldSpace=False,
               positions=[(4, y + 1, 0), (20, y + 7, 0)])])
    pieces = [solid(s, west, "Bridge Piece %d" % i, 24 + i * 1.2, y + 3.3, 1.1, 0.2, WOOD) for i in range(3)]
    broken = s.obj("Broken Pieces", parent=west, position=(25, y + 0.2), active=False)
    for i in range(3):
        sprite(s, broken, "Broken Piece %d" % i, i * 1.0, 0, 0.6, 0.15, WOOD, rotation=10 * i)
    collapse = s.obj("Lift Collapse", parent=west, position=(20, 0))
    collapse.add(s.comp("Act", Actvies=[p.ref() for p in pieces]),
                 s.comp("DestroySelector", createObject=broken.ref(), thisTime=2.0, Active=collapse.ref("Act")),
                 s.comp("LiftBroken", LineRenderRopeCuter=cut_rope.ref(), Brig=block.ref(), Lift=lift.ref(),
                        BrigPuller=lift.ref(),
                        wheelRotatLeft=wheel_l.ref("RotatGearWeelsSpeed"), wheelRotatRight=wheel_r.ref("RotatGearWeelsSpeed"),
                        DestroyDistance=mark.ref()))
    block.add(s.comp("Rigidbody2D", mass=8, constraints=4),
              s.comp("BoxCollider2D", size=(1.0, 1.0)),
              s.comp("EdgeCollider2D", points=[[-0.5, 0.5], [0.5, 0.5]]),
              s.comp("SpriteRenderer", size=(1.0, 1.0), color=STONE),
              s.comp("ObjectWightSpeed", My_Wight=20),
              refresh(s, ctx, level, 4, poll=True, PositionForThisPosition=True),
              s.comp("DistanceLift", Lifter=lift.ref(), distanceJoint=lift.ref("DistanceJoint2D"), LeftRay=probe.ref(),
                     Mask=1 << LIGHT_LAYER, _LiftBroken=collapse.ref("LiftBroken"),
                     Weels=[wheel_l.ref("RotatGearWeelsSpeed"), wheel_r.ref("RotatGearWeelsSpeed")], destroyForTime=1.0))
    ctx["add_piece_hub"](level, block)

    lamp(s, west, 14, y + 3)
    # A fly swarm over the walk; the boy's step driver brings it to life.
    s.obj("Fly Swarm", parent=west, position=(34, 1.6), components=sensor(s, 6, 3, kinematic=True) + [
        s.comp("Tiny_Bugs", Defould_Fly_Image="fly", unit_Flys=30, Fly_Aera=(1.2, 0.6))])

    # East: the roller machine. Its lever starts the drum; the gear slides in and the buckets run.
    east = s.obj("Roller Machine", parent=top, position=(60, 0))
    solid(s, east, "Machine Floor", 5, HEAD_ROOM + 0.75, 14, 0.5, STONE, body=None)
    ladder_up(s, east, 12, HEAD_ROOM + 1.0)
    levers = {}
    for name, x in (("Drum Lever", 0), ("Gear Lever", 3), ("Locked Lever", 6), ("Reset Lever", 9)):
        l = s.obj(name, parent=east, position=(x, HEAD_ROOM + 1.0), components=[s.comp("Rigidbody2D", bodyType=KINEMATIC)])
        g = sprite(s, l, "gear", 0, 0.35, 0.5, 0.5, METAL, shape="circle", rotation=27)
        sprite(s, g, "Trigger", 0, 0.9, 0.12, 0.9, METAL)
        s.obj("Grip", parent=l, position=(0, 0.8), tag="GEAR",
              components=[s.comp("BoxCollider2D", size=(1.5, 2.0), isTrigger=True)])
        l.add(s.comp("Gear_And_Switch", Gear_List=NOTHIG))
        levers[name] = l
    drum = s.obj("Drum", parent=east, position=(14, HEAD_ROOM + 5), components=[
        s.comp("SpriteRenderer", size=(3, 3), color=METAL, shape="circle")])
    sprite(s, drum, "Drum Spoke", 0, 0, 3, 0.2, STONE)
    gear = sprite(s, east, "Big Gear", 18, HEAD_ROOM + 7, 1.6, 1.6, STONE, shape="circle")
    haze = sprite(s, east, "Dust Haze", 14, HEAD_ROOM + 5, 10, 6, (0.7, 0.6, 0.45, 0))
    dusts = {n: s.obj(n, parent=east, position=(14, HEAD_ROOM + 3), active=False,
                      components=[dust(s)])
             for n in ("Drum Dust 1", "Drum Dust 2", "Drop Dust", "Slide Dust", "Elevator Dust")}
    left_way = [piece_point(ctx, level, 82, HEAD_ROOM + 1), piece_point(ctx, level, 82, HEAD_ROOM + 5),
                piece_point(ctx, level, 82, HEAD_ROOM + 9)]
    right_way = [piece_point(ctx, level, 86, HEAD_ROOM + 9), piece_point(ctx, level, 86, HEAD_ROOM + 5),
                 piece_point(ctx, level, 86, HEAD_ROOM + 1)]
    buckets, emitters = [], []
    far = s.obj("Bucket Dust Source", parent=east, position=(24, HEAD_ROOM + 12))
    for i in range(4):
        b = s.obj("Bucket %d" % i, parent=east, position=(22 + 4 * (i // 2), HEAD_ROOM + 1 + 4 * (i % 2)))
        mask = s.obj("Bucket Mask", parent=b, position=(0, 0))
        b.add(s.comp("SpriteRenderer", size=(0.8, 0.6), color=WOOD),
              s.comp("TriggerForRoller", _spritMask=mask.ref(), distancePosition=far.ref(), _renderer=b.ref("SpriteRenderer")))
        buckets.append(b)
        emitters.append(s.obj("Bucket Dust %d" % i, parent=east, active=False,
                              components=[dust(s)]))
    conveyor = s.obj("Bucket Conveyor", parent=east, components=[
        s.comp("PathFounding", R_Buckets=[b.ref() for b in buckets], StartPosition=left_way[0],
               MiddlePosition=left_way[1], endPosition=left_way[2], RightStartPosition=right_way[0],
               RightMiddlePosition=right_way[1], RightEndPosition=(right_way[2][0], right_way[2][1], 0))])
    drum.add(refresh(s, ctx, level, 60, poll=True),
             s.comp("RoolerEngin", _gear=levers["Drum Lever"].ref("Gear_And_Switch"),
                    _BigWheelGear=levers["Gear Lever"].ref("Gear_And_Switch"),
                    EnableSwitck=levers["Locked Lever"].ref("Gear_And_Switch"),
                    GeatSwitch=levers["Reset Lever"].ref("Gear_And_Switch"),
                    _PathFounding=conveyor.ref("PathFounding"),
                    dustParticle1=dusts["Drum Dust 1"].ref("ParticleSystem"),
                    dustParticle2=dusts["Drum Dust 2"].ref("ParticleSystem"),
                    DropDust=dusts["Drop Dust"].ref("ParticleSystem"), SlidDust=dusts["Slide Dust"].ref("ParticleSystem"),
                    ElevatorDust=dusts["Elevator Dust"].ref("ParticleSystem"), BigDust=haze.ref("SpriteRenderer"),
                    diarwction=0.0, StartSpeed=4.0, RolerBucets=[b.ref() for b in buckets],
                    Variants=[e.ref() for e in emitters], bigGearOb=gear.ref(), bigGearRotat=-1.2,
                    setPosition=(17, HEAD_ROOM + 7), SoundPoint=piece_point(ctx, level, 74, HEAD_ROOM + 5)))
    ctx["add_piece_hub"](level, drum)
    lamp(s, east, 14, HEAD_ROOM + 5, 16.0)

    # The big wheel, beside the walk, and two markers it takes as its respawn place.
    wheel_x = 120
    wheel = s.obj("Big Wheel", parent=top, position=(wheel_x, HEAD_ROOM + 2.5), layer=GROUND_LAYER)
    roller = sprite(s, wheel, "Wheel Spokes", 0, 0, 3.6, 0.25, WOOD)
    brake = s.obj("Wheel Brake", parent=wheel, position=(0, -1.8), components=[s.comp("BoxCollider2D", size=(1.0, 0.2))])
    wheel.add(s.comp("Rigidbody2D", mass=20),
              s.comp("CircleCollider2D", radius=1.8),
              s.comp("SpriteRenderer", size=(3.6, 3.6), color=WOOD, shape="circle"),
              refresh(s, ctx, level, wheel_x, poll=True, PositionForThisPosition=True),
              s.comp("BIgVehicle", Break=brake.ref("BoxCollider2D"), RollerOB=roller.ref(),
                     getPosition=piece_point(ctx, level, wheel_x, HEAD_ROOM + 2.5)))
    ladder_up(s, top, wheel_x + 11, HEAD_ROOM + 1.0)
    s.obj("Wheel Shelf", parent=top, position=(wheel_x + 4, HEAD_ROOM + 0.75), layer=GROUND_LAYER, components=[
        s.comp("BoxCollider2D", size=(14, 0.5)), s.comp("SpriteRenderer", size=(14, 0.5), color=STONE)])
    for i, mx in enumerate((wheel_x + 4, wheel_x + 8)):
        s.obj("Wheel Marker %d" % i, parent=top, position=(mx, HEAD_ROOM + 2.5), tag="Moving Plat", components=sensor(s, 0.5, 3) + [
            s.comp("WheelbrowLevelPosition", SetPosition=piece_point(ctx, level, mx, HEAD_ROOM + 2.5),
                   Level=check_point_before(ctx, level, mx))])
    ctx["add_piece_hub"](level, wheel)
    lamp(s, top, wheel_x + 4, HEAD_ROOM + 4)
    ctx["set_pieces_18"] = {"block": block, "drum": drum, "wheel": wheel}


def fly_template(ctx):
    fly = ctx["template"]("fly")
    fly.obj("Fly", components=[fly.comp("SpriteRenderer", size=(0.06, 0.06), color=(0.05, 0.05, 0.05, 1),
                                        shape="circle"), fly.comp("Little_Fly")])


def level_13_swarm(ctx):
    """The flies under level 13's drawbridge, which its fall scatters."""
    s, top = piece(ctx, 13)
    bridge = s.by_name.get("Drawbridge")
    if bridge is None:
        return
    swarm = s.obj("Bridge Flies", parent=top, position=(27.5, 1.4), components=sensor(s, 5, 2.5, kinematic=True) + [
        s.comp("Tiny_Bugs", Defould_Fly_Image="fly", unit_Flys=12, Fly_Aera=(1.0, 0.5))])
    for c in bridge.entry["components"]:
        if c["type"] == "JointRotatPlatform":
            c.setdefault("fields", {})["tiny_Bugs"] = swarm.ref()


def build(world, ctx):
    fly_template(ctx)
    level_13_swarm(ctx)
    level_16(ctx)
    level_17(ctx)
    level_18(ctx)
