"""The boy's head and arm aiming and his seated start.

- The boy sits at x 0 in the dark: the death controller's dark zones are back at 2 (the dark start, where a new
  game seats him) and 33 (full body brightness from there). His first input raises him; the rise clip
  ("rise" in content/animations/boy.json) carries him past x 2, where the seated clip ends and he walks.
- Under "Arme Ane Head IK": the three sensors ("Head Controller", "Arme Controller", "Arme And Head
  Controller", each a kinematic trigger), the head's IK target with its solver, the look line and the hold
  and aim points. The hand targets are the ladder's "^ IK ^" ones; they get solvers here. Each solver bends
  a two-bone chain of its own under "Aim Bones", apart from the ragdoll's flat parts.
- The face: "Face Pivot" is eased sideways by the auto look, "Face" under it glances (FaceRotat).
- In section 1: a hanging lamp the boy looks up at ("HeadIkTrigger"), a hand-height zone on the ledge he
  reaches for ("ArmeIkTrigger"), and a two-hand reach zone over the gap ("Two Ik Cehck"). They stand at fixed
  local x of the section's first part (the start floor, the ledge, the gap and the low floor), away from the
  steep slope and the step, wherever those stand.
"""

BOY_LAYER = 8
KINEMATIC = 1
LEDGE_Y = 2.309
LOW_Y = -3.5
LIMB_COLOR = (0.7, 0.66, 0.58, 1)
FACE_COLOR = (0.2, 0.18, 0.16, 1)


def find(s, parent, name):
    for o in s.objects:
        if o.get("name") == name and o.get("parent") == parent.id:
            return o
    return None


def sensor(s, parent, name, position, size, component):
    return s.obj(name, parent=parent, position=position, layer=BOY_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC),
        s.comp("BoxCollider2D", size=size, isTrigger=True),
        component])


def chain(s, parent, name, root_at, mid, tip, dot=0.12):
    """A two-bone chain: root joint, middle joint, tip (the effector, drawn as a small dot)."""
    root = s.obj(name + " Root --", parent=parent, position=root_at)
    middle = s.obj(name + " Mid --", parent=root, position=mid)
    end = s.obj(name + " Tip --", parent=middle, position=tip, components=[
        s.comp("SpriteRenderer", size=(dot, dot), color=LIMB_COLOR, shape="circle", sortingLayer="Player",
               sortingOrder=2)])
    return end


