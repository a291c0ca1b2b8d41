"""Movers, doors and lifts in levels 6 and 7, built into the two levels' piece templates.

Everything is placed relative to its level section (the piece is made under the section), CONTENT_X past the
level's start, on a floor of its own whose top is the section's y 0, inside the level zone (y -20..20). Each resettable mechanism has a reset
hub listed in the piece's ResetPrefab, reset from the check point before it.

- Level 6: three one-shot movers, one of each sound kind (wood: smooth start and wheels; medium stone; big
  wall), each sent off by a zone the boy walks into; a swinging push plate; a crank that turns a wheel which
  lifts a slab and slides its partner, and a follower turning with the wheel.
- Level 7 west: a drop door and a counter-weighted door, each on its lever (a lamp on a path sets off through
  the counter-weighted door once it is up); a gate that follows the counter-weight the other way; a sand door whose two sand bodies two levers release; a slide mark.
- Level 7 east: a three-floor elevator worked by a spring-back lever at its foot and one at its top floor (one
  floor per throw), held by a rope
  edge hanging in its stop zone until the boy winds the edge up with the winch lever; a two-point lift on its lever; a rope whose middle point the boy
  cuts by walking into it; a wave line thrown at each tap.

The driver-stepped parts (levers, crank, doors, ropes) are each inside an activation field; fields that list
the same kind leave a gap between them, so the activation trigger leaves one before it enters the next.
"""

GROUND_LAYER = 23
KINEMATIC, STATIC = 1, 2
FLOOR = (0.30, 0.29, 0.27, 1)
STONE = (0.45, 0.43, 0.40, 1)
WOOD = (0.50, 0.36, 0.22, 1)
METAL = (0.35, 0.36, 0.40, 1)
SAND = (0.80, 0.70, 0.45, 1)
START_OR_STOP, AUTOMETIC = 2, 3
SECTION = (-8.0, 42.0)  # the content's x span around its origin
# The content's origin lies this far past the level's start: its level piece is made only once the boy is
# inside the section, so the piece's floor and walls must not reach back over the start. One check-point
# spacing, so the content keeps its check points at its own 0, 8, 16, ...
CONTENT_X = 8.0


def kinematic(s):
    return s.comp("Rigidbody2D", bodyType=KINEMATIC)


def solid(s, parent, name, x, y, w, h, color, layer=GROUND_LAYER, extra=(), body=None):
    comps = [] if body is None else [body]
    comps += [s.comp("BoxCollider2D", size=(w, h)), s.comp("SpriteRenderer", size=(w, h), color=color)]
    return s.obj(name, parent=parent, position=(x, y), layer=layer, components=comps + list(extra))


def field(s, parent, name, x0, x1, y=3.0, h=8.0):
    return s.obj(name, parent=parent, position=((x0 + x1) / 2, y),
                 components=[kinematic(s), s.comp("BoxCollider2D", size=(x1 - x0, h), isTrigger=True)])


