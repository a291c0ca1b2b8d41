"""Platform mechanisms in levels 11-13: linked axle pairs, a climb lever and a sliding wall (11); way-point,
riding and slide-out platforms with a sand stream (12); crumbling, breaking and tilting platforms (13).

Everything stands in the level's piece template, placed relative to the section's origin on ground of its
own, inside the level zone (y -20..20). Each part has its own reset hub, listed in the piece's ResetPrefab
with thisLevel = the check point before it, and the driver-stepped ones an activation field. World points
that a mechanism keeps as fields (the one-way end of the lever pair, the see-saw's gear points) are worked
out from the section's position here, so they follow the section.

The fly swarm the drawbridge pushes is not built yet and is left unset; the mechanism skips it. The arrow plate
reuses the "flying-arrow" template of level 10's part.
"""

GROUND_LAYER = 23
FLOOR = (0.28, 0.27, 0.25, 1)
STONE = (0.45, 0.43, 0.40, 1)
WOOD = (0.42, 0.32, 0.22, 1)
METAL = (0.35, 0.36, 0.40, 1)
SAND = (0.75, 0.65, 0.42, 1)
SHADOW = (0, 0, 0, 0)
KINEMATIC = 1
STATIC = 2
NOTHIG = 7  # lever mode: moved by hand (the lever pair's levers are thrown by the boy's grip)
START_OR_STOP = 2
CLIMBING = 5
SAW_LIFT = 3.0  # level 13's see-saw hangs this far up


def box(s, parent, name, x, y, w, h, color, layer=GROUND_LAYER, body=KINEMATIC, tag=None, extra=(), rotation=None):
    comps = [s.comp("BoxCollider2D", size=(w, h)), s.comp("SpriteRenderer", size=(w, h), color=color)]
    if body is not None:
        comps.insert(0, s.comp("Rigidbody2D", bodyType=body))
    return s.obj(name, parent=parent, position=(x, y), layer=layer, tag=tag, rotation=rotation,
                 components=comps + list(extra))


def zone(s, w, h, dy=0.0):
    return [s.comp("Rigidbody2D", bodyType=KINEMATIC),
            s.comp("BoxCollider2D", size=(w, h), offset=(0, dy), isTrigger=True)]


def hub(s, parent, ctx, level, local_x, name="Reset Hub"):
    """A reset hub for one part; reset from the last check point at or before the part."""
    h = s.obj(name, parent=parent, position=(0, 0))
    ctx["add_piece_hub"](level, h)
    return h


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


def field(s, parent, x, w, **kinds):
    return s.obj("Activation Field", parent=parent, position=(x, 3), components=zone(s, w, 8) + [
        s.comp("AccessFeeldPlatform", **kinds)])


def section_point(ctx, level, lx, ly):
    sec = ctx["level_sections"][level].entry.get("position", [0, 0, 0])
    return (sec[0] + lx, sec[1] + ly)


def ground(s, parent, x0, x1, y=0.0):
    box(s, parent, "Ground", (x0 + x1) / 2, y - 0.5, x1 - x0, 1, FLOOR, body=None)


def reserve(ctx, level, x0, x1):
    """Reserves the piece's floor span (piece-local x0..x1, at the start's height) so the generic ground and its
    ramps are laid around it, not through it."""
    if "reserve_ground" in ctx:
        sx, sy = ctx["level_start"][level]
        px = sx + ctx["piece_x"]
        ctx["reserve_ground"](level, px + x0, px + x1, sy, sy)


def piece_root(ctx, level):
    piece = ctx["piece_templates"][level]
    return piece, ctx["piece_roots"][level]


