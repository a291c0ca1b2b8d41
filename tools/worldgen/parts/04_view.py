"""The view of the demo world: sorting layers, darkness, the camera, and a stand-in picture of the first level
section (wall, ground, steps, the boy, a lever, spikes, a rope, lamps) with the title over it, so that a run of
the game shows a picture that reads before the game's own components arrive.

Shared through ctx: "render" (the scene's render section, a dict later parts may extend), "camera" (the camera's
object), "canvas" (the title canvas's object), "level1_view" (the root of the stand-in picture).
"""

LAYERS = ["Background", "Default", "Briks", "Player", "Front"]

WALL = (0.16, 0.17, 0.2, 1)
STONE = (0.42, 0.4, 0.37, 1)
BOY = (0.72, 0.68, 0.6, 1)
BRONZE = (0.78, 0.56, 0.25, 1)
DANGER = (0.85, 0.16, 0.12, 1)
ROPE = (0.62, 0.5, 0.33, 1)
WARM = (1.0, 0.82, 0.55, 1)
COLD = (0.6, 0.75, 1.0, 1)


def sprite(s, size, color, layer="Default", order=0, shape="box", **extra):
    return s.comp("SpriteRenderer", size=size, color=color, sortingLayer=layer, sortingOrder=order, shape=shape,
                  **extra)


def build(world, ctx):
    render = ctx.setdefault("render", {})
    render.setdefault("sortingLayers", LAYERS)
    render.setdefault("darkness", 0.6)
    world.section("render", render)

    if "camera" not in ctx:
        ctx["camera"] = world.obj("Main Camera", tag="MainCamera", position=(5.0, 0.6, -10), components=[
            world.comp("Camera", orthographicSize=4.5, backgroundColor=(0.05, 0.055, 0.07, 1),
                       noiseAmplitude=0.25, noiseFrequency=2.0)])

    root = world.obj("Level 1 view", parent=ctx.get("world_root"))
    ctx["level1_view"] = root
    s = world

    def o(name, position, components, parent=root, rotation=None, scale=None):
        return s.obj(name, parent=parent, position=position, rotation=rotation, scale=scale, components=components)

    # Back wall and the ground the boy walks on.
    o("Back wall", (4, 1.5), [sprite(s, (26, 12), WALL, "Background")])
    o("Ground", (0, -2.5), [sprite(s, (12, 1.2), STONE, "Briks")])
    o("Step", (7.5, -2.2), [sprite(s, (3, 1.8), STONE, "Briks")])
    o("Slope", (4.5, -1.6), [sprite(s, (3, 0.6), STONE, "Briks", shape="ramp")])
    o("Pit floor", (10.5, -2.9), [sprite(s, (3, 1.2), STONE, "Briks")])
    o("Far step", (13.5, -2.2), [sprite(s, (3, 1.8), STONE, "Briks")])
    o("Ledge", (12.0, 0.7), [sprite(s, (2.6, 0.45), STONE, "Briks")])

    # The boy: a body, a head and a hand, on the player's layer.
    boy = o("Boy figure", (-1.5, -1.2), [sprite(s, (0.55, 1.4), BOY, "Player", shape="capsule")])
    o("Head", (0, 0.95), [sprite(s, (0.5, 0.5), BOY, "Player", 1, shape="circle")], parent=boy)
    o("Torch", (0.4, 0.15), [sprite(s, (0.12, 0.5), BRONZE, "Player", 2),
                            s.comp("Light2D", intensity=1.1, outerRadius=3.0, color=WARM)], parent=boy)

    # A lever on its base.
    lever = o("Lever figure", (2.6, -1.72), [sprite(s, (0.7, 0.35), BRONZE, "Default", 0, shape="capsule")])
    o("Handle", (0.18, 0.45), [sprite(s, (0.12, 0.9), BRONZE, "Default", -1)], parent=lever, rotation=-25)

    # Spikes in a pit beyond the step.
    for i in range(5):
        o("Spike %d" % (i + 1), (9.45 + 0.52 * i, -1.95), [sprite(s, (0.45, 0.7), DANGER, "Briks", 1, shape="triangle")])

    # A rope hanging from the ceiling, a lamp on the ledge and a cold light from above.
    o("Rope", (0, 0), [s.comp("LineRenderer", positions=[(5.6, 5.0, 0), (5.7, 3.0, 0), (5.9, 1.2, 0)],
                              startWidth=0.08, endWidth=0.06, startColor=ROPE, endColor=ROPE,
                              sortingLayer="Default", sortingOrder=2)])
    o("Lamp", (12.0, 1.2), [sprite(s, (0.35, 0.35), WARM, "Front", shape="circle"),
                            s.comp("Light2D", intensity=1.3, outerRadius=4.5, color=WARM)])
    o("Lever lamp", (3.2, 0.4), [s.comp("Light2D", intensity=0.9, outerRadius=2.2, color=WARM)])
    o("Sky light", (3.5, 4.5), [s.comp("Light2D", intensity=0.7, outerRadius=7.0, color=COLD)])

    # The title over the level.
    canvas = s.obj("Title canvas", components=[
        s.comp("Canvas", sortingOrder=10, referenceResolution=(1280, 720), matchWidthOrHeight=0.5)])
    ctx["canvas"] = canvas

    def text(name, y, words, size, color):
        s.obj(name, parent=canvas, components=[
            s.comp("RectTransform", anchorMin=(0.5, 1), anchorMax=(0.5, 1), anchoredPosition=(0, y),
                   sizeDelta=(900, size * 1.6)),
            s.comp("Text", text=words, fontSize=size, alignment="center", color=color)])

    text("Title", -110, "KESTRUNE", 72, (0.95, 0.92, 0.85, 0.9))
    text("Prompt", -190, "tap or press any key", 26, (0.85, 0.85, 0.85, 0.7))