def build(world, ctx):
    s = world
    boy = ctx["boy"]

    # The death controller's dark zones: the seated start lies in the dark before x 2.
    if "rip" in ctx:
        for c in ctx["rip"].entry.get("components", []):
            if c["type"] == "RIP":
                c["fields"]["zones"].update(darkStartEnd=2.0, darkAreaEnd=33.0)
    for c in boy.entry.get("components", []):
        if c["type"] == "Animator":
            c.setdefault("fields", {})["controller"] = "boy"

    rig = s.by_name.get("Arme Ane Head IK") or s.obj("Arme Ane Head IK", parent=boy, position=(0, 0))
    limbs = s.by_name["^ IK ^"]

    # Two-bone chains the solvers bend (shoulder to hand, neck to the top of the head).
    bones = s.obj("Aim Bones", parent=boy)
    head_tip = chain(s, bones, "Head", (0.02, 1.45), (0, 0.3), (0.05, 0.3), dot=0.2)
    front_tip = chain(s, bones, "Front Arm", (0.06, 1.55), (0.05, -0.32), (0.05, -0.32))
    back_tip = chain(s, bones, "Back Arm", (-0.06, 1.55), (-0.03, -0.32), (-0.03, -0.32))

    head_ik = s.obj("Head IK ^^", parent=rig, position=(0.2, 2.05), components=[
        s.comp("IKSolver2D", effector=head_tip.ref(), weight=0.0)])
    front = find(s, limbs, "Fron Arme Ik ^^")
    back = find(s, limbs, "Back Arme IK ^^")
    front.setdefault("components", []).append(s.comp("IKSolver2D", effector=front_tip.ref(), weight=0.0))
    back.setdefault("components", []).append(s.comp("IKSolver2D", effector=back_tip.ref(), weight=0.0, flip=True))
    front_ref, back_ref = {"ref": front["id"]}, {"ref": back["id"]}

    # Look line, hold pose and aim points, all riding with the boy.
    look_down = s.obj("Head Look Down", parent=rig, position=(0.35, 1.8))
    look_up = s.obj("Head Look Up", parent=rig, position=(0.45, 3.3))
    hold_front = s.obj("Hold Front Hand", parent=rig, position=(0.18, 0.95))
    hold_back = s.obj("Hold Back Hand", parent=rig, position=(-0.12, 0.95))
    default = s.obj("Default Ik Position", parent=rig, position=(0.2, 1.25))
    reach = s.obj("Get Some Objects IK", parent=rig, position=(0.35, 0.85))
    run_down = s.obj("Start Running Head Down", parent=rig, position=(0.7, 1.3))

    pivot = s.obj("Face Pivot", parent=boy, position=(0.06, 1.85))
    face = s.obj("Face", parent=pivot, position=(0, 0), components=[
        s.comp("SpriteRenderer", size=(0.08, 0.08), color=FACE_COLOR, shape="circle", sortingLayer="Player",
               sortingOrder=3),
        s.comp("FaceRotat", Speed=5.0)])

    boy.add(s.comp("IkMenagemant", IK_Head=head_ik.ref(), IK_Arme_front=front_ref, IK_Arme_Back=back_ref,
                   LocalArmePosF=hold_front.ref(), LocalArmePosB=hold_back.ref(), HeadLookDown=look_down.ref(),
                   HeadLookUp=look_up.ref(), defoltIkPosition=default.ref(), getSomeObjectsIK=reach.ref(),
                   StartRunningHeadDown=run_down.ref(), FaceRotate=pivot.ref(), AutoFaceRotat=face.ref("FaceRotat"),
                   SeeSomeObjectsBool=False, HeadAutoLook=True))
    aim = boy.ref("IkMenagemant")

    sensor(s, rig, "Head Controller", (0.1, 1.95), (0.7, 0.6), s.comp("Head", ikMenagemant=aim))
    sensor(s, rig, "Arme Controller", (0.3, 1.1), (0.5, 0.5), s.comp("Arme", ikMenagemant_=aim))
    sensor(s, rig, "Arme And Head Controller", (0.2, 1.6), (0.9, 1.3), s.comp("Head_Arme", ikMenagemant_=aim))

    # Section 1's aiming zones (static triggers: the boy's sensors carry the bodies).
    level = ctx["level1"]
    zones = s.obj("Aiming Zones", parent=level)
    lamp = s.obj("Hanging Lamp", parent=zones, position=(24.5, -1.0), components=[
        s.comp("SpriteRenderer", size=(0.3, 0.25), color=(0.9, 0.8, 0.5, 1), shape="circle", sortingLayer="Briks"),
        s.comp("Light2D", intensity=0.9, outerRadius=4.0, color=(1.0, 0.85, 0.6, 1))])
    s.obj("Lamp Cord", parent=lamp, position=(0, 1.9), components=[
        s.comp("SpriteRenderer", size=(0.03, 3.6), color=(0.15, 0.14, 0.13, 1), sortingLayer="Briks")])
    s.obj("Look At Lamp", parent=lamp, position=(0, 0), tag="HeadIkTrigger", components=[
        s.comp("BoxCollider2D", size=(4.0, 2.0), isTrigger=True)])
    s.obj("Ledge Reach", parent=zones, position=(12.0, LEDGE_Y + 1.1), tag="ArmeIkTrigger", components=[
        s.comp("BoxCollider2D", size=(0.6, 0.6), isTrigger=True)])
    s.obj("Gap Reach", parent=zones, position=(14.8, LEDGE_Y + 1.6), tag="Two Ik Cehck", components=[
        s.comp("BoxCollider2D", size=(1.6, 1.4), isTrigger=True)])
