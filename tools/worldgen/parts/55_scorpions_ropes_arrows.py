"""Scorpions, ropes and arrows in level sections 8, 9 and 10.

Everything is placed relative to its section (ctx["level_sections"]) and stands on floors of its own at the
section's height, so it follows the section wherever the map puts it. Mechanisms live in the level pieces
(ctx["piece_templates"]) with their reset hubs listed in the piece (ctx["add_piece_hub"]), each hub reset from
the check point before it; stepped mechanisms sit in activation fields that the step driver's trigger enters.

- 8: a looping walker with a lamp; the scorpion encounter: an entrance scorpion patrolling ahead, a blocking
  scorpion that appears once the boy has come in, and a chasing scorpion that starts from behind when he comes
  back in (stage zones "Scorpion Exit Zone" then "Scorpion Enter Zone"); the level root's Level56_OB is a wall
  behind the chase. Eyes blink in the dark at the far end.
- 9: a free rope, a tied rope that a floor zone cuts, a hook rope with its climbing box, a swinging plank.
- 10: a plate that looses a volley at a wall and a box, a plate that releases a blade held by a rope, and an
  arrow lever whose arrows fly once.

Killers (stings, blades, flying arrows) are on layer 25, which the boy's body sensors also scan.
"""

GROUND_LAYER = 23
KILLER_LAYER = 25
KINEMATIC, STATIC, DYNAMIC = 1, 2, 0

FLOOR = (0.27, 0.25, 0.23, 1)
STONE = (0.42, 0.4, 0.37, 1)
SHELL = (0.5, 0.36, 0.22, 1)
CLAW = (0.62, 0.45, 0.28, 1)
EYE = (0.95, 0.85, 0.2, 1)
ROPE = (0.55, 0.45, 0.3, 1)
METAL = (0.5, 0.5, 0.55, 1)
WOOD = (0.45, 0.32, 0.2, 1)

SECTION_LEFT, SECTION_RIGHT = -8.0, 42.0
FIELD_GAP = 0.6  # wider than the activation trigger

# Check points of a section are numbered first_of_level + k and stand at k * 8 from its origin.
CHECK_POINTS_PER_LEVEL = 5
CHECK_POINT_STEP = 8.0


def first_check_point(ctx, level):
    """The number of the level's first check point: the one that stands at the section's origin."""
    origin = ctx["level_x"][level]
    for i, point in enumerate(ctx["check_points"]):
        if abs(point.entry["position"][0] - origin) < 1e-6:
            return i
    return (level - 1) * CHECK_POINTS_PER_LEVEL


