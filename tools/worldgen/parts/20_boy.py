"""The boy and the first level section: flat ground under a low ceiling, a gentle slope up to a ledge,
a gap to jump, a drop high enough for the hardest landing, a slope too steep to walk and a step to jump onto,
from which the way on leads down to level 2. The section's features stand under "Level Section 1", whose
origin is level 1's start (0, 0); their ground is reserved, so the generic ground of the map starts at the
step's end.

Layers: the boy's body is on layer 8 with tag "Player"; ground and walls are on layer 23 (the wall and
strike layer), which is all the boy's rays hit. Sizes are world units; the boy's position is at his feet.
"""
import math

GROUND_LAYER = 23
BOY_LAYER = 8
BOY_MASK = 1 << GROUND_LAYER
BOY_SIZE = (0.35, 2.15)

GROUND_COLOR = (0.32, 0.30, 0.28, 1)
WALL_COLOR = (0.24, 0.23, 0.22, 1)

# Heights of the section (tops of the walkable surfaces).
SLOPE_ANGLE = 30.0  # walkable: within maxSlopeAngle (40)
STEEP_ANGLE = 60.0  # beyond maxSlopeAngle
LEDGE_Y = 4.0 * math.tan(math.radians(SLOPE_ANGLE))  # 2.309
LOW_Y = -3.5  # the drop of LEDGE_Y - LOW_Y = 5.8 lands at about 13 units per second
STEP_RISE = 1.0
STEP_RUN = STEP_RISE / math.tan(math.radians(STEEP_ANGLE))


def box(s, level, name, x0, x1, y0, y1, color=GROUND_COLOR):
    """A solid block spanning x0..x1, y0..y1."""
    w, h = x1 - x0, y1 - y0
    return s.obj(name, parent=level, position=((x0 + x1) / 2, (y0 + y1) / 2), layer=GROUND_LAYER,
                 components=[s.comp("BoxCollider2D", size=(w, h)),
                             s.comp("SpriteRenderer", size=(w, h), color=color, sortingLayer="Briks")])


def ramp(s, level, name, x0, x1, y0, rise, color=GROUND_COLOR, thickness=0.5):
    """A slope rising to the right from (x0, y0) to (x1, y0 + rise): a box turned so that its top face runs
    along the slope, its lower part hidden in the ground around it."""
    run = x1 - x0
    length = math.hypot(run, rise)
    nx, ny = -rise / length, run / length
    cx = x0 + run / 2 - nx * thickness / 2
    cy = y0 + rise / 2 - ny * thickness / 2
    angle = math.degrees(math.atan2(rise, run))
    # The wedge under the slope is only drawn: the boy's rays meet the slope's top face.
    s.obj(name + " Fill", parent=level, position=(x0 + run / 2, y0 + rise / 2), components=[
        s.comp("SpriteRenderer", size=(run, rise), color=color, shape="ramp", sortingLayer="Briks")])
    return s.obj(name, parent=level, position=(cx, cy), rotation=angle, layer=GROUND_LAYER,
                 components=[s.comp("BoxCollider2D", size=(length, thickness)),
                             s.comp("SpriteRenderer", size=(length, thickness), color=color,
                                    sortingLayer="Briks")])


STEP_END = 36.0


def build_section(s, root):
    level = s.obj("Level 1", parent=root, position=(0, 0))
    geo = s.obj("Ground", parent=level)
    box(s, geo, "Left Wall", -7, -6, -1, 8, WALL_COLOR)
    box(s, geo, "Start Floor", -6, 10, -1, 0)
    box(s, geo, "Low Ceiling", 2.5, 5.5, 2.9, 3.5, WALL_COLOR)
    ramp(s, geo, "Gentle Slope", 6, 10, 0, LEDGE_Y)
    box(s, geo, "Ledge", 10, 14, -1, LEDGE_Y)
    box(s, geo, "Gap Floor", 14, 15.6, -1, LEDGE_Y - 1)
    box(s, geo, "Far Ledge", 15.6, 22, -1, LEDGE_Y)
    box(s, geo, "Drop Face", 21, 22, LOW_Y, -1, WALL_COLOR)
    box(s, geo, "Low Floor", 22, 36, LOW_Y - 1, LOW_Y)
    ramp(s, geo, "Steep Slope", 27, 27 + STEP_RUN, LOW_Y, STEP_RISE)
    box(s, geo, "Step", 27 + STEP_RUN, STEP_END, LOW_Y, LOW_Y + STEP_RISE)
    return level


