"""Level section 3, the climbing course, and the boy's climbing rig.

The boy gets his ledge climbing (RayCastsClimb) and ladder (LadderWallClimb) components, his five climb sensors
(grandchildren of the boy, under "Climb Sensors", each on a kinematic body so the static markers report to them),
the limb targets under "^ IK ^" (the two leg targets carry IK solvers) and the foot rest points under "B-O-N-E-S"
(empty bones: the flat ragdoll has no leg chain of its own).

The course is built relative to level 3's start point (the "Level 3 Start" object when an earlier part made one)
on its own ground, left to right: a ledge 2.2 high with a top to climb down on its far side, a wall top reached
by a jump, a covered corner (a shelf under a low roof: refused), a "Climb Box", a shelf whose corner marker sits
under a parent "gear" in a parent of scale x -1 (forced side, hang only), and a 9-rung ladder (layer 19) with a
ledge at its top. Ledge markers are small trigger zones tagged "Climb Yallow", 0.02 below the corner and a little
out from its face (MARKER_OUT).

Shared through ctx: "climb_course" (the course object), "climb_features" (name -> (x, y) of each feature's corner,
relative to the course), "climbing" (the boy's RayCastsClimb entry).
"""

GROUND_LAYER = 23
LADDER_LAYER = 19
BOY_LAYER = 8
BOY_MASK = 1 << GROUND_LAYER
LEVEL = 3
FALLBACK_START = (127.25, -29.786)  # used only when no table of starts is found
STONE = (0.34, 0.31, 0.28, 1)
WALL = (0.26, 0.24, 0.23, 1)
MARKER = (0.9, 0.8, 0.2, 0.35)
WOOD = (0.45, 0.32, 0.2, 1)
MARKER_SIZE = 0.3
# How far a marker sits out from its face: the corner probes toward the block still start inside it, and the
# hanging boy, tilted a little toward the wall, stays clear of its face.
MARKER_OUT = 0.045
KINEMATIC = 1

# Corners of the course, relative to the start point (x right, y up from the course floor).
LEDGE = (3.0, 6.0, 2.2)          # x0, x1, height
WALL_TOP = (10.0, 13.0, 3.2)
COVERED = (16.0, 18.0, 2.35, 2.65)  # shelf x0, x1, bottom, top; the roof above it comes within the upward probe
COVER_ROOF = (15.6, 18.0, 3.3, 3.6)
BOX = (21.0, 22.2, 1.6)
GEAR_SHELF = (24.5, 26.0, 2.4, 2.7)
LADDER_X = 31.0
RUNGS = 9
RUNG_0 = 2.46     # under 2.5 above the floor: the boy mounts at rung 1
RUNG_GAP = 0.5
TOP_LEDGE = (27.0, 30.9, 6.5, 7.0)
COURSE_END = 40.0


def start_point(world, ctx):
    starts = ctx.get("level_starts")
    if starts and LEVEL in starts:
        return tuple(starts[LEVEL])
    try:
        from levels import STARTS
        return tuple(STARTS[LEVEL - 1][:2])
    except ImportError:
        pass
    o = world.by_name.get("Level %d Start" % LEVEL)
    if o is not None and "position" in o.entry:
        return tuple(o.entry["position"][:2])
    return FALLBACK_START


def block(s, parent, name, x0, x1, y0, y1, color=STONE):
    w, h = x1 - x0, y1 - y0
    return s.obj(name, parent=parent, position=((x0 + x1) / 2, (y0 + y1) / 2), layer=GROUND_LAYER,
                 components=[s.comp("BoxCollider2D", size=(w, h)),
                             s.comp("SpriteRenderer", size=(w, h), color=color, sortingLayer="Briks")])


def marker(s, parent, x, y, side, name="Climb Yallow", local=False):
    """A ledge marker at the corner (x, y) of a block that lies on the `side` (+1 right, -1 left) of it."""
    pos = (0.0, 0.0) if local else (x - MARKER_OUT * side, y - 0.02)
    return s.obj(name, parent=parent, position=pos, tag="Climb Yallow", components=[
        s.comp("BoxCollider2D", size=(MARKER_SIZE, MARKER_SIZE), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.12, 0.12), color=MARKER, sortingLayer="Briks", sortingOrder=3)])