def cp_before(ctx, level, x):
    """The number of the last check point of the level at or left of local x."""
    k = max(0, min(CHECK_POINTS_PER_LEVEL - 1, int(x // CHECK_POINT_STEP)))
    return first_check_point(ctx, level) + k


def box(s, parent, name, x, y, w, h, color, layer=GROUND_LAYER, extra=(), sorting="Briks", trigger=False, body=None):
    comps = []
    if body is not None:
        comps.append(s.comp("Rigidbody2D", bodyType=body))
    comps.append(s.comp("BoxCollider2D", size=(w, h), isTrigger=trigger))
    comps.append(s.comp("SpriteRenderer", size=(w, h), color=color, sortingLayer=sorting))
    return s.obj(name, parent=parent, position=(x, y), layer=layer, components=comps + list(extra))


def zone(s, parent, name, x, y, w, h, extra=(), tag=None):
    return s.obj(name, parent=parent, position=(x, y), tag=tag, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(w, h), isTrigger=True)] + list(extra))


def sprite(s, parent, name, x, y, w, h, color, shape=None, order=3, layer=None, rotation=None):
    f = dict(size=(w, h), color=color, sortingLayer="Default", sortingOrder=order)
    if shape:
        f["shape"] = shape
    return s.obj(name, parent=parent, position=(x, y), layer=layer, rotation=rotation,
                 components=[s.comp("SpriteRenderer", **f)])


# Where a section's floor is shorter than SECTION_LEFT..SECTION_RIGHT: the climb from level 9 to level 10 needs
# the room between the two floors to stay walkable.
FLOOR_SPAN = {9: (SECTION_LEFT, 35.5), 10: (-3.0, SECTION_RIGHT)}


def floor(world, section, name, ctx=None, level=None):
    left, right = FLOOR_SPAN.get(level, (SECTION_LEFT, SECTION_RIGHT))
    box(world, section, name, (left + right) / 2, -0.5, right - left, 1, FLOOR)
    # The floor is the walk here: the map's generic ground goes around it.
    if ctx is not None and "reserve_ground" in ctx:
        x, y = ctx["level_start"][level]
        ctx["reserve_ground"](level, x + left, x + right, y, y)


def sensing_zone(world, section, x0, x1):
    """While the boy is inside, his body sensors look for stings, blades and arrows (a "Dead" zone)."""
    zone(world, section, "Killer Sensing Zone", (x0 + x1) / 2, 5, x1 - x0, 14, tag="Dead")


def field(p, parent, name, x0, x1, **slots):
    return zone(p, parent, name, (x0 + x1) / 2, 3, x1 - x0 - FIELD_GAP, 8,
                extra=[p.comp("AccessFeeldPlatform", **slots)])


def piece_holder(ctx, level):
    """The object of the level's piece under which positions are section-local: the piece is made at its level
    zone's position, so the holder sits back by the zone's offset in the section."""
    p = ctx["piece_templates"][level]
    top = ctx["piece_roots"][level]
    zx, zy = ctx["level_zones"][level].entry.get("position", [0, 0])[:2]
    return p, p.obj("Hazards", parent=top, position=(-zx, -zy))


def hub(p, obj, ctx, level, x, **links):
    obj.add(p.comp("RefreshScript", thisLevel=cp_before(ctx, level, x), **links))
    ctx["add_piece_hub"](level, obj)


# ---- level 8: the walker and the scorpions ---------------------------------------------------------------------


def path(p, parent, name, points):
    holder = p.obj(name, parent=parent)
    return [p.obj("Point %d" % i, parent=holder, position=pt) for i, pt in enumerate(points)]


def scorpion(p, top, walker, name, facing_left=True):
    """A scorpion rig under `walker`; its feet stay under `top` (they step in the level, not with the body)."""
    s = p.obj(name, parent=walker, position=(0, 0.9), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC),
        p.comp("CircleCollider2D", radius=9.0, isTrigger=True)])
    body = sprite(p, s, "Body", 0, 0, 2.2, 0.8, SHELL, shape="capsule")
    front = p.obj("Front Arme", parent=s, position=(-1.2, 0.1))
    back = p.obj("Back Arme", parent=s, position=(-1.0, -0.1))
    nails = {}
    for arm, key in ((front, "Front"), (back, "Back")):
        for i, (y, rot) in enumerate(((0.12, 0), (-0.12, 0)), start=1):
            nails["%sArmeNail_%d" % (key, i)] = sprite(p, arm, "%s Nail %d" % (key, i), -0.35, y, 0.5, 0.12, CLAW,
                                                       shape="capsule", order=4)
    # The claw's zone, five levels inside the scorpion: Scorpion > Front Arme > Mount > Pivot > Grip > zone.
    mount = p.obj("Claw Mount", parent=front)
    pivot = p.obj("Claw Pivot", parent=mount)
    grip = p.obj("Claw Grip", parent=pivot)
    p.obj("Claw Zone", parent=grip, position=(-0.6, 0), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(2.0, 1.6), isTrigger=True),
        p.comp("ScopionHand")])
    # The sting: the arm's IK target carries the tip, which kills through the boy's body sensors.
    default_ik = p.obj("Defalt Ik", parent=s, position=(0.6, 1.6))
    arm_ik = p.obj("Arme Ik", parent=s, position=(0.6, 1.6))
    sprite(p, arm_ik, "Sting Arm", 0.3, -0.5, 0.18, 1.2, SHELL, shape="capsule", rotation=20)
    p.obj("Sting", parent=arm_ik, position=(0, 0), tag="RIP ARROW", layer=KILLER_LAYER, components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(0.35, 0.35), isTrigger=True),
        p.comp("SpriteRenderer", size=(0.25, 0.35), color=CLAW, shape="ramp", sortingLayer="Default", sortingOrder=5),
        p.comp("triggeringForScorpian", _Scorpian=s.ref("Scorpian"))])
    p.obj("Sting Reach", parent=s, position=(-1.5, 0.4), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(3.0, 2.6), isTrigger=True),
        p.comp("ScopionArmeAttack", _scorpian=s.ref("Scorpian"))])
    legs = []
    for i in range(8):
        x = -0.9 + 0.26 * i
        start = p.obj("Leg Ray %d" % i, parent=s, position=(x, 0.2))
        end = p.obj("Leg Ray End %d" % i, parent=s, position=(x, -1.6))
        foot = sprite(p, top, "Foot %d" % i, 0, 0.05, 0.12, 0.12, SHELL, shape="circle", order=2)
        legs.append({"Ik": foot.ref(), "StartLegRay": start.ref(), "EndRay": end.ref(), "legPosition": start.ref()})
    sources = []
    holder = p.obj("Scorpion Sounds", parent=s)
    for i in range(8):
        clip = "scorpion-hiss-%d" % i if i < 6 else ("scorpion-rattle" if i == 6 else "scorpion-claw")
        sources.append(p.obj("Source %d" % i, parent=holder, components=[
            p.comp("AudioSource", clip=clip, volume=0.2)]).ref("AudioSource"))
    fields = dict(Body=body.ref(), ArmeIk=arm_ik.ref(), DefaltIkPosition=default_ik.ref(), ArmeIkPosition=arm_ik.ref(),
                  FrontArme=front.ref(), BackArme=back.ref(), Mask=1 << GROUND_LAYER, ScorpianLegs=legs,
                  ScorpionSoundSource=sources, armeTime=0.5, nailTiming=1.2)
    fields.update({k: v.ref() for k, v in nails.items()})
    s.add(p.comp("Scorpian", **fields))
    return s