def pad(s, canvas, name, index, x):
    """A fixed drag pad: its own rectangle takes the finger; the background is the scripted pad's target."""
    p = s.obj(name, parent=canvas)
    bg = s.obj("Background", parent=p)
    handle = s.obj("Handle", parent=bg)
    p.add(s.comp("RectTransform", anchorMin=(0, 0), anchorMax=(0, 0), anchoredPosition=(x, 160), sizeDelta=(300, 300)),
          s.comp("Image", color=(1, 1, 1, 0)),
          s.comp("VariableJoystick", joystickType=0, axisOptions=0, handleRange=1,
                 background=s_ref(bg, "RectTransform"), handle=s_ref(handle, "RectTransform")))
    bg.add(s.comp("RectTransform", sizeDelta=(160, 160)),
           s.comp("Image", color=(1, 1, 1, 0.15), shape="circle"),
           s.comp("PadTarget", pad=index))
    handle.add(s.comp("RectTransform", sizeDelta=(64, 64)),
               s.comp("Image", color=(1, 1, 1, 0.3), shape="circle"))
    return p


def s_ref(obj, component):
    return obj.ref(component)


def build(world, ctx):
    s = world
    root = ctx["world_root"]
    section = ctx.get("level_sections", {}).get(1, root)
    level = ctx.get("level1") or build_section(s, section)
    ctx["level1"] = level
    if "reserve_ground" in ctx:
        # The level's start is (0, 0); the walk leaves the section's features on the step.
        ctx["reserve_ground"](1, -7, STEP_END, 0, LOW_Y + STEP_RISE)

    canvas = s.obj("Touch Pads", parent=root, components=[s.comp("Canvas", sortingOrder=10)])
    left = pad(s, canvas, "Move Pad", 0, 200)
    right = pad(s, canvas, "Jump Pad", 1, 1080)

    boy = s.obj("Boy", parent=root, position=(0, 0), tag="Player", layer=BOY_LAYER)
    s.obj("Boy Sprite", parent=boy, position=(0, BOY_SIZE[1] / 2), components=[
        s.comp("SpriteRenderer", size=BOY_SIZE, color=(0.85, 0.8, 0.7, 1), shape="capsule", sortingLayer="Player")])
    boy.add(s.comp("BoxCollider2D", size=BOY_SIZE, offset=(0, BOY_SIZE[1] / 2)),
            s.comp("Play_Boy", collisionMask=BOY_MASK,
                   variableJoystick_Left=left.ref("VariableJoystick"),
                   variableJoystick_Right=right.ref("VariableJoystick")))
    ctx["boy"] = boy

    camera = ctx.get("camera")
    if camera is None:
        camera = ctx["camera"] = s.obj("Main Camera", parent=root, position=(0, 1.5, -10),
                                       components=[s.comp("Camera", orthographicSize=5)])
    for c in camera.entry.get("components", []):
        if c["type"] == "Camera":
            c.setdefault("fields", {}).update(follow=boy.ref(), followOffset=[0, 1.5], followDamping=0.3)

    # The real section replaces the stand-in picture of it.
    if "level1_view" in ctx:
        ctx["level1_view"].entry["active"] = False
    # Dim light over the section until the boy carries his own.
    for x in (0, 12, 24, 32):
        s.obj("Section Light", parent=level, position=(x, 5), components=[
            s.comp("Light2D", intensity=0.8, outerRadius=12.0, color=(0.85, 0.85, 1.0, 1))])