def build_course(s, section, origin, section_origin):
    ox, oy = origin
    course = s.obj("Climbing Course", parent=section, position=(ox - section_origin[0], oy - section_origin[1]))
    geo = s.obj("Ground", parent=course)
    features = {}
    block(s, geo, "Course Floor", -4.0, COURSE_END + 2.0, -1.0, 0.0)

    x0, x1, h = LEDGE
    ledge = block(s, geo, "Ledge", x0, x1, 0.0, h)
    marker(s, course, x0, h, +1)
    marker(s, course, x1, h, -1, name="Climb Down")
    features["ledge"] = (x0, h)
    features["climb down"] = (x1, h)

    x0, x1, h = WALL_TOP
    block(s, geo, "Wall Top", x0, x1, 0.0, h, WALL)
    marker(s, course, x0, h, +1)
    features["wall top"] = (x0, h)

    x0, x1, b, t = COVERED
    block(s, geo, "Covered Shelf", x0, x1, b, t)
    rx0, rx1, rb, rt = COVER_ROOF
    block(s, geo, "Cover Roof", rx0, rx1, rb, rt, WALL)
    marker(s, course, x0, t, +1)
    features["covered corner"] = (x0, t)

    x0, x1, h = BOX
    box = s.obj("Climb Box Block", parent=geo, position=((x0 + x1) / 2, h / 2), layer=GROUND_LAYER, components=[
        s.comp("BoxCollider2D", size=(x1 - x0, h)),
        s.comp("SpriteRenderer", size=(x1 - x0, h), color=WOOD, sortingLayer="Briks")])
    marker(s, course, x0, h, +1, name="Climb Box")
    features["climb box"] = (x0, h)
    del box

    x0, x1, b, t = GEAR_SHELF
    block(s, geo, "Gear Shelf", x0, x1, b, t)
    # The marker's grandparent is mirrored: the climb side is forced by its scale.
    rig = s.obj("Gear Rig", parent=course, position=(x1 + MARKER_OUT, t - 0.02), scale=(-1, 1, 1))
    gear = s.obj("gear", parent=rig, components=[
        s.comp("SpriteRenderer", size=(0.3, 0.3), color=(0.4, 0.4, 0.45, 1), shape="circle", sortingLayer="Briks")])
    marker(s, gear, 0, 0, -1, local=True)
    features["gear"] = (x1, t)

    ladder = s.obj("Ladder", parent=course, position=(LADDER_X, 0.0), layer=LADDER_LAYER)
    for i in range(RUNGS):
        rung = s.obj("Rung %d" % i, parent=ladder, position=(0.0, RUNG_0 + i * RUNG_GAP), layer=LADDER_LAYER,
                     components=[s.comp("BoxCollider2D", size=(0.6, 0.12), isTrigger=True),
                                 s.comp("SpriteRenderer", size=(0.6, 0.08), color=WOOD, sortingLayer="Briks")])
        s.obj("Ancer", parent=rung)
    for side in (-0.3, 0.3):
        top = RUNG_0 + (RUNGS - 1) * RUNG_GAP
        s.obj("Ladder Rail", parent=course, position=(LADDER_X + side, (RUNG_0 - 0.3 + top + 0.1) / 2), components=[
            s.comp("SpriteRenderer", size=(0.06, top - RUNG_0 + 0.5), color=WOOD, sortingLayer="Briks")])
    x0, x1, b, t = TOP_LEDGE
    block(s, geo, "Ladder Top Ledge", x0, x1, b, t)
    marker(s, course, x1, t, -1)
    features["ladder"] = (LADDER_X, RUNG_0)
    features["ladder top"] = (x1, t)

    for x in (2, 12, 22, 32):
        s.obj("Course Light", parent=course, position=(x, 6), components=[
            s.comp("Light2D", intensity=0.8, outerRadius=12.0, color=(0.85, 0.85, 1.0, 1))])
    return course, features