def walker_with_scorpion(p, parent, name, x, points, facing_left=True, start=False, chase=False, stops=None,
                         speed=1.0, around=False, trigger=None):
    """A scorpion object (what the stages show and hide) > its walker > the scorpion rig. The walker faces its
    leader by turning, so a scorpion that walks right has a mirrored parent; its path stays outside that
    mirror, in section-local points (x offsets from the scorpion's place)."""
    comps = []
    if trigger:
        comps = [p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=trigger, isTrigger=True),
                 p.comp("TriggerForScopions", ChasingSound=chase)]
    top = p.obj(name, parent=parent, position=(x, 0), scale=(-1, 1, 1) if not facing_left else None, components=comps)
    walker = p.obj("Walker", parent=top, position=(0, 0))
    rig = scorpion(p, top, walker, "Scorpion")
    pts = path(p, parent, name + " Path", [(x + px, py) for px, py in points])
    walker.add(p.comp("FollowPaths", _pathFollow=[{"pathObjects": q.ref(), "speed": 1.0} for q in pts],
                      defaltSpeed=speed, StartMove=start, ArowndPath=around, StopPath=stops or [], Chasing=chase,
                      distanceKill=chase, Scorpian_Update_Frames=True, Scorpian_Update=rig.ref("Scorpian")))
    return top, walker, rig