def level_11(ctx):
    level = 11
    s, top = piece_root(ctx, level)
    part = s.obj("Axle Platforms", parent=top, position=(0, 0))
    ground(s, part, -6, 42)
    reserve(ctx, level, -6, 42)

    # Level 11's platforms rest flush with the floor and its walls and movers hang above head height or sink
    # into the floor, so a boy walking on passes them; each works as before once he uses it.
    # The axle pair: step on the left platform and it rides up as the right one sinks.
    axle = s.obj("Axle Pair", parent=part, position=(4, 0), components=zone(s, 1.6, 0.6, 0.6))
    box(s, axle, "Rising Platform", 0, -0.25, 2, 0.5, STONE)
    box(s, axle, "Sinking Platform", 3, 3.25, 2, 0.5, STONE)
    axle.add(refresh(s, ctx, level, 4, asxePlatform_=axle.ref("AsxePlatform")),
             s.comp("AsxePlatform", setPositionY=3.0, speed=2.0))
    ctx["add_piece_hub"](level, axle)

    # The pair with a follower: from the left it lifts the pair and picks the follower up on the way.
    dub = s.obj("Follower Pair", parent=part, position=(11, 0), components=zone(s, 1.6, 0.6, 0.6))
    box(s, dub, "Left Platform", 0, -0.25, 2, 0.5, STONE)
    box(s, dub, "Right Platform", 3, 6.25, 2, 0.5, STONE)
    box(s, dub, "Follower", 5.5, 2.25, 2, 0.5, WOOD)
    dub.add(refresh(s, ctx, level, 11, dubbleAsxePlatform_=dub.ref("DubbleAsxePlatform")),
            s.comp("DubbleAsxePlatform", setPositionY=6.0, Speed=2.0, waitTime=2.0, getColliderPlatformPos=2.0))
    ctx["add_piece_hub"](level, dub)

    # The lever pair: a lever parts the platforms, the climbing lever switches it to one-way.
    end = section_point(ctx, level, 20, 5.7 + 0.25)
    down = s.obj("Down Shadow", parent=part, position=(22, 2), components=[
        s.comp("SpriteRenderer", size=(4, 3), color=SHADOW)])
    up = s.obj("Up Shadow", parent=part, position=(22, 0.5), components=[
        s.comp("SpriteRenderer", size=(4, 1), color=(0, 0, 0, 1))])
    gear = s.obj("Lever Pair", parent=part, position=(22, 0), components=zone(s, 5, 0.6, 0.6))
    box(s, gear, "Right Platform", 2, -0.25, 2, 0.5, STONE)
    box(s, gear, "Left Platform", -2, -0.25, 2, 0.5, STONE)
    for name, x, mode in (("Pull Lever", 4.5, START_OR_STOP), ("Climbing Lever", -3.5, CLIMBING)):
        lv = s.obj(name, parent=gear, position=(x, 0), components=[s.comp("Rigidbody2D", bodyType=KINEMATIC)])
        g = s.obj("gear", parent=lv, position=(0, 0.35), components=[
            s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle")])
        s.obj("Trigger", parent=g, position=(0, 0.9), components=[
            s.comp("SpriteRenderer", size=(0.12, 0.9), color=METAL)])
        s.obj("Grip", parent=lv, position=(0, 0.8), tag="GEAR" if mode == START_OR_STOP else "Climing Gear",
              components=[s.comp("BoxCollider2D", size=(1.5, 2.0), isTrigger=True)])
        lv.add(s.comp("Gear_And_Switch", Gear_List=mode, Its_Up_And_Down=True))
    gear.add(refresh(s, ctx, level, 18, SwiftPlatformWithGearSwitch_=gear.ref("SwiftPlatformWithGearSwitch")),
             s.comp("SwiftPlatformWithGearSwitch", maxRangeY=-6.0, PullSpeed=3.0, DropSpeed=3.0, shake=0.4,
                    oldEndPosition=end, DownShadow1=down.ref("SpriteRenderer"), downShadow2=down.ref("SpriteRenderer"),
                    upShadow1=up.ref("SpriteRenderer"), upShadow2=up.ref("SpriteRenderer")))
    ctx["add_piece_hub"](level, gear)
    field(s, part, 15, 22, asxePlatform_=axle.ref("AsxePlatform"), asxePlatform_Bool=True,
          dubbleAsxePlatform_=dub.ref("DubbleAsxePlatform"), dubbleAsxePlatform_Bool=True,
          SwiftPlatformWithGearSwitch_=gear.ref("SwiftPlatformWithGearSwitch"),
          SwiftPlatformWithGearSwitch_Bool=True)

    # The climb lever on a wall drops its hinged platform; the sliding wall rolls on its roller.
    wall = box(s, part, "Lever Wall", 31, 4.3, 1, 3.4, FLOOR, body=None)
    hinge = box(s, part, "Hinged Platform", 33, 3, 3, 0.3, WOOD, rotation=17,
                extra=[s.comp("RotatDropPlatform")])
    climb = s.obj("Climb Lever", parent=part, position=(30.3, 4), tag="Climb Switch Trigger",
                  components=zone(s, 0.6, 1.2))
    s.obj("Handle", parent=climb, position=(0, 0), components=[
        s.comp("SpriteRenderer", size=(0.2, 0.8), color=METAL)])
    lever_mover = box(s, part, "Lever Mover", 28.5, -1.0, 1.2, 2, STONE, extra=[
        s.comp("SingleMove", setPosition=(0, 2.2), Speed=1.0, MediamStoneLift=True)])
    lever_mover.add(refresh(s, ctx, level, 28, singleMove_=lever_mover.ref("SingleMove")))
    ctx["add_piece_hub"](level, lever_mover)
    climb.add(refresh(s, ctx, level, 30, climbWallSwitch_=climb.ref("ClimbWallSwitch")),
              s.comp("ClimbWallSwitch", Speed=0.5, TimeForMove=0.5, RotatDropPlatform_=hinge.ref("RotatDropPlatform"),
                     singleMove_=lever_mover.ref("SingleMove")))
    ctx["add_piece_hub"](level, climb)
    roller = s.obj("Roller", parent=part, position=(36, 0.3), components=[
        s.comp("SpriteRenderer", size=(0.6, 0.6), color=METAL, shape="circle")])
    stopper = box(s, part, "Stopper", 38.5, -0.3, 0.2, 0.6, WOOD, body=None)
    wall_mover = box(s, part, "Wall Mover", 41.5, 5.5, 1, 1, WOOD, extra=[
        s.comp("SingleMove", setPosition=(0, -2.0), Speed=1.5)])
    wall_mover.add(refresh(s, ctx, level, 34, singleMove_=wall_mover.ref("SingleMove")))
    ctx["add_piece_hub"](level, wall_mover)
    slide = s.obj("Sliding Wall", parent=part, position=(36, 4.6), layer=GROUND_LAYER, components=zone(s, 2, 3, -1))
    s.obj("Wall Face", parent=slide, position=(0, 0), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(0.8, 4)),
        s.comp("SpriteRenderer", size=(0.8, 4), color=STONE)])
    slide.add(refresh(s, ctx, level, 34, slidePlatform_=slide.ref("SlidePlatform")),
              s.comp("SlidePlatform", Speed=2.0, targetPosition=section_point(ctx, level, 40.5, 4.6),
                     RolerPlatform=roller.ref(), rolerTargetPosition=section_point(ctx, level, 38.0, 0.3),
                     Blocker=stopper.ref(), singleMove_=wall_mover.ref("SingleMove")))
    ctx["add_piece_hub"](level, slide)
    field(s, part, 34, 10, climbWallSwitch_=climb.ref("ClimbWallSwitch"), climbWallSwitch_Bool=True,
          rotatDropPlatform_=hinge.ref("RotatDropPlatform"), rotatDropPlatform_Bool=True,
          slidePlatform_=slide.ref("SlidePlatform"), slidePlatform_Bool=True)
    del wall


