"""Death and respawn: the boy's jointed body, his death controller and sensors, the gore templates, and a short
death course at the start of level section 4 (a kill strip, a crushing slot, a deadly shaft and a ceiling that
comes down on whoever stands on its plate). Every trap can be jumped or walked past: the walk goes on over them.

- The boy's root object is renamed "++ Player ++" (the body parts, the gore and the arrows find him by that name).
  His 14 body parts hang directly from it, on layer 9 (BODY_LAYER), which collides neither with the boy's own box
  (layer 8) nor with itself, so the ragdoll falls against the ground (layer 23) only.
- Parts are laid out along their local x axis (limbs turned so that x points along the bone), so the hinge anchor
  (AnchorX, 0) is the end of the bone that meets its neighbour.
- RIP's world-x zones are moved off the demo world's left end: the dark sitting start would otherwise hold the boy
  on the first frame (it is released by the scripted sequences, which come later).

The course's children keep course-local positions: "Death Course" stands so that course-local x COURSE["start"]
is level 4's start, at its height.

Shared through ctx: "rip" (the boy's object, which carries RIP), "body_parts" (name -> object), "death_course"
(dict of the course's course-local x positions: kill, slot, drop, crusher, start, and "origin", the world
position of course-local (0, 0)).
"""
import importlib.util
import os

_levers_spec = importlib.util.spec_from_file_location(
    "levers_part", os.path.join(os.path.dirname(os.path.abspath(__file__)), "30_levers.py"))
levers = importlib.util.module_from_spec(_levers_spec)
_levers_spec.loader.exec_module(levers)

BOY_LAYER = 8
BODY_LAYER = 9
GROUND_LAYER = 23
GROUND_MASK = 1 << GROUND_LAYER

SKIN = (0.85, 0.8, 0.7, 1)
SHIRT = (0.55, 0.5, 0.42, 1)
BLOOD = (0.45, 0.02, 0.02, 1)
DANGER = (0.85, 0.16, 0.12, 1)
STONE = (0.42, 0.4, 0.37, 1)
WALL = (0.24, 0.23, 0.22, 1)

# The course, course-local (its check points stand at 150, 158, 166, 174, 182: numbers 15 to 19).
COURSE_LEVEL = 4
COURSE = {"start": 150.0, "kill": 154.5, "slot": 162.0, "drop": 170.0, "crusher": 178.0}
COURSE_END = 186.0
SLOT_WIDTH = 0.4   # narrower than the two 0.25 crush casts reach, wider than the boy's 0.35
DROP_DEPTH = 12.0  # lands at about 18.8 units per second: beyond the fatal 16
SHAFT_WIDTH = 1.6  # as wide as the first section's gap: a running jump clears it
CRUSHER_SIZE = (1.6, 1.0)
CRUSHER_BOTTOM = 2.6  # above the boy's head: he walks under it while it is up
CRUSHER_LOW = 0.15    # where it comes down to: narrower than any body part

# name, local centre, size (length along local x, thickness), rotation, joint: (neighbour, AnchorX,
# connectedAnchor, (lower, upper) facing right), burstable, colour.
PARTS = [
    ("Hip --", (0, 1.05), (0.30, 0.20), 0, None, True, SHIRT),
    ("Chest", (0, 1.45), (0.60, 0.30), 90, ("Hip --", -0.30, (0, 0.10), (-20, 30)), True, SHIRT),
    ("Neck", (0, 1.81), (0.12, 0.10), 90, ("Chest", -0.06, (0.30, 0), (-15, 15)), False, SKIN),
    ("Head", (0, 2.01), (0.28, 0.28), 90, ("Neck", -0.14, (0.06, 0), (-30, 30)), True, SKIN),
    ("Upper Arm Back", (0, 1.50), (0.40, 0.09), 270, ("Chest", -0.20, (0.25, 0), (-80, 100)), False, SHIRT),
    ("Forearm Back", (0, 1.125), (0.35, 0.08), 270, ("Upper Arm Back", -0.175, (0.20, 0), (-120, 0)), False, SKIN),
    ("Upper Arm Front", (0, 1.50), (0.40, 0.09), 270, ("Chest", -0.20, (0.25, 0), (-80, 100)), False, SHIRT),
    ("Forearm Front", (0, 1.125), (0.35, 0.08), 270, ("Upper Arm Front", -0.175, (0.20, 0), (-120, 0)), False, SKIN),
    ("Thigh Back", (0, 0.75), (0.50, 0.12), 270, ("Hip --", -0.25, (0, -0.05), (-90, 30)), True, SHIRT),
    ("Shin Back", (0, 0.275), (0.45, 0.10), 270, ("Thigh Back", -0.225, (0.25, 0), (0, 120)), False, SKIN),
    ("Foot Back", (0.05, 0.04), (0.20, 0.08), 0, ("Shin Back", -0.05, (0.225, 0), (-30, 30)), False, SHIRT),
    ("Thigh Front", (0, 0.75), (0.50, 0.12), 270, ("Hip --", -0.25, (0, -0.05), (-90, 30)), True, SHIRT),
    ("Shin Front", (0, 0.275), (0.45, 0.10), 270, ("Thigh Front", -0.225, (0.25, 0), (0, 120)), False, SKIN),
    ("Foot Front", (0.05, 0.04), (0.20, 0.08), 0, ("Shin Front", -0.05, (0.225, 0), (-30, 30)), False, SHIRT),
]