def level8(world, ctx):
    level = 8
    section = ctx["level_sections"][level]
    piece, top = piece_holder(ctx, level)
    floor(world, section, "Scorpion Floor", ctx, level)
    sensing_zone(world, section, 9.5, 42)
    # The wall that closes behind the chase (the level root's Level56_OB), off until the chase begins.
    wall = box(world, section, "Level56_OB", 9.0, 3.0, 0.6, 6.0, STONE)
    ctx["access"]["fields"]["Level56_OB"] = wall.ref()

    p = piece
    # A lamp on a looping walker.
    loop = path(p, top, "Lamp Path", [(1, 3), (5, 3), (5, 5), (1, 5)])
    lamp = p.obj("Lamp Walker", parent=top, position=(1, 3))
    sprite(p, lamp, "Lamp", 0, 0, 0.35, 0.35, EYE, shape="circle", order=6)
    lamp.add(p.comp("FollowPaths", _pathFollow=[{"pathObjects": q.ref(), "speed": 1.0} for q in loop],
                    defaltSpeed=1.5, StartMove=True, ArowndPath=True))
    field(p, top, "Lamp Field", -2, 8, followPaths_=lamp.ref("FollowPaths"), followPaths_Bool=True)

    # The encounter. Walker points are local to each scorpion object.
    ent_top, ent_walker, _ = walker_with_scorpion(p, top, "Entrance Scorpion", 37, [(0, 0), (-3, 0), (-6, 0)],
                                                  start=True, speed=1.0)
    blk_top, blk_walker, _ = walker_with_scorpion(p, top, "Block Scorpion", 27, [(0, 0), (-1, 0), (-2, 0)],
                                                  start=True, stops=[2], speed=1.5)
    chase_points = [(0.5 * i, 0) for i in range(60)]
    fol_top, fol_walker, _ = walker_with_scorpion(p, top, "Chase Scorpion", 10.5, chase_points, facing_left=False,
                                                  chase=True, speed=2.0, trigger=(22.0, 4.0))
    exit_zone = zone(p, top, "Scorpion Exit Zone", 14, 1.5, 1.5, 3)
    enter_zone = zone(p, top, "Scorpion Enter Zone", 20, 1.5, 1.5, 3)
    stages = p.obj("Scorpion Stages", parent=top, position=(0, 0))
    enter_zone.add(p.comp("TriggerEnter", _triggerExit=exit_zone.ref("TriggerExit"),
                          _scorpionShaduls=stages.ref("ScorpionShaduls")))
    exit_zone.add(p.comp("TriggerExit", _triggerEnter=enter_zone.ref("TriggerEnter")))
    stages.add(p.comp("ScorpionShaduls", EntrensScorpion=ent_top.ref(), BlockScorpion=blk_top.ref(),
                      FallowScorpion=fol_top.ref(), followPaths_1=ent_walker.ref("FollowPaths"),
                      followPaths_2=blk_walker.ref("FollowPaths"), followPaths_3=fol_walker.ref("FollowPaths"),
                      _triggerEnter=enter_zone.ref("TriggerEnter")))
    # The chase walker's TriggerForScopions reset comes before the stages' own (the hub's fixed order). The
    # encounter runs through the check points up to x 32, so a respawn at any of them puts it back.
    hub(p, stages, ctx, level, 33, Access=True, scorpionShaduls_=stages.ref("ScorpionShaduls"),
        triggerForScopions_=fol_top.ref("TriggerForScopions"))
    # A block scorpion that reaches its stop point restarts there after a respawn.
    p.obj("Block Path Trigger", parent=top, position=(25, 1.5), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(1.0, 3.0), isTrigger=True),
        p.comp("ScorpionPathTrigger", followPaths_=blk_walker.ref("FollowPaths"))])
    # A severed claw hung on the wall; stepped once the boy comes in, it drops and its halves turn solid.
    claw = p.obj("Severed Claw", parent=top, position=(12, 4.5), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC),
        p.comp("SpriteRenderer", size=(0.7, 0.25), color=CLAW, shape="capsule", sortingLayer="Default")])
    halves = []
    for name, y in (("Upper Claw", 0.12), ("Lower Claw", -0.12)):
        halves.append(p.obj(name, parent=claw, position=(-0.3, y), layer=GROUND_LAYER, components=[
            p.comp("Rigidbody2D", bodyType=KINEMATIC),
            p.comp("EdgeCollider2D", points=[[-0.25, 0], [0.25, 0]]),
            p.comp("SpriteRenderer", size=(0.5, 0.1), color=CLAW, shape="capsule", sortingLayer="Default")]))
    claw_holder = p.obj("Severed Claw Drop", parent=top, components=[
        p.comp("ScorpianHand", Drop=True, scorpianHand=claw.ref(), UpHand=halves[0].ref(), DownHand=halves[1].ref(),
               force=(-40, 60))])
    field(p, top, "Scorpion Field", 9.4, 42, scorpionShaduls_=stages.ref("ScorpionShaduls"), scorpionShaduls_Bool=True,
          scorpianHand_=claw_holder.ref("ScorpianHand"), scorpianHand_Bool=True)

    # Eyes in the dark.
    eyes = p.obj("Dark Eyes", parent=top, position=(40, 3.5))
    e1 = sprite(p, eyes, "Eye 1", -0.15, 0, 0.12, 0.08, EYE, shape="circle", order=7)
    e2 = sprite(p, eyes, "Eye 2", 0.15, 0, 0.12, 0.08, EYE, shape="circle", order=7)
    eyes.add(p.comp("InDarkEyes", Eye_1=e1.ref("SpriteRenderer"), Eye_2=e2.ref("SpriteRenderer")))