def level_12(ctx):
    level = 12
    s, top = piece_root(ctx, level)
    part = s.obj("Riding Platforms", parent=top, position=(0, 0))
    # The floor runs on under the riding platforms, so the way on never depends on them.
    ground(s, part, -6, 42)
    reserve(ctx, level, -6, 42)

    # The riding platforms start above the boy's head (y 3), so the walk on the floor passes under them.
    # A looping way-point platform, running by itself over the gap, and a carrier riding with it.
    loop = box(s, part, "Looping Platform", 10, 3.25, 2.5, 0.5, STONE, extra=[
        s.comp("BoxCollider2D", size=(3, 2), offset=(0, 1), isTrigger=True),
        s.comp("PlatformMoveController2D", localWaypoints=[(0, 0, 0), (6, 0, 0), (6, 4, 0), (0, 4, 0)],
               speed=2.0, waitTime=0.5, Switch=True, Circle=True, AutoCircle=True),
        s.comp("MovingPlat", collisionMask=1 << 8, verticalRayCount=8)])
    loop.add(refresh(s, ctx, level, 10, poll=True))
    # A way-point platform that goes one leg each time its switch is raised (the scene raises it once).
    lift = box(s, part, "Switch Lift", 20, 3.25, 2.5, 0.5, WOOD, extra=[
        s.comp("BoxCollider2D", size=(3, 2), offset=(0, 1), isTrigger=True),
        s.comp("PlatformMoveController2D", speed=1.5, Switch=True)])
    lift.add(refresh(s, ctx, level, 20, poll=True))
    # A box carrier: boxes ride it as its children; the boy's ground probe is raised on it.
    home = s.obj("Box Home", parent=part, position=(0, 0))
    carrier = box(s, part, "Box Carrier", 24.5, 3.25, 3, 0.5, METAL, extra=[
        s.comp("BoxCollider2D", size=(3, 1.5), offset=(0, 1), isTrigger=True),
        s.comp("BoxColliderMovingPlatform", nulParant=home.ref())])
    box(s, part, "Carried Box", 24.5, 4.0, 1, 1, WOOD, body=0, tag="BoxObject")
    del carrier

    # The sand stream and the slide-out platform wound back by its crank.
    sand = s.obj("Sand Stream", parent=part, position=(31, 0))
    start = s.obj("Sand Start", parent=sand, position=(0, 12))
    stop = s.obj("Sand End", parent=sand, position=(0, 0.3))
    lumps = [s.obj("Sand Lump %d" % k, parent=sand, position=(0, 12), tag="Send", components=[
        s.comp("SpriteRenderer", size=(0.3, 0.3), color=SAND, shape="circle")]) for k in range(1, 5)]
    sand.add(s.comp("FallingSand", Speed=3.0, DistancePosition=1.2, StartPosition=start.ref(), EndPosition=stop.ref(),
                    Sand_Ob_1=lumps[0].ref(), Sand_Ob_2=lumps[1].ref(), Sand_Ob_3=lumps[2].ref(),
                    Sand_Ob_4=lumps[3].ref()))
    crank = s.obj("Crank", parent=part, position=(29, 0.6), tag="Rotat Gear", components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(1.2, 1.5), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.6, 0.6), color=METAL, shape="circle"), s.comp("GearRotat")])
    fly = s.obj("Slide Out", parent=part, position=(34, 0), components=zone(s, 2, 0.6, 0.6))
    box(s, fly, "Fly Platform", 7, 8, 2, 0.4, WOOD)
    box(s, fly, "Slide", 0, 3.25, 3, 0.5, STONE)
    holder = s.obj("Roller Holder", parent=fly, position=(0, 0))
    for k in range(5):
        s.obj("Frame %d" % k, parent=holder, position=(0, 0))
    s.obj("Roller Set", parent=holder, position=(0, -0.2), components=[
        s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle")])
    switch = s.obj("Pressed Switch", parent=part, position=(33, 0.05), components=[
        s.comp("SpriteRenderer", size=(0.6, 0.1), color=METAL)])
    # The arrow plate whose volley the slide-out lets fly (it waits until then).
    plate = s.obj("Arrow Plate", parent=part, position=(36.5, 0.1), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(1.4, 0.4), isTrigger=True)])
    button = s.obj("Button", parent=plate, position=(0, 0), components=[
        s.comp("SpriteRenderer", size=(1.2, 0.15), color=STONE)])
    plate.add(s.comp("GrundTriggerSwitch", Arrows={"FlyArrows": "flying-arrow", "howManyArrows": 3, "Wait": True,
                                                   "setPosition": (8, 1.2), "Button": button.ref()}))
    plate.add(refresh(s, ctx, level, 33, grundTriggerSwitch_=plate.ref("GrundTriggerSwitch")))
    ctx["add_piece_hub"](level, plate)
    fly.add(refresh(s, ctx, level, 33, flyAndSlidePlatform_=fly.ref("FlyAndSlidePlatform")),
            s.comp("FlyAndSlidePlatform", Switch_=switch.ref(), setPositon=(7.6, 0), gearRotat_=crank.ref("GearRotat"),
                   grundTriggerSwitch_=plate.ref("GrundTriggerSwitch")))
    ctx["add_piece_hub"](level, fly)
    field(s, part, 34, 12, flyAndSlidePlatform_=fly.ref("FlyAndSlidePlatform"), flyAndSlidePlatform_Bool=True,
          gearRotat_=crank.ref("GearRotat"), gearRotat_Bool=True,
          grundTriggerSwitch_=plate.ref("GrundTriggerSwitch"), grundTriggerSwitch_Bool=True)
    for o in (loop, lift):
        ctx["add_piece_hub"](level, o)