def particles(s, name, color, count, speed, lifetime, size, looping=False):
    return s.obj(name, components=[
        s.comp("ParticleSystem",
               main={"duration": 1.0, "looping": looping, "playOnAwake": True, "startLifetime": lifetime,
                     "startSpeed": speed, "startSize": size, "startColor": color, "maxParticles": 200,
                     "simulationSpace": 1},
               emission={"enabled": True, "rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
               shape={"enabled": True, "kind": 0, "angle": 35, "radius": 0.05},
               velocityOverLifetime={"enabled": True, "x": 3, "y": 0, "z": 0}),
        s.comp("ParticleSystemRenderer")])


def build_templates(ctx):
    t = ctx["template"]
    particles(t("blood-spray"), "Blood Spray", BLOOD, 40, [1.5, 3.5], [0.4, 0.9], [0.03, 0.07])
    particles(t("hand-cut-spray"), "Hand Cut Spray", BLOOD, 60, [1, 3], [0.5, 1.2], [0.03, 0.06], looping=True)
    particles(t("body-pieces"), "Body Pieces", (0.6, 0.1, 0.08, 1), 12, [2, 4], [0.8, 1.5], [0.05, 0.1])
    particles(t("blood-rain"), "Blood Rain", BLOOD, 30, [0.2, 0.6], [0.8, 1.4], [0.02, 0.05], looping=True)

    rope = t("blood-rope")
    rope.obj("Blood Strand", components=[rope.comp("SpriteRenderer", size=(0.08, 1.0), color=BLOOD,
                                                   sortingLayer="Player", sortingOrder=5)])

    # A splatter with a few drops that let go after their own delays.
    sp = t("blood-splatter")
    top = sp.obj("Blood Splatter", components=[
        sp.comp("SpriteRenderer", size=(0.6, 0.25), color=BLOOD, shape="circle", sortingLayer="Player",
                sortingOrder=4)])
    for i in range(3):
        sp.obj("Drop", parent=top, position=(-0.15 + 0.15 * i, -0.05), layer=BODY_LAYER, components=[
            sp.comp("SpriteRenderer", size=(0.05, 0.07), color=BLOOD, shape="circle", sortingLayer="Player",
                    sortingOrder=5),
            sp.comp("Rigidbody2D", simulated=False, gravityScale=0.5, mass=0.05),
            sp.comp("CircleCollider2D", radius=0.025),
            sp.comp("BLOODS")])
    chain = sp.obj("Drop Chain", parent=top, position=(0.2, -0.08), components=[sp.comp("BloodChain")])
    for i in range(2):
        chain_drop = sp.obj("Chain Drop", parent=chain, position=(0, -0.06 * i), layer=BODY_LAYER)
        chain_drop.add(sp.comp("SpriteRenderer", size=(0.04, 0.06), color=BLOOD, shape="circle",
                               sortingLayer="Player", sortingOrder=5),
                       sp.comp("Rigidbody2D", simulated=False, gravityScale=0.5, mass=0.05),
                       sp.comp("CircleCollider2D", radius=0.02))

    names = []
    for i, (w, h) in enumerate(((0.12, 0.08), (0.09, 0.09), (0.14, 0.06))):
        name = "body-piece-%d" % (i + 1)
        names.append(name)
        p = t(name)
        p.obj("Body Piece", layer=BODY_LAYER, components=[
            p.comp("SpriteRenderer", size=(w, h), color=(0.6, 0.12, 0.1, 1), sortingLayer="Player", sortingOrder=4),
            p.comp("Rigidbody2D", simulated=False, mass=0.2),
            p.comp("BoxCollider2D", size=(w, h)),
            p.comp("BloodsTimes", Mask=GROUND_MASK)])
    return names


def hinge_limits(lo, hi):
    # The left-facing limits mirror the right-facing ones.
    return dict(LowerAngleRight=lo, UpperAngleRight=hi, LowerAngleleft=-hi, UpperAngleLeft=-lo)


def build_body(s, boy):
    parts, sprites, sensors, gore = {}, {}, [], []
    for name, pos, size, rot, joint, burst, color in PARTS:
        part = s.obj(name, parent=boy, position=pos, rotation=rot, layer=BODY_LAYER)
        parts[name] = part
        sprite = part
        if burst:
            # The flesh sprite bursts; "Center" is its pinch probe.
            sprite = s.obj(name.replace(" --", "") + " Flesh", parent=part, layer=BODY_LAYER)
            s.obj("Center", parent=sprite)
        sprite.add(s.comp("SpriteRenderer", size=size, color=color, shape="capsule" if size[1] < size[0] else "box",
                          sortingLayer="Player", sortingOrder=2),
                   s.comp("CharectorSpritPosition", LocalePosition=(0, 0, 0) if sprite is not part else
                          (pos[0], pos[1], 0)))
        sprites[name] = sprite
    for name, pos, size, rot, joint, burst, color in PARTS:
        hj = {"connectBody": [], "connectedAnchor": [0, 0], "AnchorX": 0}
        if joint:
            other, anchor_x, connected, (lo, hi) = joint
            hj.update(connectBody=[parts[other].ref()], connectedAnchor=list(connected), AnchorX=anchor_x,
                      **hinge_limits(lo, hi))
        parts[name].add(s.comp("BodyTuochRAYS", Head=(name == "Head"), LineDistance=0.3 if name != "Neck" else 0,
                               ArrowMask=GROUND_MASK, _hingJoint=hj,
                               _boxCollider={"Offset": [0, 0], "size": list(size)}))
        sensors.append(parts[name].ref("BodyTuochRAYS"))
    for name, pos, size, rot, joint, burst, color in PARTS:
        if not burst:
            continue
        joints = [parts[name].ref()]
        if joint:
            joints.append(parts[joint[0]].ref())
        sprites[name].add(s.comp("BlassBloods", bloodRope=(name == "Chest"), bloodParts=3,
                                 Blood_Splatter_Rotat=15.0 if name != "Head" else -20.0,
                                 BloodSplatter_Prefab="blood-splatter", childSprite=[], H_Joint2D=joints))
        gore.append(sprites[name].ref("BlassBloods"))
    return parts, sprites, sensors, gore


def build_course(s, root, ctx):
    sx, sy = ctx.get("level_start", {}).get(COURSE_LEVEL, (COURSE["start"], 0.0))
    ox = sx - COURSE["start"]
    course = s.obj("Death Course", parent=root, position=(ox, sy))
    ground = s.obj("Ground", parent=course)

    def block(name, x0, x1, y0, y1, color=STONE):
        w, h = x1 - x0, y1 - y0
        return s.obj(name, parent=ground, position=((x0 + x1) / 2, (y0 + y1) / 2), layer=GROUND_LAYER,
                     components=[s.comp("BoxCollider2D", size=(w, h)),
                                 s.comp("SpriteRenderer", size=(w, h), color=color, sortingLayer="Briks")])

    slot = COURSE["slot"]
    half = SLOT_WIDTH / 2
    floor0 = COURSE["start"] - 3.0
    drop = COURSE["drop"]
    block("Course Floor", floor0, slot - half - 0.5, -1, 0)
    block("Crusher Left", slot - half - 0.5, slot - half, -3, 0, WALL)
    block("Crusher Right", slot + half, slot + half + 0.5, -3, 0, WALL)
    block("Slot Bottom", slot - half, slot + half, -3.5, -3, WALL)
    block("Course Floor 2", slot + half + 0.5, drop, -1, 0)
    block("Drop Face", drop - 1, drop, -DROP_DEPTH, -1, WALL)
    block("Pit Floor", drop, drop + SHAFT_WIDTH, -DROP_DEPTH - 1, -DROP_DEPTH)
    block("Shaft Far Wall", drop + SHAFT_WIDTH, drop + SHAFT_WIDTH + 1, -DROP_DEPTH, -1, WALL)
    block("Course Floor 3", drop + SHAFT_WIDTH, COURSE_END, -1, 0)
    if "reserve_ground" in ctx:
        ctx["reserve_ground"](COURSE_LEVEL, ox + floor0, ox + COURSE_END, sy, sy)

    k = COURSE["kill"]
    s.obj("Spike Strip", parent=course, position=(k, 0.2), components=[
        s.comp("BoxCollider2D", size=(1.0, 0.4), isTrigger=True),
        s.comp("SpriteRenderer", size=(1.0, 0.4), color=DANGER, shape="ramp", sortingLayer="Briks"),
        s.comp("DEAD_Trigger")])

    # The ceiling that comes down: a floor plate (on while the boy stands on it) drives the block down to just
    # above the floor, and back up when he is off it. Its field registers the plate with the step driver.
    c = COURSE["crusher"]
    w, h = CRUSHER_SIZE
    crusher = s.obj("Crusher", parent=course, position=(c, CRUSHER_BOTTOM + h / 2), layer=GROUND_LAYER,
                    components=[s.comp("BoxCollider2D", size=(w, h)),
                                s.comp("SpriteRenderer", size=(w, h), color=WALL, sortingLayer="Briks")])
    s.obj("Crusher Chain", parent=crusher, position=(0, h / 2 + 2.0), components=[
        s.comp("SpriteRenderer", size=(0.1, 4.0), color=(0.35, 0.36, 0.4, 1), sortingLayer="Default")])
    # The field reaches back over the check point before it, so the ceiling goes up again during a respawn there.
    field = s.obj("Crusher Field", parent=course, position=(c - 1.0, 2.5), components=[
        levers.kinematic(s), s.comp("BoxCollider2D", size=(10.0, 6.0), isTrigger=True)])
    plate = levers.lever(s, course, "Crusher Plate", c, levers.SWITCH_TYPE_AUTO, drives=crusher.ref(),
                         zone=(1.2, 0.3), Moving_Posi=(0, CRUSHER_LOW - CRUSHER_BOTTOM), Object_Speed=10)
    field.add(s.comp("AccessFeeldPlatform", gear_And_Switch_=plate.ref("Gear_And_Switch"),
                     gear_And_Switch_Bool=True))
    ctx["death_course"] = dict(COURSE, slotWidth=SLOT_WIDTH, dropDepth=DROP_DEPTH, origin=(ox, sy))


def build(world, ctx):
    s = world
    root = ctx["world_root"]
    boy = ctx["boy"]
    boy.entry["name"] = "++ Player ++"
    if "Boy Sprite" in s.by_name:  # the stand-in capsule gives way to the jointed body
        s.by_name["Boy Sprite"].entry["active"] = False

    physics = s.sections.setdefault("physics2D", {})
    physics.setdefault("ignoreLayerCollisions", []).extend([[BOY_LAYER, BODY_LAYER], [BODY_LAYER, BODY_LAYER]])

    pieces = build_templates(ctx)
    parts, sprites, sensors, gore = build_body(s, boy)

    # Points the controller needs beyond the parts' own sprites.
    head, chest, hip = sprites["Head"], sprites["Chest"], sprites["Hip --"]
    extras = []
    for name, parent, pos, size in (("Eye", head, (0.04, 0.05), (0.04, 0.04)), ("Hair", head, (0.12, -0.02), (0.06, 0.26)),
                                    ("Hand Back", parts["Forearm Back"], (0.2, 0), (0.08, 0.08)),
                                    ("Hand Front", parts["Forearm Front"], (0.2, 0), (0.08, 0.08)),
                                    ("Belt", hip, (0, 0.06), (0.32, 0.04))):
        o = s.obj(name, parent=parent, position=pos, layer=BODY_LAYER, components=[
            s.comp("SpriteRenderer", size=size, color=(0.3, 0.25, 0.2, 1), sortingLayer="Player", sortingOrder=3),
            s.comp("CharectorSpritPosition", LocalePosition=(pos[0], pos[1], 0))])
        extras.append(o)
    foot_dust = s.obj("Foot Dust Point", parent=boy, position=(0.1, 0.02),
                      components=[s.comp("CharectorSpritPosition", LocalePosition=(0.1, 0.02, 0))])
    body_point = s.obj("Body Point", parent=boy, position=(0, 1.2),
                       components=[s.comp("CharectorSpritPosition", LocalePosition=(0, 1.2, 0))])
    # [2] the chest (spray point), [8] the front forearm, [19] the foot dust point, [20] the body point.
    order = ["Hip --", "Head", "Chest", "Neck", "Upper Arm Back", "Forearm Back", "Thigh Back", "Upper Arm Front",
             "Forearm Front", "Shin Back", "Foot Back", "Thigh Front", "Shin Front", "Foot Front"]
    sprite_list = [sprites[n].ref() for n in order] + [o.ref() for o in extras] + [foot_dust.ref(), body_point.ref()]
    assert len(sprite_list) == 21

    # The full-screen black of the death fade.
    dark = s.obj("Death Fade", parent=root, components=[
        s.comp("SpriteRenderer", size=(1, 1), color=(0, 0, 0, 0), fullScreen=True, sortingLayer="Front",
               sortingOrder=100)])

    # The boy's sensors: kill zones and check points (kinematic, so static zones report to them).
    # The boy's own sensor sits under "Sensors", so mechanisms find the boy as its grandparent; the
    # "Elevator" sensor beside it tells riding platforms and see-saws where he stands.
    sensors_holder = s.obj("Sensors", parent=boy, position=(0, 0))
    hit = s.obj("Player Trigger", parent=sensors_holder, position=(0, 1.0), tag="PalyerTrigger", layer=BOY_LAYER,
                components=[s.comp("Rigidbody2D", bodyType=1),
                            s.comp("BoxCollider2D", size=(0.3, 1.9), isTrigger=True)])
    s.obj("Elevator Sensor", parent=sensors_holder, position=(0, 0.5), tag="Elevator", layer=BOY_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=1),
        s.comp("BoxCollider2D", size=(0.3, 1.0), isTrigger=True)])
    sensor = s.obj("Check Point Sensor", parent=boy, position=(0, 1.0), layer=BOY_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=1),
        s.comp("BoxCollider2D", size=(0.3, 1.9), isTrigger=True)])

    fields = dict(
        RanderBody=[parts[n].ref() for n, *_ in PARTS], BodyTuochRAYS_=sensors, blassBloods_=gore,
        BoySpriteRenderer=sprite_list, DarkDispay=dark.ref("SpriteRenderer"),
        _checkPointChecker=sensor.ref("InDarkTrigger"), levelManager=ctx["check_point_parent"].ref("LevelCreater"),
        Prefab_NewBloodSpray="blood-spray", Prefab_HandCutSpray="hand-cut-spray", Prefab_BodyPieces="body-pieces",
        Prefab_BloodSpray="blood-spray", Prefab_RainBlood="blood-rain", Prefab_BloodRope="blood-rope",
        Prefab_BodyPeas=pieces, FootDust=["dust-puff", "dust-puff", "dust-puff"], Strack_In_The_Wall=True,
        RigidBodyMaterial={"friction": 0.6, "bounciness": 0.0}, BoxColliderMaterial={"friction": 0.6, "bounciness": 0.0},
        zones={"darkStartEnd": -1000.0, "footDustGrayEnd": 19.5, "darkAreaEnd": -999.0, "slideBlockStart": 331.0,
               "slideBlockEnd": 360.0, "yellowDustStart": 905.0})
    if "Arme Ane Head IK" in s.by_name:
        fields["IkSet"] = s.by_name["Arme Ane Head IK"].ref()
    boy.add(s.comp("RIP", **fields))
    hit.add(s.comp("BodyHit", RIP_=boy.ref("RIP")))
    if "access" in ctx:
        ctx["access"]["fields"]["RIP_"] = boy.ref("RIP")
    sensor.add(s.comp("InDarkTrigger", _Rip=boy.ref("RIP")))

    build_course(s, root, ctx)
    ctx["rip"] = boy
    ctx["body_parts"] = parts