# ---- level 9: ropes --------------------------------------------------------------------------------------------


def rope(p, parent, name, x, top_y, points=35, distance=3.0, **fields):
    r = p.obj(name, parent=parent, position=(x, top_y), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(6, 12), offset=(0, -5), isTrigger=True),
        p.comp("LineRenderer", startColor=ROPE, endColor=ROPE, startWidth=0.1, endWidth=0.1)])
    weight = p.obj("Gravity", parent=r, position=(0, -distance), components=[p.comp("Rigidbody2D", mass=1.0)])
    p.obj("Joint", parent=r, position=(0, 0), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC),
        p.comp("DistanceJoint2D", connectedBody=weight.ref("Rigidbody2D"), distance=distance)])
    sprite(p, r, "Beam", 0, 0.2, 1.2, 0.3, WOOD)
    f = dict(segmentLength=points, distance=distance, path=3)
    f.update(fields)
    return r, f


def level9(world, ctx):
    level = 9
    section = ctx["level_sections"][level]
    p, top = piece_holder(ctx, level)
    floor(world, section, "Rope Floor", ctx, level)

    free, f = rope(p, top, "Free Rope", 4, 8, hoizantalMove=0.5)
    free.add(p.comp("Rops_D", **f))

    tied, f = rope(p, top, "Tied Rope", 12, 8)
    anchor = p.obj("Rope Tie", parent=top, position=(15, 4.5), components=[
        p.comp("SpriteRenderer", size=(0.3, 0.3), color=METAL, shape="circle", sortingLayer="Default")])
    tied.add(p.comp("Rops_D", JointEnd=anchor.ref(), EndRopeJoint=True, jointRopePath=20, its_Trigger=True,
                    NeedToLevelReset=True, **f))
    hub(p, tied, ctx, level, 16, Access=False)  # its cut zone stands past the check point at 16
    zone(p, top, "Rope Cut Zone", 18.5, 1, 1.5, 2, extra=[p.comp("TriggerForPlayer", ropeBeat=tied.ref("Rops_D"))])

    hooked, f = rope(p, top, "Hook Rope", 26, 9, points=24)
    holder = p.obj("Box Hook", parent=hooked, position=(0, 0), components=[
        p.comp("LineRenderer", startWidth=0.05, endWidth=0.05)])
    hang = -24 * 0.25
    climb_box = p.obj("Climbing BOX", parent=holder, position=(0, hang - 0.9), layer=GROUND_LAYER, components=[
        p.comp("Rigidbody2D", bodyType=DYNAMIC, mass=2.0),
        p.comp("BoxCollider2D", size=(1.2, 1.2)),
        p.comp("SpriteRenderer", size=(1.2, 1.2), color=WOOD, sortingLayer="Briks")])
    p.obj("Landing Zone", parent=climb_box, position=(0, 0.7), components=[
        p.comp("BoxCollider2D", size=(1.2, 0.4), isTrigger=True)])
    p.obj("Hook Box", parent=holder, position=(0, hang), components=[
        p.comp("Rigidbody2D", bodyType=STATIC),
        p.comp("HingeJoint2D", connectedBody=climb_box.ref("Rigidbody2D"), autoConfigureConnectedAnchor=False,
               connectedAnchor=(0, 0.6)),
        p.comp("SpriteRenderer", size=(0.25, 0.25), color=METAL, shape="circle", sortingLayer="Default")])
    hooked.add(p.comp("Rops_D", ClimbingObjectBox_=climb_box.ref(), BrokeHock=True, NeedToLevelReset=True, **f))
    climb_box.add(p.comp("HookTrigger", Rope=hooked.ref("Rops_D")))
    hub(p, hooked, ctx, level, 26, Access=False)

    # Hung high enough that the boy walks under it; he reaches it with a jump.
    plank = p.obj("Swinging Plank", parent=top, position=(34, 7.5))
    box(p, plank, "Plank", 0, -2.0, 0.3, 4.0, WOOD, layer=GROUND_LAYER)
    plank.add(p.comp("ClimbObjects", Drop=True, startPosition=0.4, limit=35.0, Speed=0.6))