def level_13(ctx):
    level = 13
    s, top = piece_root(ctx, level)
    part = s.obj("Breaking Platforms", parent=top, position=(0, 0))
    ground(s, part, -6, 3)
    ground(s, part, 9, 42)
    reserve(ctx, level, -6, 42)

    # The crumbling floor over a pit.
    floor = s.obj("Crumbling Floor", parent=part, position=(6, 0), components=[
        s.comp("PolygonCollider2D", points=[(-3, 0), (3, 0), (3, 0.6), (-3, 0.6)], isTrigger=True),
        s.comp("Rigidbody2D", bodyType=KINEMATIC)])
    pieces = [s.obj("Piece %d" % k, parent=floor, position=(-2.5 + k, -0.25), layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=STATIC), s.comp("BoxCollider2D", size=(1, 0.5)),
        s.comp("SpriteRenderer", size=(1, 0.5), color=STONE), s.comp("TriggerForDistroy")]) for k in range(6)]
    floor.add(refresh(s, ctx, level, 3, poll=True), s.comp("DestroyChilds", DropSound=True,
                                                child=[p.ref("TriggerForDistroy") for p in pieces]))
    ctx["add_piece_hub"](level, floor)
    # A shallow pit: when the floor crumbles under him he lands a quarter step down and walks on out of it.
    box(s, part, "Pit Floor", 6, -0.75, 6, 1, FLOOR, body=None)

    # The barrel bridge over a drum, with three barrels; the drum is on the rest layer, sunk into the floor up
    # to its top so that the walk goes on over it.
    drum = s.obj("Drum", parent=part, position=(14, -1.0), layer=GROUND_LAYER, components=[
        s.comp("CircleCollider2D", radius=1.0), s.comp("SpriteRenderer", size=(2, 2), color=WOOD, shape="circle")])
    del drum
    bb = s.obj("Barrel Bridge", parent=part, position=(12, 3), components=zone(s, 2, 4))
    deck = box(s, bb, "Deck", 1.5, 0, 4, 0.3, WOOD, rotation=3.66)
    barrels = []
    for k in range(3):
        b = s.obj("Barrel %d" % (k + 1), parent=part, position=(13 + k * 0.8, 3.5), components=[
            s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("CircleCollider2D", radius=0.35),
            s.comp("SpriteRenderer", size=(0.7, 0.7), color=WOOD, shape="circle"),
            s.comp("RIP_Trigger", SoundIndex=214, SoundIndexNext=215, SoundHit=216)])
        barrels.append(b)
    bb.add(refresh(s, ctx, level, 12, bridgBarule_=bb.ref("BridgBarule")),
           s.comp("BridgBarule", DrobBarule_1=barrels[0].ref("Rigidbody2D"), DrobBarule_2=barrels[1].ref("Rigidbody2D"),
                  DrobBarule_3=barrels[2].ref("Rigidbody2D"), Bridge=deck.ref()))
    ctx["add_piece_hub"](level, bb)

    # The logs that sand brings down, and the kicked platform.
    logs = s.obj("Falling Logs", parent=part, position=(18, 6), components=zone(s, 1, 1))
    right = box(s, part, "Right Log", 18.8, 5, 0.4, 3, WOOD, body=KINEMATIC)
    left = box(s, part, "Left Log", 17.2, 5, 0.4, 3, WOOD, body=KINEMATIC)
    ray = s.obj("Log Probe", parent=part, position=(17.5, 0.2))
    box(s, part, "Log Rest", 19, 0.1, 0.3, 0.2, FLOOR, body=None, tag="Nothing")
    logs.add(refresh(s, ctx, level, 17, dropWoodToKill_=logs.ref("DropWoodToKill")),
             s.comp("DropWoodToKill", RightWood=right.ref(), LeftWood=left.ref(), RayObject=ray.ref(),
                    Mask=1 << GROUND_LAYER))
    ctx["add_piece_hub"](level, logs)
    for lg in (right, left):
        lg.add(refresh(s, ctx, level, 17, poll=True, PositionForThisPosition=True))
        ctx["add_piece_hub"](level, lg)
    sand = s.obj("Log Sand", parent=part, position=(18, 12))
    a = s.obj("Log Sand Start", parent=sand, position=(0, 2))
    b = s.obj("Log Sand End", parent=sand, position=(0, -6))
    grain = s.obj("Log Sand Lump", parent=sand, position=(0, 2), tag="Send", components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("CircleCollider2D", radius=0.15, isTrigger=True),
        s.comp("SpriteRenderer", size=(0.3, 0.3), color=SAND, shape="circle")])
    sand.add(s.comp("FallingSand", Speed=0.5, DistancePosition=2.0, StartPosition=a.ref(), EndPosition=b.ref(),
                    Sand_Ob_1=grain.ref()))

    kick = box(s, part, "Kicked Platform", 23, 2.0, 2.5, 0.4, STONE, extra=[
        s.comp("BoxCollider2D", size=(2.5, 0.6), offset=(0, 0.5), isTrigger=True)])
    crate = box(s, part, "Standing Crate", 23.5, 2.7, 0.8, 1.0, WOOD)
    kick.add(refresh(s, ctx, level, 22, kickPlatform_=kick.ref("KickPlatform")),
             s.comp("KickPlatform", ClimbingObject=crate.ref(), maxPosition=(0, -2.3)))
    ctx["add_piece_hub"](level, kick)

    # The drawbridge (the sun-light breaker drops it), the beam with its roller box, the scale plate.
    box(s, part, "Drawbridge", 26.5, 3, 3, 0.3, WOOD, rotation=-51, extra=[s.comp("JointRotatPlatform")])
    # The beam and its roller hang above the walk: tilted, its low end would stop a boy walking on.
    beam = box(s, part, "Balance Beam", 30, 3.6, 4, 0.3, WOOD, rotation=-17.52, extra=[s.comp("ScalarPlatform")])
    beam.add(refresh(s, ctx, level, 28, poll=True))
    ctx["add_piece_hub"](level, beam)
    # A lip at the beam's low end keeps the roller box on the beam, out of the walk.
    box(s, beam, "Beam Lip", 1.9, 0.35, 0.15, 0.4, WOOD, body=None)
    rig = s.obj("Roller Rig", parent=part, position=(31, 3.95))
    box(s, rig, "Roller Box", 0, 0, 0.8, 0.8, METAL, body=0, tag="RoolerBox")
    # The plate lies low enough that even tilted its raised end stays under the floor line, and its zone, on the
    # ground layer that the boy's wall rays scan, rises only a little over the floor.
    plate = box(s, part, "Scale Plate", 34, -0.35, 3, 0.3, STONE, extra=[
        s.comp("BoxCollider2D", size=(3, 0.5), offset=(0, 0.3), isTrigger=True),
        s.comp("SchalRotatPlatform", Mask=1 << GROUND_LAYER, rotation=(0, 0, -6), PlayerHitRotat=(0, 0, -2))])
    plate.add(refresh(s, ctx, level, 32, poll=True))
    ctx["add_piece_hub"](level, plate)

    # The see-saw with its wheelbarrow and gear.
    # It stands above the walk (SAW_LIFT up), as its plank would otherwise stop a boy walking on.
    barrow = box(s, part, "Wheelbarrow", 37.5, 1.3 + SAW_LIFT, 1, 0.6, WOOD, body=0, tag="Nothing")
    gear_ob = s.obj("See-saw Gear", parent=part, position=(41, -1.5 + SAW_LIFT), components=[
        s.comp("SpriteRenderer", size=(0.8, 0.8), color=METAL, shape="circle")])
    saw = box(s, part, "See-saw", 39, 1.0 + SAW_LIFT, 5, 0.3, WOOD, rotation=7, extra=[
        s.comp("BoxCollider2D", size=(5, 2), offset=(0, 1), isTrigger=True)])
    saw.add(refresh(s, ctx, level, 38, switchBridge_=saw.ref("SwitchBridge")),
            s.comp("SwitchBridge", WheelBrow=barrow.ref(), Geat=gear_ob.ref(),
                   gearUpPosition=section_point(ctx, level, 41, 1.5 + SAW_LIFT),
                   gearDownPosition=section_point(ctx, level, 41, -1.5 + SAW_LIFT),
                   gearResetPosition=section_point(ctx, level, 41, -1.6 + SAW_LIFT)))
    ctx["add_piece_hub"](level, saw)
    field(s, part, 18, 14, bridgBarule_=bb.ref("BridgBarule"), bridgBarule_Bool=True,
          dropWoodToKill_=logs.ref("DropWoodToKill"), dropWoodToKill_Bool=True)
    field(s, part, 38.5, 7, switchBridge_=saw.ref("SwitchBridge"), switchBridge_Bool=True)


def build(world, ctx):
    level_11(ctx)
    level_12(ctx)
    level_13(ctx)