def kinematic(s):
    return s.comp("Rigidbody2D", bodyType=KINEMATIC)


def build_rig(s, boy):
    sensors = s.obj("Climb Sensors", parent=boy)
    box_sensors = [("Hand Up", 1, "", (0.15, 2.55), (0.45, 0.5)),
                   ("Hand", 2, "", (0.15, 2.0), (0.45, 0.6)),
                   ("Foot", 4, "", (0.15, 0.1), (0.3, 0.25)),
                   ("Wall Sensor", 0, "Wall Hit", (0.2, 1.0), (0.1, 1.2))]
    for name, number, label, pos, size in box_sensors[:2]:
        s.obj(name, parent=sensors, position=pos, layer=BOY_LAYER, components=[
            kinematic(s), s.comp("BoxCollider2D", size=size, isTrigger=True),
            s.comp("TriggersClimbing", triggerNumber=number, nameOfTrigger=label)])
    s.obj("Body", parent=sensors, position=(0.05, 1.1), layer=BOY_LAYER, components=[
        kinematic(s),
        s.comp("PolygonCollider2D", points=[(0.25, 0.37), (-0.14, 0.37), (-0.14, -0.35), (0.13, -0.35)], isTrigger=True),
        s.comp("TriggersClimbing", triggerNumber=3)])
    for name, number, label, pos, size in box_sensors[2:]:
        s.obj(name, parent=sensors, position=pos, layer=BOY_LAYER, components=[
            kinematic(s), s.comp("BoxCollider2D", size=size, isTrigger=True),
            s.comp("TriggersClimbing", triggerNumber=number, nameOfTrigger=label)])

    # Foot rest points at the tips of two empty two-bone legs; the leg targets' solvers bend them.
    bones = s.obj("B-O-N-E-S", parent=boy)
    hip = s.obj("Hip --", parent=bones, position=(0, 1.0))
    tips = {}
    for side, dx in (("Front", 0.05), ("Back", -0.05)):
        thigh = s.obj("%s Thoda --" % side, parent=hip, position=(dx, 0))
        shin = s.obj("%s Kaal --" % side, parent=thigh, position=(0, -0.5))
        foot = s.obj("%s Sho 1 --" % side, parent=shin, position=(0, -0.45))
        s.obj("%s Lag Pos" % side, parent=foot, position=(0.05, -0.03))
        tips[side] = foot
    ik = s.obj("^ IK ^", parent=boy)
    s.obj("Fron Arme Ik ^^", parent=ik, position=(0.25, 1.2))
    s.obj("Back Arme IK ^^", parent=ik, position=(-0.1, 1.2))
    s.obj("Front Leg IK ^^", parent=ik, position=(0.1, 0.05), active=False, components=[
        s.comp("IKSolver2D", effector=tips["Front"].ref(), weight=0.0)])
    s.obj("Back Kaal IK ^^", parent=ik, position=(-0.05, 0.05), active=False, components=[
        s.comp("IKSolver2D", effector=tips["Back"].ref(), weight=0.0)])


def build(world, ctx):
    s = world
    boy = ctx["boy"]
    climbing = s.comp("RayCastsClimb", collisionMask=BOY_MASK, SPEED=5.0, changePlatformSpeed=1.0)
    boy.add(climbing, s.comp("LadderWallClimb", SpeedBoost=16.0))
    build_rig(s, boy)
    if "access" in ctx:
        ctx["access"]["fields"]["Climb_"] = boy.ref("RayCastsClimb")

    section = ctx["level_sections"][LEVEL]
    section_pos = tuple(section.entry.get("position", [0, 0])[:2])
    origin = start_point(s, ctx)
    course, features = build_course(s, section, origin, section_pos)
    # The course lays its own floor: the map's generic ground goes around it.
    if "reserve_ground" in ctx:
        ctx["reserve_ground"](LEVEL, origin[0] - 4.0, origin[0] + COURSE_END + 2.0, origin[1], origin[1])
    ctx["climb_course"] = course
    ctx["climb_features"] = features
    ctx["climbing"] = climbing