# ---- level 10: arrows and the swinging blade -------------------------------------------------------------------


def arrow_template(ctx):
    t = ctx["template"]("flying-arrow")
    a = t.obj("Flying Arrow", tag="Trow Arrow", layer=KILLER_LAYER, components=[
        t.comp("Rigidbody2D", bodyType=KINEMATIC),
        t.comp("BoxCollider2D", size=(0.8, 0.08), isTrigger=True),
        t.comp("SpriteRenderer", size=(0.8, 0.05), color=WOOD, sortingLayer="Default", sortingOrder=6),
        t.comp("KillingArrows_")])
    t.obj("Tip", parent=a, position=(-0.45, 0), components=[
        t.comp("SpriteRenderer", size=(0.12, 0.1), color=METAL, shape="ramp", sortingLayer="Default", sortingOrder=7)])
    return "flying-arrow"


def plate(p, parent, name, x, **fields):
    pl = p.obj(name, parent=parent, position=(x, 0.1), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(1.4, 0.4), isTrigger=True)])
    button = sprite(p, pl, "Button", 0, 0, 1.2, 0.15, STONE, order=2)
    arrows = fields.pop("Arrows", {})
    arrows["Button"] = button.ref()
    pl.add(p.comp("GrundTriggerSwitch", Arrows=arrows, **fields))
    return pl


