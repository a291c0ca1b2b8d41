"""Shadows and small sound zones in the first level section: a hanging crate with a mirrored shadow, a barrel
with an offset shadow on the wall behind it, a pillar casting a mesh shadow wall, a lit room whose darkness
clears around the boy's light marker, a box that a marker turns into a trigger, a loose plank that clicks and
a dust-fall zone.

Everything is placed relative to section 1 (ctx["level_sections"][1], origin at the world origin) and is zones
and sprites only: nothing solid on the walk. The zones are bands at the boy's sensor height, so only his
sensors and a few body parts meet them. The casters work while the step driver's activation trigger (on
the boy) is inside their zones, which carry kinematic bodies so they meet it. The scene light is the level
root's AccessGetScript.light2D_; the shadow walls' material is the step driver's InShadowsMat.
"""

KINEMATIC = 1
GROUND_LAYER = 23
LEDGE_Y = 2.309  # the top of the ledge and the far ledge (20_boy)
LOW_Y = -3.5     # the low floor
PROP_COLOR = (0.42, 0.36, 0.28, 1)
STONE_COLOR = (0.36, 0.35, 0.37, 1)
PILLAR_X = 10.8  # left of the light, so its shadow wall falls to the left


SENSOR_Y = 1.0       # the step driver's trigger and the boy's sensors ride this far above his feet
BAND = 0.8           # zones are bands at that height, so few of the boy's body colliders touch them


ZONE_LAYER = 24      # the zones' own layer: they meet the boy's sensors and the step driver's trigger, not the
                     # ground, his body parts or each other (fewer pairs to test and report each step)
BODY_LAYER = 9       # the boy's body parts (40_death)


def zone(s, name, parent, position, size, components, tag=None, floor=None):
    """A kinematic trigger zone; with `floor`, a band of width size[0] at the boy's sensor height over it."""
    offset = (0.0, 0.0)
    if floor is not None:
        offset = (0.0, floor + SENSOR_Y - position[1])
        size = (size[0], BAND)
    return s.obj(name, parent=parent, position=position, tag=tag, layer=ZONE_LAYER, components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC),
        s.comp("BoxCollider2D", size=size, offset=offset, isTrigger=True)] + components)


def build(world, ctx):
    s = world
    section = ctx["level_sections"][1]
    boy = ctx["boy"]
    physics = s.sections.setdefault("physics2D", {})
    physics.setdefault("ignoreLayerCollisions", []).extend(
        [[ZONE_LAYER, GROUND_LAYER], [ZONE_LAYER, BODY_LAYER], [ZONE_LAYER, ZONE_LAYER]])

    # The scene light the casters cast away from: the section's light over the ledge (20_boy), or one of our own.
    light = next((e for e in s.objects if e.get("name") == "Section Light" and e.get("position", [0])[0] == 12.0),
                 None)
    if light is not None:
        ctx["access"]["fields"]["light2D_"] = {"ref": light["id"], "component": "Light2D"}
    else:
        own = s.obj("Shadow Light", parent=section, position=(12, 5), components=[
            s.comp("Light2D", intensity=0.8, outerRadius=12.0, color=(0.85, 0.85, 1.0, 1))])
        ctx["access"]["fields"]["light2D_"] = own.ref("Light2D")
    material = s.obj("Shadow Material", parent=section, components=[s.comp("Material", color=(0, 0, 0, 0.55))])
    for comp in ctx["driver"].entry.get("components", []):
        if comp["type"] == "Shadow_Material":
            comp.setdefault("fields", {})["InShadowsMat"] = material.ref("Material")

    # A crate hanging from the low ceiling: its shadow mirrors it away from the light.
    crate = zone(s, "Hanging Crate", section, (4.0, 2.5), (4, 5), [
        s.comp("SpriteRenderer", size=(0.3, 0.5), color=PROP_COLOR, sortingOrder=3)], floor=0.0)
    crate.add(s.comp("Drop_Shadow", ShadowType=0, ShadowSize=(1, 0.5), colorHiglight=0.5))
    # A barrel by the start: its shadow falls on the wall behind, offset away from the light.
    barrel = zone(s, "Barrel", section, (-1.5, 0.5), (4, 4), [
        s.comp("SpriteRenderer", size=(0.8, 1.0), color=PROP_COLOR, shape="capsule", sortingOrder=3)], floor=0.0)
    barrel.add(s.comp("Drop_Shadow", ShadowType=1, ShadowSize=(0.8, 1.0), WallDistance=0.08, colorHiglight=0.45))

    # A pillar on the ledge, its outline casting a shadow wall (the points are the caster's children).
    pillar = zone(s, "Shadow Pillar", section, (PILLAR_X, LEDGE_Y), (5, 7), [
        s.comp("MeshRenderer", sortingOrder=1)], floor=LEDGE_Y)
    for i, (x, y) in enumerate(((-0.35, 0.0), (-0.35, 1.4), (0.35, 1.4), (0.35, 0.0))):
        s.obj("Pillar Point %d" % i, parent=pillar, position=(x, y))
    pillar.add(s.comp("Shadow_Mesh", ShadowDistance=(0.6, 0.25)))
    s.obj("Pillar", parent=section, position=(PILLAR_X, LEDGE_Y + 0.7), components=[
        s.comp("SpriteRenderer", size=(0.7, 1.4), color=STONE_COLOR, sortingOrder=2)])

    # The lit room on the low floor: dark until the boy's light marker comes near its middle.
    s.obj("Light Triger Marker", parent=boy, position=(0, 1.0), tag="Light Triger", components=[
        s.comp("BoxCollider2D", size=(0.3, 0.3), isTrigger=True)])
    zone(s, "Lit Room", section, (28.5, LOW_Y + 2.25), (9, 4.5), [
        s.comp("SpriteRenderer", size=(9, 4.5), color=(0.02, 0.02, 0.04, 1), sortingOrder=-8),
        s.comp("LightRoomShadow", thisDistance=5.0)], floor=LOW_Y)

    # A box over the room that a marker lets through (it stands in the marker for good).
    zone(s, "Nothing Marker", section, (31.0, 3.0), (0.6, 0.6), [], tag="Nothing")
    s.obj("Light Box", parent=section, position=(31.0, 3.0), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC),
        s.comp("BoxCollider2D", size=(1, 1)),
        s.comp("SpriteRenderer", size=(1, 1), color=STONE_COLOR, sortingOrder=1),
        s.comp("TriggerLightBoxCollider")])

    # A loose plank on the far ledge (the boy's "PalyerTrigger" sensor rides 1 above his feet).
    s.obj("Loose Plank Board", parent=section, position=(17.5, LEDGE_Y + 0.04), components=[
        s.comp("SpriteRenderer", size=(1.4, 0.08), color=PROP_COLOR, sortingOrder=4)])
    zone(s, "Loose Plank", section, (17.5, LEDGE_Y + SENSOR_Y), (1.4, BAND), [s.comp("WoodClickingSoundTrigger")])

    # Dust trickling from the ceiling over the low floor, heard while the boy is under it.
    zone(s, "Dust Fall", section, (25.0, LOW_Y + 1.5), (3, 3), [
        s.comp("SpriteRenderer", size=(0.15, 4.0), color=(0.72, 0.66, 0.55, 0.35), sortingOrder=-1),
        s.comp("DustFallingSoundVolume")], floor=LOW_Y)

    build_push_props(s, section)