def lever(s, parent, name, x, y, mode, **fields):
    """A lever standing at (x, y): its gear with the handle point, and the grip zone tagged "GEAR"."""
    l = s.obj(name, parent=parent, position=(x, y), components=[kinematic(s)])
    rest = {"rotation": 27} if mode == START_OR_STOP else {}
    gear = s.obj("gear", parent=l, position=(0, 0.35), **rest, components=[
        s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle", sortingOrder=2)])
    s.obj("Trigger", parent=gear, position=(0, 0.9), components=[
        s.comp("SpriteRenderer", size=(0.12, 0.9), color=METAL, sortingOrder=1)])
    s.obj("Grip", parent=l, position=(0, 0.8), tag="GEAR",
          components=[s.comp("BoxCollider2D", size=(1.5, 2.0), isTrigger=True)])
    l.add(s.comp("Gear_And_Switch", Gear_List=mode, Its_Up_And_Down=True, **fields))
    return l


def check_point_before(ctx, level, x_local):
    """The number of the last check point of the level at or left of the section's local x (its first if none)."""
    origin = ctx["level_x"][level]
    best = None
    for number, cp in enumerate(ctx["check_points"]):
        comp = next(c for c in cp.entry["components"] if c["type"] == "LEVAL_CHACK_Points")
        if comp["fields"].get("MainLeval_For_Save") != level:
            continue
        if best is None:
            best = number
        # Content left of its own origin belongs to the check point at the origin: the boy who comes back there
        # finds the doors behind him set again.
        if cp.entry["position"][0] - origin <= max(x_local, 0.0) + CONTENT_X:
            best = number
    return best


def hub(s, ctx, level, obj, x_local, access=True, **links):
    """A reset hub on obj, listed in the piece, reset from the check point before x_local."""
    obj.add(s.comp("RefreshScript", thisLevel=check_point_before(ctx, level, x_local), Access=access, **links))
    ctx["add_piece_hub"](level, obj)


def floor(s, ctx, level, top):
    # The floor is the walk here: the map's generic ground goes around it.
    if "reserve_ground" in ctx:
        x, y = ctx["level_start"][level]
        ctx["reserve_ground"](level, x + CONTENT_X + SECTION[0], x + CONTENT_X + SECTION[1], y, y)
    geo = s.obj("Movers Ground", parent=top)
    w = SECTION[1] - SECTION[0]
    solid(s, geo, "Movers Floor", (SECTION[0] + SECTION[1]) / 2, -0.5, w, 1.0, FLOOR)
    for x in (0, 12, 24, 36):
        s.obj("Movers Light", parent=geo, position=(x, 6), components=[
            s.comp("Light2D", intensity=0.8, outerRadius=12.0, color=(0.85, 0.85, 1.0, 1))])
    return geo


def dust(s, parent, name, x, y):
    return s.obj(name, parent=parent, position=(x, y), components=[
        s.comp("DropDust", PrefabObject="dust-puff", Count=3, NewCreateTime=0.2, scale=(0.6, 0.6))])


def build_level6(s, ctx, top):
    floor(s, ctx, 6, top)
    area = s.obj("Movers", parent=top)

    # Three one-shot movers overhead, each sent up when the boy walks into the zone under it.
    kinds = [
        ("Wood Lift", 2.0, WOOD, dict(SmollWoodLift=True, SmoothStart=True, Speed=1.5, DilayMove=0.5,
                                      ShakeValue=0.3)),
        ("Stone Lift", 10.0, STONE, dict(MediamStoneLift=True, GearSound=True, BigDust=True, Speed=2.0,
                                         DilayMove=0.8, ShakeValue=0.6)),
        ("Big Wall", 18.0, STONE, dict(BigStoneLift=True, BigDust=True, Speed=1.2, DilayMove=1.0, ShakeValue=1.0)),
    ]
    for name, x, color, fields in kinds:
        mover = solid(s, area, name, x, 2.6, 3.0, 0.8, color)
        start_dust = dust(s, mover, "Start Dust", 0, -0.5)
        land_dust = dust(s, mover, "Land Dust", 0, 0.5)
        zone = s.obj(name + " Zone", parent=area, position=(x, 1.0), components=[
            kinematic(s), s.comp("BoxCollider2D", size=(2.0, 2.0), isTrigger=True),
            s.comp("TriggerForSmartMove")])
        extra = {}
        if name == "Wood Lift":
            wheels = []
            for i, wx in enumerate((-1.1, 1.1)):
                w = s.obj("Wheel %d" % i, parent=mover, position=(wx, -0.4), components=[
                    s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle", sortingOrder=2),
                    s.comp("WheelSpeed", Speed=1.0 if i == 0 else -1.0)])
                wheels.append(w.ref())
            mover.add(s.comp("RotatingWheels", Wheels=wheels))
            extra["rotatingWheels_"] = mover.ref("RotatingWheels")
        mover.add(s.comp("SingleMove", setPosition=(0, 2.0), ShakeAndDust=True, particle_1=land_dust.ref("DropDust"),
                         particle_3_Start=start_dust.ref("DropDust"),
                         triggerForSmart_=zone.ref("TriggerForSmartMove"), **fields, **extra))
        hub(s, ctx, 6, mover, x, singleMove_=mover.ref("SingleMove"))

    # A push plate that swings out and settles each time the level piece is made.
    plate = s.obj("Push Plate", parent=area, position=(25.0, 4.0), components=[
        s.comp("PushPlatform", push=True, speed=2.0, SmoothSpeed=6.0, RPosition=(2.0, 0.0), backSwing=12.0)])
    s.obj("Plate", parent=plate, position=(1.0, 0), components=[
        s.comp("SpriteRenderer", size=(2.0, 0.25), color=WOOD)])

    # A crank that turns a wheel; the wheel lifts a slab and slides its partner, and a follower turns with it.
    f = field(s, area, "Crank Field", 29.0, 37.0)
    wheel = s.obj("Crank Wheel", parent=area, position=(34.0, 2.0), rotation=55, components=[
        s.comp("SpriteRenderer", size=(1.2, 1.2), color=METAL, shape="circle")])
    s.obj("Spoke", parent=wheel, position=(0, 0.4), components=[
        s.comp("SpriteRenderer", size=(0.12, 0.8), color=STONE, sortingOrder=1)])
    partner = solid(s, area, "Sliding Partner", 36.5, 4.5, 1.0, 0.4, STONE)
    slab = s.obj("Wheel Slab", parent=area, position=(34.0, 3.5), components=[
        s.comp("SpriteRenderer", size=(1.6, 0.3), color=WOOD),
        s.comp("MoveUpWheel", RotatObject=wheel.ref(), MoveOject=partner.ref(), posi=0.01, movePosi=0.02)])
    s.obj("Follower", parent=area, position=(38.5, 2.0), components=[
        s.comp("SpriteRenderer", size=(0.9, 0.2), color=METAL),
        s.comp("GearSwitchRotatThisObjectRotat", RotatObject=wheel.ref(), RotatDierction=-1)])
    crank = s.obj("Crank", parent=area, position=(31.0, 1.0), tag="Rotat Gear", components=[
        kinematic(s), s.comp("BoxCollider2D", size=(1.2, 1.6), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.7, 0.7), color=METAL, shape="circle", sortingOrder=2)])
    handle = s.obj("Crank Handle", parent=crank, position=(0.3, 0.2))
    crank.add(s.comp("GearRotat", GearFunction=1, ikTransform=handle.ref(), Speed=2.0,
                     ForRotat={"FunctionObject": wheel.ref(), "angleLss": 55.0, "angleGreat": 145.0}))
    f.add(s.comp("AccessFeeldPlatform", gearRotat_=crank.ref("GearRotat"), gearRotat_Bool=True))
    hub(s, ctx, 6, crank, 31.0, gearRotat_=crank.ref("GearRotat"))


def build_level7(s, ctx, top):
    floor(s, ctx, 7, top)
    west = s.obj("Doors", parent=top)
    east = s.obj("Lifts", parent=top)

    # The drop door: its lever drops it from high up onto the floor, across the walk.
    f = field(s, west, "Drop Door Field", -7.5, -1.5)
    door = s.obj("Drop Door", parent=west, position=(-3.0, 5.0), layer=GROUND_LAYER, components=[
        s.comp("BoxCollider2D", size=(0.6, 2.0)), s.comp("SpriteRenderer", size=(0.6, 2.0), color=STONE)])
    edge = s.obj("Drop Edge", parent=door, position=(0, -1.0), components=[
        s.comp("EdgeCollider2D", points=[(-0.3, 0), (0.3, 0)], isTrigger=True)])
    dl = lever(s, west, "Drop Door Lever", -6.0, 0, START_OR_STOP)
    door.add(s.comp("DropDoor", gear_=dl.ref("Gear_And_Switch"), targetTime=1.0, TargetPosition=(0, -4.0, 0),
                    edgeCollider_=edge.ref("EdgeCollider2D")))
    f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=dl.ref("Gear_And_Switch"), gear_And_Switch_Bool=True,
                 dropDoor_=door.ref("DropDoor"), dropDoor_Bool=True))
    hub(s, ctx, 7, door, -6.0, gear_And_Switch_=dl.ref("Gear_And_Switch"), dropDoor_=door.ref("DropDoor"))

    # The counter-weighted door: as it rises its weight sinks beside it, and a gate follows the weight upward.
    f = field(s, west, "Weight Door Field", -1.0, 6.0)
    wd = s.obj("Weight Door", parent=west, position=(3.0, 3.0), components=[
        s.comp("SpriteRenderer", size=(0.6, 2.0), color=STONE)])
    wheels = []
    for i, wy in enumerate((1.2, -1.2)):
        w = s.obj("Door Wheel %d" % i, parent=west, position=(3.8, 3.0 + wy), components=[
            s.comp("SpriteRenderer", size=(0.45, 0.45), color=METAL, shape="circle"),
            s.comp("WheelSpeed", Speed=2.0)])
        wheels.append(w.ref())
    wd.add(s.comp("RotatingWheels", Wheels=wheels))
    weight = s.obj("Counter Weight", parent=west, position=(4.6, 5.5), components=[
        s.comp("SpriteRenderer", size=(0.7, 0.9), color=METAL)])
    big = s.obj("Door Dust", parent=wd, position=(0, -1.0),
                components=[s.comp("Big_Dust_Runner", Big_Dust_Gamobject="big-dust")])
    wl = lever(s, west, "Weight Door Lever", 1.0, 0, START_OR_STOP)
    # A lamp waits behind the door on its path and sets off through it once the door is up.
    points = [s.obj("Lamp Point %d" % i, parent=west, position=(px, 2.2)) for i, px in enumerate((2.2, 3.0, 5.0))]
    lamp = s.obj("Door Lamp", parent=west, position=(2.2, 2.2), components=[
        s.comp("SpriteRenderer", size=(0.3, 0.3), color=(0.95, 0.85, 0.5, 1), shape="circle", sortingOrder=6),
        s.comp("FollowPaths", _pathFollow=[{"pathObjects": q.ref(), "speed": 1.0} for q in points],
               defaltSpeed=1.0, StartMove=False, ArowndPath=False)])
    wd.add(s.comp("WightDoor", gear_=wl.ref("Gear_And_Switch"), BalanceDoor=weight.ref(), TargetPosition=(0, 4.0),
                  targetTime=1.0, _followPaths=lamp.ref(), Dust_Runner=big.ref("Big_Dust_Runner"),
                  rotatingWheels_=wd.ref("RotatingWheels")))
    f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=wl.ref("Gear_And_Switch"), gear_And_Switch_Bool=True,
                 wightDoor_=wd.ref("WightDoor"), wightDoor_Bool=True, followPaths_=lamp.ref("FollowPaths"),
                 followPaths_Bool=True))
    hub(s, ctx, 7, wd, 1.0, gear_And_Switch_=wl.ref("Gear_And_Switch"), wightDoor_=wd.ref("WightDoor"))
    s.obj("Weight Gate", parent=west, position=(5.6, 2.0), components=[
        s.comp("SpriteRenderer", size=(0.4, 1.6), color=WOOD),
        s.comp("GeatOpenByWeight", WeightObject=weight.ref())])

    # The sand door: two levers each release a sand body; the second to fall in makes the door heavier.
    # It rests on a bracket high enough for the boy to walk under.
    sand_door = s.obj("Sand Door", parent=west, position=(11.0, 3.0), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=0, gravityScale=1.5, constraints=5),
        s.comp("BoxCollider2D", size=(1.4, 0.4)), s.comp("SpriteRenderer", size=(1.4, 0.4), color=WOOD)])
    counter = s.obj("Sand Counter", parent=sand_door, position=(0, 0.5), components=[
        s.comp("BoxCollider2D", size=(1.4, 0.6), isTrigger=True), s.comp("TriggerForLordDoor")])
    solid(s, west, "Sand Door Post", 11.0, 2.65, 0.4, 0.3, FLOOR)
    for i, (x0, x1, lx, sx) in enumerate(((6.5, 10.5, 8.0, 10.7), (11.5, 14.8, 14.0, 11.3))):
        f = field(s, west, "Sand Field %d" % i, x0, x1)
        grain = s.obj("Sand %d" % i, parent=west, position=(sx, 6.0 + i), tag="Send", components=[
            s.comp("Rigidbody2D", bodyType=KINEMATIC, gravityScale=1.0),
            s.comp("CircleCollider2D", radius=0.2),
            s.comp("SpriteRenderer", size=(0.4, 0.4), color=SAND, shape="circle"),
            s.comp("RigetbodyTrigger", SetBodyType=0, SetSimulatrd=True, SetGravityScale=1.0)])
        sl = lever(s, west, "Sand Lever %d" % i, lx, 0, START_OR_STOP, DoObject=grain.ref(), TypeOfMove=1,
                   rigetbodyTrigger=grain.ref("RigetbodyTrigger"))
        f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=sl.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
        hub(s, ctx, 7, sl, lx, gear_And_Switch_=sl.ref("Gear_And_Switch"))
    hub(s, ctx, 7, counter, 8.0, triggerForLordDoor_=counter.ref())

    # A slide mark left on the floor by a stone; it fades after 10 s.
    s.obj("Slide Mark", parent=west, position=(17.0, 0.05), components=[
        kinematic(s), s.comp("BoxCollider2D", size=(2.5, 0.3), isTrigger=True),
        s.comp("SpriteRenderer", size=(2.5, 0.1), color=(0, 0, 0, 0)), s.comp("SlidWithStone")])

    # The three-floor elevator: floor 0 on top. A lever at its foot and one on the top floor's ledge.
    lift_x = 23.0
    floors = []
    for i, fy in enumerate((16.0, 8.0, 0.0)):
        floors.append(s.obj("Elevator Floor %d" % i, parent=east, position=(lift_x, fy), components=[
            kinematic(s), s.comp("BoxCollider2D", size=(2.4, 2.0), offset=(0, 1.0), isTrigger=True),
            s.comp("ElevatorFloorAnaliser")]))
    solid(s, east, "Top Ledge", lift_x + 3.0, 15.5, 3.6, 1.0, FLOOR)
    cage = s.obj("Elevator", parent=east, position=(lift_x, 0.0), layer=GROUND_LAYER, components=[
        kinematic(s), s.comp("BoxCollider2D", size=(2.4, 0.3), offset=(0, -0.15)),
        s.comp("EdgeCollider2D", points=[(-1.2, 0), (1.2, 0)], enabled=False),
        s.comp("SpriteRenderer", size=(2.4, 0.3), color=WOOD)])
    gears = []
    for i, gx in enumerate((-0.9, 0.9)):
        g = s.obj("Lift Gear %d" % i, parent=cage, position=(gx, -0.4), components=[
            s.comp("SpriteRenderer", size=(0.4, 0.4), color=METAL, shape="circle"),
            s.comp("RotatGearWeelsSpeed", WeelSpeed=1.0 if i == 0 else -1.0)])
        gears.append(g.ref("RotatGearWeelsSpeed"))
    cage.add(s.comp("RotetGearWeels", Weels=gears),
             s.comp("ElevatorDubble", Floors=[f.ref("ElevatorFloorAnaliser") for f in floors], StayElevatorFloor=2,
                    MaxSpeed=4.0, smoothStart=3.0, FlipGearing=True, edgeCollider=cage.ref("BoxCollider2D")))
    hub(s, ctx, 7, cage, lift_x, access=False)
    f = field(s, east, "Elevator Foot Field", 18.5, 21.5)
    foot = lever(s, east, "Elevator Foot Lever", 20.6, 0, AUTOMETIC, Elevator=True,
                 ElevatorScript=cage.ref("ElevatorDubble"))
    f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=foot.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
    hub(s, ctx, 7, foot, 20.6, gear_And_Switch_=foot.ref("Gear_And_Switch"))
    f = field(s, east, "Elevator Top Field", lift_x + 2.0, lift_x + 4.5, y=18.0, h=4.0)
    up = lever(s, east, "Elevator Top Lever", lift_x + 3.5, 16.0, AUTOMETIC, Elevator=True,
               ElevatorScript=cage.ref("ElevatorDubble"))
    f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=up.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
    hub(s, ctx, 7, up, lift_x, gear_And_Switch_=up.ref("Gear_And_Switch"))

    # Its stop zone, and the winch over it: the rope edge hangs in the zone and holds the lift until the boy
    # winds it up out of the zone.
    stop = s.obj("Elevator Stop", parent=east, position=(lift_x - 1.6, 12.0), components=[
        kinematic(s), s.comp("BoxCollider2D", size=(0.8, 1.2), isTrigger=True),
        s.comp("FreezLift", elevatorDubble_=cage.ref("ElevatorDubble"))])
    beam = s.obj("Winch Beam", parent=east, position=(lift_x - 1.6, 19.0), rotation=180,
                 components=[s.comp("Rigidbody2D", bodyType=STATIC)])
    drum = s.obj("Winch Drum", parent=east, position=(lift_x - 1.6, 19.0), components=[
        s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle")])
    load = s.obj("Rope Edge", parent=east, position=(lift_x - 1.6, 12.0), tag="Rope Edge", components=[
        s.comp("Rigidbody2D", bodyType=0, gravityScale=1.0),
        s.comp("BoxCollider2D", size=(0.4, 0.4), isTrigger=True),
        s.comp("HingeJoint2D", connectedBody=beam.ref("Rigidbody2D"), autoConfigureConnectedAnchor=False,
               connectedAnchor=(0, 7.0)),
        s.comp("SpriteRenderer", size=(0.4, 0.4), color=METAL)])
    winch_rope = s.obj("Winch Rope", parent=east, components=[
        s.comp("LineRenderer", startWidth=0.08, endWidth=0.08),
        s.comp("LineRenderRope", LineRope=[load.ref(), drum.ref()])])
    f = field(s, east, "Winch Field", 15.2, 18.1)
    wl = lever(s, east, "Winch Lever", 17.9, 0, START_OR_STOP, DoObject=winch_rope.ref(), Object_Speed=2.0,
               WeelRotatPath=[drum.ref()])
    f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=wl.ref("Gear_And_Switch"), gear_And_Switch_Bool=True,
                 lineRenderRope_=winch_rope.ref("LineRenderRope"), lineRenderRope_Bool=True))
    hub(s, ctx, 7, wl, 17.9, gear_And_Switch_=wl.ref("Gear_And_Switch"))

    # The two-point lift on its lever.
    f = field(s, east, "Lift Field", 27.0, 33.0)
    tl = lever(s, east, "Lift Lever", 28.5, 0, START_OR_STOP)
    s.obj("Two Point Lift", parent=east, position=(31.0, 0.15), layer=GROUND_LAYER, components=[
        kinematic(s), s.comp("BoxCollider2D", size=(2.0, 0.3)), s.comp("SpriteRenderer", size=(2.0, 0.3), color=WOOD),
        s.comp("Elevetor", setPosition=(0, 4.0), Speed=0.25, SmoothSatrt=0.05, Switches=[tl.ref("Gear_And_Switch")])])
    f.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=tl.ref("Gear_And_Switch"), gear_And_Switch_Bool=True))
    hub(s, ctx, 7, tl, 28.5, gear_And_Switch_=tl.ref("Gear_And_Switch"))

    # A rope of three points; the boy walking into its middle point cuts the line there.
    f = field(s, east, "Rope Field", 33.5, 38.5)
    anchor = s.obj("Rope Top", parent=east, position=(36.0, 5.0))
    cut_at = s.obj("Rope Cut", parent=east, position=(36.0, 4.2))
    mid = s.obj("Rope Middle", parent=east, position=(36.0, 2.0), components=[
        kinematic(s), s.comp("BoxCollider2D", size=(0.6, 1.2), isTrigger=True),
        s.comp("LineRendarTrigger", TagName="Player")])
    end = s.obj("Rope End", parent=east, position=(36.3, 0.6))
    rope = s.obj("Cut Rope", parent=east, components=[
        s.comp("LineRenderer", startWidth=0.08, endWidth=0.08),
        s.comp("LineRenderRope", LineRope=[anchor.ref(), mid.ref(), end.ref()], CutRopeEnable=True,
               CutRopeMainPosition=cut_at.ref())])
    f.add(s.comp("AccessFeeldPlatform", lineRenderRope_=rope.ref("LineRenderRope"), lineRenderRope_Bool=True))

    # A wave line thrown at each tap.
    target = s.obj("Wave Target", parent=east, position=(41.0, 4.0))
    s.obj("Wave Line", parent=east, position=(39.0, 1.5), components=[
        s.comp("LineRenderer", startWidth=0.05, endWidth=0.05),
        s.comp("LineRenderRopeWaves", target=target.ref(), resolution=24, waveCount=2.0, wobbleCount=3.0,
               wavwSize=0.6, animSpeed=0.8)])


def build(world, ctx):
    for level, make in ((6, build_level6), (7, build_level7)):
        piece = ctx["piece_templates"][level]
        # The piece is made at its level zone; an origin object puts the content back in section coordinates.
        zone = ctx["level_zones"][level].entry.get("position", [0.0, 0.0])
        top = piece.obj("Section Origin", parent=ctx["piece_roots"][level],
                        position=(CONTENT_X - zone[0], -zone[1]))
        make(piece, ctx, top)