def level10(world, ctx):
    level = 10
    section = ctx["level_sections"][level]
    p, top = piece_holder(ctx, level)
    floor(world, section, "Arrow Floor", ctx, level)
    sensing_zone(world, section, -2, 42)
    arrow = arrow_template(ctx)

    # A volley from the right at a wall behind the plate; a box on the way takes the lower arrows.
    # (A trigger: it takes the arrows but does not block the walk.)
    box(world, section, "Arrow Wall", 1.5, 1.5, 0.5, 3.0, STONE, trigger=True, layer=0)
    crate = box(p, top, "Arrow Crate", 11, 0.5, 1.0, 1.0, WOOD, body=DYNAMIC)
    crate.entry["tag"] = "BoxObject"
    first = plate(p, top, "Volley Plate", 6, Arrows={"FlyArrows": arrow, "howManyArrows": 4, "setPosition": (14, 0.3),
                                                     "TimeForLateTrigger": 0.4},
                  dustPartiles="dust-puff", hitCameraShake=True)
    hub(p, first, ctx, level, 6, Access=True, grundTriggerSwitch_=first.ref("GrundTriggerSwitch"))
    field(p, top, "Volley Field", -2, 15, grundTriggerSwitch_=first.ref("GrundTriggerSwitch"), grundTriggerSwitch_Bool=True)

    # A blade held up to the side by a rope; the plate lets it swing until it strikes the wall on the right.
    killer = p.obj("Swing Blade", parent=top, position=(28, 8), layer=GROUND_LAYER)
    sprite(p, killer, "Blade Arm", 0, -2.6, 0.2, 5.2, METAL, order=4)
    p.obj("Blade", parent=killer, position=(0, -5.4), tag="RIP ARROW", layer=KILLER_LAYER, components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(1.2, 0.5), isTrigger=True),
        p.comp("SpriteRenderer", size=(1.2, 0.5), color=METAL, shape="ramp", sortingLayer="Default", sortingOrder=5)])
    tip = p.obj("Blade Tip", parent=killer, position=(0, -5.7))
    strike_from = p.obj("Strike From", parent=killer, position=(0, -4.5))
    climb = p.obj("Blade Climb Point", parent=killer, position=(0, -2.6), layer=GROUND_LAYER, components=[
        p.comp("BoxCollider2D", size=(0.4, 5.0))])
    holdback, f = rope(p, top, "Blade Rope", 22, 9.5, points=22)
    holdback.add(p.comp("Rops_D", JointEnd=tip.ref(), EndRopeJoint=True, NotBrokenRope=True, jointRopePath=21, **f))
    killer.add(p.comp("SwingKiller", SetRotatPosition=1.5708, delta=0.5, speed=1.2, AutoStop=True,
                      Point=[strike_from.ref(), tip.ref()], ClimbPoint1=climb.ref("BoxCollider2D"),
                      AccsesRopeBools=True, AccsesRope=holdback.ref("Rops_D")))
    box(world, section, "Blade Wall", 33.0, 4.5, 1.0, 3.6, STONE)
    second = plate(p, top, "Blade Plate", 20, SwingKill={"_SwingKiller": killer.ref("SwingKiller"), "curentRotation": -4,
                                                         "speed": 6})
    hub(p, killer, ctx, level, 20, Access=True, swingKiller_=killer.ref("SwingKiller"),
        grundTriggerSwitch_=second.ref("GrundTriggerSwitch"))
    field(p, top, "Blade Field", 16, 34, grundTriggerSwitch_=second.ref("GrundTriggerSwitch"),
          grundTriggerSwitch_Bool=True, swingKiller_=killer.ref("SwingKiller"), SwingKiller_Bool=True)

    # An arrow lever: standing in its zone looses three arrows from the right, once.
    # Its zone hangs above the walk (the boy reaches it with a jump), so walking on never looses the arrows.
    lever = p.obj("Arrow Lever", parent=top, position=(36, 0), components=[
        p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(1.5, 1.0), offset=(0, 3.2), isTrigger=True)])
    sprite(p, lever, "Lever Post", 0, 0.5, 0.15, 1.0, METAL)
    arrows = []
    for i in range(3):
        a = p.obj("Lever Arrow %d" % i, parent=top, position=(41.5, 0.6 + 0.5 * i), tag="Trow Arrow",
                  layer=KILLER_LAYER, components=[
                      p.comp("Rigidbody2D", bodyType=KINEMATIC), p.comp("BoxCollider2D", size=(0.8, 0.08), isTrigger=True),
                      p.comp("SpriteRenderer", size=(0.8, 0.05), color=WOOD, sortingLayer="Default", sortingOrder=6),
                      p.comp("KillingArrows_", thisArrowForClimbing=True)])
        p.obj("Tip", parent=a, position=(-0.45, 0), components=[
            p.comp("SpriteRenderer", size=(0.12, 0.1), color=METAL, shape="ramp", sortingLayer="Default")])
        arrows.append(a.ref("KillingArrows_"))
    lever.add(p.comp("Gear_And_Switch", Gear_List=6, KillingArrows=arrows))
    # The stop the blade strikes hangs above the walk (2.6 up), so the boy walks on under it.
    box(world, section, "Lever Arrow Stop", 30.5, 3.3, 0.5, 1.4, STONE)
    field(p, top, "Lever Field", 34.6, 42, gear_And_Switch_=lever.ref("Gear_And_Switch"), gear_And_Switch_Bool=True)


def build(world, ctx):
    # The boy's body sensors see the killers' layer besides the strike layer.
    for part in ctx.get("body_parts", {}).values():
        for c in part.entry.get("components", []):
            if c["type"] == "BodyTuochRAYS":
                c["fields"]["ArrowMask"] = c["fields"].get("ArrowMask", 0) | (1 << KILLER_LAYER)
    level8(world, ctx)
    level9(world, ctx)
    level10(world, ctx)