CEILING_TOP = 3.5  # the low ceiling's top (20_boy spans it over x 2.5 .. 5.5)


def build_push_props(s, section):
    """Set pieces on top of the low ceiling, out of the boy's reach, for the pushing and the falling light that
    later sections bring: a crate with its scrape sound (four corner cast points: top right, top left, bottom
    left, bottom right) and edge sensors, a cart with a ground sensor on each wheel, a wheel that knocks bugs,
    and a lamp over a patch of sand. They stand still and carry no bodies here (the pushable record and the falling
light give them theirs), so they stay silent and cost the physics step nothing until something moves them."""
    crate = s.obj("Sound Crate", parent=section, position=(3.0, CEILING_TOP + 0.4), tag="BoxObject", components=[
        s.comp("BoxCollider2D", size=(0.8, 0.8)),
        s.comp("SpriteRenderer", size=(0.8, 0.8), color=PROP_COLOR, sortingOrder=2)])
    points = []
    for i, (x, y) in enumerate(((0.45, 0.45), (-0.45, 0.45), (-0.45, -0.45), (0.45, -0.45))):
        points.append(s.obj("Cast Point %d" % i, parent=crate, position=(x, y)))
    edges = []
    for side, x in (("Left", -0.42), ("Right", 0.42)):
        edge = s.obj("%s Edge" % side, parent=crate, position=(x, -0.3), components=[
            s.comp("BoxCollider2D", size=(0.1, 0.3), isTrigger=True), s.comp("BoxSoundEdge")])
        edges.append(edge.ref("BoxSoundEdge"))
    crate.add(s.comp("BoxSound", lineCastPositions=[p.ref() for p in points], mask=1 << GROUND_LAYER,
                     dir=2.0, soundEdges=edges))

    cart = s.obj("Sound Cart", parent=section, position=(4.6, CEILING_TOP + 0.45), components=[
        s.comp("SpriteRenderer", size=(1.0, 0.4), color=PROP_COLOR, sortingOrder=2),
        s.comp("ObjectMovingSound", Wood=True)])
    for pos, x in ((1, -0.35), (2, 0.35)):
        s.obj("Wheel %d" % pos, parent=cart, position=(x, -0.3), components=[
            s.comp("CircleCollider2D", radius=0.15, isTrigger=True),
            s.comp("SpriteRenderer", size=(0.3, 0.3), color=STONE_COLOR, shape="circle", sortingOrder=3),
            s.comp("SoundTrigger", wheelPos=pos, objectWightSpeed_=cart)] +
            ([s.comp("WheelHitTrigger", PlayIndex=210)] if pos == 2 else []))

    s.obj("Sand Patch", parent=section, position=(5.3, CEILING_TOP + 0.05), tag="Send", components=[
        s.comp("BoxCollider2D", size=(0.4, 0.1), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.4, 0.1), color=(0.7, 0.62, 0.45, 1), sortingOrder=2)])
    s.obj("Hanging Lamp", parent=section, position=(5.3, CEILING_TOP + 1.6), components=[
        s.comp("CircleCollider2D", radius=0.12, isTrigger=True),
        s.comp("SpriteRenderer", size=(0.24, 0.24), color=(0.9, 0.8, 0.5, 1), shape="circle", sortingOrder=2),
        s.comp("LightSoundTrigger", playRange=212)])
