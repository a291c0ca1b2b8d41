"""Level section 5: the boy crawls, pushes, pulls, rides and holds a door handle. And east of the level 16
start, the pulling door: a cart on a rope whose door rises the further the cart is pulled from its rest point.

Section 5, left to right (x relative to the section's origin, which the level's start point becomes; the
section brings its own ground on layer 23, which the boy's rays hit):
- a crawl tunnel whose ceiling leaves 1.5 of head-room: the boy crouches, crawls slower and cannot jump;
- two stacked weight-10 boxes (the lower one weighs the sum) that can fill a shallow pit, then a big one-way
  object that only moves right and starts at its floor speed; all are pieces of the level ("BoxObject", a
  record, a dynamic body) listed with the piece's reset hub, so a respawn puts them back; the big object and
  the cart below each fill a pit of their size when pushed in, so a boy who only walks on pushes them in and
  walks over them;
- a wheeled cart that rumbles while it rolls (stepped by the step driver's record slot in its field);
- a sliding door on the handle layer with a handle point on each side;
- a slab that a start-or-stop lever slides 4 to the right over a pit, and one that turns slowly above the
  walk, to ride;
- a zone in which the physics world steps once per rendered frame;
- a rope bridge whose deck lies between its rope ends, over a shallow pit (between the boxes and the big object,
  so the section's floor ends early enough for a walkable ramp up to the next level's start).
"""

GROUND_LAYER = 23
GROUND_MASK = 1 << GROUND_LAYER
HANDLE_LAYER = 12
HANDLE_MASK = 1 << HANDLE_LAYER
KINEMATIC, STATIC = 1, 2
FREEZE_ROTATION = 4
START_OR_STOP = 2
DOOR_CENTRE_X = 1965.36  # the pulling door's cart rests here: its class knows this point
LEVEL16 = 16

FLOOR = (0.30, 0.29, 0.27, 1)
WALL = (0.24, 0.23, 0.22, 1)
WOOD = (0.46, 0.36, 0.25, 1)
STONE = (0.45, 0.43, 0.40, 1)
METAL = (0.35, 0.36, 0.40, 1)
ROPE = (0.55, 0.50, 0.40, 1)

# The head-room rays start 0.07 above the feet: a ceiling this high measures 1.5.
CRAWL_CEILING = 0.07 + 1.5
# The section's own floor ends here, leaving room for a walkable ramp up to the next level's start.
SECTION_END = 47.0
# The turning slab's top; its half-length of 2 keeps its lowest point above a standing boy.
TURN_HEIGHT = 4.5


def block(s, parent, name, x0, x1, y0, y1, color, layer=GROUND_LAYER, extra=()):
    w, h = x1 - x0, y1 - y0
    return s.obj(name, parent=parent, position=((x0 + x1) / 2, (y0 + y1) / 2), layer=layer,
                 components=[s.comp("BoxCollider2D", size=(w, h)),
                             s.comp("SpriteRenderer", size=(w, h), color=color, sortingLayer="Briks")] + list(extra))


def pushable(s, parent, name, x, y, size, color, record):
    """A "BoxObject": a dynamic body on the ground layer with its record."""
    return s.obj(name, parent=parent, position=(x, y), tag="BoxObject", layer=GROUND_LAYER, components=[
        s.comp("Rigidbody2D", mass=5, constraints=FREEZE_ROTATION),
        s.comp("BoxCollider2D", size=size),
        s.comp("SpriteRenderer", size=size, color=color, sortingLayer="Briks"),
        s.comp("ObjectWightSpeed", **record)])


def equip_boy(s, ctx):
    boy = ctx["boy"]
    boy.add(s.comp("SlidDownPlayer"),
            s.comp("ObjectController", PushingMask=HANDLE_MASK, ColitionMaskGrund=GROUND_MASK,
                   CastSize=(1.2, 1.0), CastPosition=(0.4, 0.8)),
            s.comp("MovingPlatformStick", collisionMask=GROUND_MASK))
    # The trigger that zones which change the physics beat look for.
    s.obj("Player Trigger", parent=boy, position=(0, 1.0), tag="PalyerTrigger",
          components=[s.comp("BoxCollider2D", size=(0.3, 1.8), isTrigger=True)])
    if "access" in ctx:
        ctx["access"]["fields"]["MovingPlatformStick_"] = boy.ref("MovingPlatformStick")


def lever(s, parent, name, x, drives, offset):
    """A start-or-stop lever at floor level (its grip zone tagged "GEAR") that slides its object by offset."""
    l = s.obj(name, parent=parent, position=(x, 0), components=[s.comp("Rigidbody2D", bodyType=KINEMATIC)])
    gear = s.obj("gear", parent=l, position=(0, 0.35), rotation=27, components=[
        s.comp("SpriteRenderer", size=(0.5, 0.5), color=METAL, shape="circle", sortingOrder=2)])
    s.obj("Trigger", parent=gear, position=(0, 0.9), components=[
        s.comp("SpriteRenderer", size=(0.12, 0.9), color=METAL, sortingOrder=1)])
    s.obj("Grip", parent=l, position=(0, 0.8), tag="GEAR",
          components=[s.comp("BoxCollider2D", size=(1.5, 2.0), isTrigger=True)])
    l.add(s.comp("Gear_And_Switch", Gear_List=START_OR_STOP, DoObject=drives, Its_Up_And_Down=True,
                 Moving_Posi=offset, Object_Speed=2))
    return l


def field(s, parent, name, x, width, **slots):
    return s.obj(name, parent=parent, position=(x, 2.5), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(width, 6), isTrigger=True),
        s.comp("AccessFeeldPlatform", **slots)])


def build_section(s, ctx):
    section = ctx["level_sections"][5]
    area = s.obj("Pushing Grounds", parent=section, position=(0, 0))
    geo = s.obj("Ground", parent=area)
    block(s, geo, "Floor", -6, 12, -1, 0, FLOOR)
    # A shallow pit the box can be pushed into; the boy can climb out of it by a jump.
    block(s, geo, "Box Pit", 12, 16, -2, -1, FLOOR)
    block(s, geo, "Floor 2", 16, 17, -1, 0, FLOOR)
    block(s, geo, "Floor 3", 22, 26.3, -1, 0, FLOOR)
    # The big block drops into this pit and fills it, so the walk goes on over it.
    block(s, geo, "Block Pit", 26.3, 29.6, -2, -1, FLOOR)
    block(s, geo, "Floor 4", 29.6, 35.0, -1, 0, FLOOR)

    # Crawl tunnel.
    block(s, geo, "Crawl Ceiling", 2, 6, CRAWL_CEILING, 4, WALL)

    # A sliding door held by its handles: the boy takes the point on his side with Ctrl and drags it.
    door = s.obj("Sliding Door", parent=area, position=(33.0, 1.0), layer=HANDLE_LAYER, components=[
        s.comp("Rigidbody2D", gravityScale=0, constraints=FREEZE_ROTATION + 2, linearDrag=4),
        s.comp("BoxCollider2D", size=(0.8, 2.0), isTrigger=True),
        s.comp("SpriteRenderer", size=(0.8, 2.0), color=WOOD, sortingLayer="Briks"),
        s.comp("InObjectPointPosition")])
    s.obj("Handle Left", parent=door, position=(-0.45, 0.6), components=[
        s.comp("SpriteRenderer", size=(0.1, 0.25), color=METAL, sortingOrder=2)])
    s.obj("Handle Right", parent=door, position=(0.45, 0.6), components=[
        s.comp("SpriteRenderer", size=(0.1, 0.25), color=METAL, sortingOrder=2)])

    # A wheeled cart: its record plays the wheel sounds while it rolls, stepped in its field's slot.
    cart = pushable(s, area, "Wheeled Cart", 30.6, 0.55, (1.6, 0.8), WOOD,
                    dict(My_Wight=20, OnlyForWheelBox=True, LeftWheelInGraund=True, RightWheelInGraund=True))
    for side in (-0.55, 0.55):
        s.obj("Wheel", parent=cart, position=(side, -0.35), components=[
            s.comp("SpriteRenderer", size=(0.3, 0.3), color=METAL, shape="circle", sortingOrder=2)])
    field(s, area, "Cart Field", 30.6, 7, objectWightSpeed_=cart.ref("ObjectWightSpeed"), objectWightSpeed_Bool=True)

    # Riding: a slab the lever slides 4 to the right (and back) over a pit; the pit's far part is as wide and
    # deep as the cart, which fills it when pushed in, so the walk goes on over the cart.
    block(s, geo, "Slab Pit", 35.0, 39.8, -1.8, -0.8, FLOOR)
    slab = block(s, area, "Sliding Slab", 35.0, 38.0, -0.4, 0, STONE)
    slab_lever = lever(s, area, "Slab Lever", 34.3, slab.ref(), (4, 0))
    field(s, area, "Slab Field", 36.0, 12, gear_And_Switch_=slab_lever.ref("Gear_And_Switch"), gear_And_Switch_Bool=True)
    block(s, geo, "Slab Landing", 39.8, 41.5, -1, 0, FLOOR)
    # A slowly turning slab, to ride: it turns high enough over the walk that its ends pass above the boy's head.
    block(s, geo, "Turn Floor", 41.5, 46.5, -1, 0, FLOOR)
    turning = block(s, area, "Turning Slab", 42, 46, TURN_HEIGHT - 0.3, TURN_HEIGHT, STONE)
    turning.add(s.comp("Rotat_", Speed=4, _start=True))
    block(s, geo, "Turn Landing", 46.5, SECTION_END, -1, 0, FLOOR)
    if "reserve_ground" in ctx:
        # The section floors itself up to here; the way up to the next level's start follows.
        x, y = ctx["level_start"][5]
        ctx["reserve_ground"](5, x - 6, x + SECTION_END, y, y)

    # The physics world steps once per frame inside this zone.
    s.obj("Frame Physics Zone", parent=area, position=(44, 2), components=[
        s.comp("Rigidbody2D", bodyType=KINEMATIC), s.comp("BoxCollider2D", size=(4, 4), isTrigger=True),
        s.comp("GravityChanger")])

    # A rope bridge over a shallow pit: the deck lies between its rope ends.
    bridge = s.obj("Rope Bridge", parent=area, position=(19.5, 0))
    block(s, bridge, "Bridge Pit", -2.5, 2.5, -2, -1, FLOOR)
    ends = []
    for i, (x, y) in enumerate([(-2.4, 2.2), (2.4, 2.0)]):
        ends.append(s.obj("Rope Point %d" % (i + 1), parent=bridge, position=(x, y)))
    deck_ends = [s.obj("Deck End 1", parent=bridge, position=(-2.4, 0.0)),
                 s.obj("Deck End 2", parent=bridge, position=(2.4, 0.0))]
    ropes = [s.obj("Rope %d" % (i + 1), parent=bridge, components=[
        s.comp("SpriteRenderer", size=(0.08, 2.2), color=ROPE, sortingOrder=1)]) for i in range(2)]
    deck = s.obj("Deck", parent=bridge, layer=GROUND_LAYER, components=[
        s.comp("BoxCollider2D", size=(4.8, 0.15), offset=(0, -0.075)),
        s.comp("SpriteRenderer", size=(4.8, 0.15), color=WOOD, sortingLayer="Briks")])
    bridge.add(s.comp("RopePlatform", Rope1=ropes[0].ref(), Rope2=ropes[1].ref(), PointRope1=ends[0].ref(),
                      PointRope2=ends[1].ref(), PointBridg1=deck_ends[0].ref(), PointBridg2=deck_ends[1].ref(),
                      brige=deck.ref()))
    for x in (2, 14, 26, 38, 46):
        s.obj("Light", parent=area, position=(x, 5), components=[
            s.comp("Light2D", intensity=0.8, outerRadius=12.0, color=(0.85, 0.85, 1.0, 1))])
    ctx["pushing_area"] = area
    return area


def build_piece(s, ctx):
    """The boxes are pieces of level 5: made while the boy is in the section, reset with it."""
    piece = ctx["piece_templates"][5]
    marker = ctx["piece_hubs"][5][0]
    first = next(c for c in marker.entry["components"] if c["type"] == "RefreshScript")["fields"]["thisLevel"]
    top = ctx["piece_roots"][5]
    # The piece is made at its zone's place: positions below are the section's, less the zone's offset.
    zx, zy = ctx["level_zones"][5].entry["position"][:2]
    top = piece.obj("Pushables", parent=top, position=(-zx, -zy))
    boxes = [
        pushable(piece, top, "Box", 10, 0.5, (2.0, 1.0), WOOD, dict(My_Wight=10)),
        pushable(piece, top, "Stacked Box", 10.3, 1.0 + 0.3, (1.0, 0.6), WOOD, dict(My_Wight=10)),
        pushable(piece, top, "Big Block", 24.5, 0.5, (3.0, 1.0), STONE,
                 dict(My_Wight=100, LocationForPosition=0.5, OnlyThisDarection=1)),
    ]
    # Each box is put back by a respawn at a check point before it: its hub's level is the last check point
    # of the section at or left of the box.
    section_x = ctx["level_x"][5]
    points = ctx["check_points"]
    level_points = [n for n in range(first, len(points))
                    if n == first or not points[n].entry["components"][2]["fields"].get("MainLeval")]
    level_points = level_points[:next((i for i, n in enumerate(level_points[1:], 1)
                                       if points[n].entry["components"][2]["fields"].get("MainLeval")), None)]
    for b in boxes:
        bx = b.entry["position"][0]
        hub_level = max([n for n in level_points if points[n].entry["position"][0] - section_x <= bx] or [first])
        b.add(piece.comp("RefreshScript", thisLevel=hub_level, PositionForThisPosition=True))
        ctx["add_piece_hub"](5, b)


def build_pulling_door(s, ctx):
    """East of the level 16 start: a cart on its own floor at the start's height, roped to a door."""
    from levels import STARTS  # noqa: E402

    sx, sy = STARTS[LEVEL16 - 1]
    root = s.obj("Pulling Door", parent=ctx.get("world_root"), position=(sx, sy))
    x0 = DOOR_CENTRE_X - sx  # the cart's rest point, relative to the start
    block(s, root, "Door Floor", 6, x0 + 12, -1, 0, FLOOR)
    if "reserve_ground" in ctx:
        ctx["reserve_ground"](LEVEL16, sx + 6, sx + x0 + 12, sy, sy)
    frame = s.obj("Door Frame", parent=root, position=(x0 + 6, 0))
    block(s, frame, "Door Lintel", -0.6, 0.6, 4.2, 4.6, WALL)
    door = block(s, frame, "Door", -0.4, 0.4, 0, 2.6, STONE)
    cart = s.obj("Door Cart", parent=root, position=(x0, 0.55), tag="BoxObject", layer=GROUND_LAYER)
    wheels = [s.obj(n, parent=cart, position=(x, -0.35), components=[
        s.comp("WheelSpeed"),
        s.comp("SpriteRenderer", size=(0.3, 0.3), color=METAL, shape="circle", sortingOrder=2)])
        for n, x in (("Right Wheel", 0.55), ("Left Wheel", -0.55))]
    # Rope 1 shows while the cart is right of its rest point, rope 2 while it is left of it.
    ropes = [s.obj(n, parent=root, components=[
        s.comp("LineRenderer", startWidth=0.06, endWidth=0.06, useWorldSpace=True,
               positions=[(DOOR_CENTRE_X + dx, sy + 1.0, 0), (DOOR_CENTRE_X + 6, sy + 4.4, 0)])])
        for n, dx in (("Rope 1", 0.6), ("Rope 2", -0.6))]
    cart.add(s.comp("Rigidbody2D", mass=5, constraints=FREEZE_ROTATION),
             s.comp("BoxCollider2D", size=(1.6, 0.8)),
             s.comp("SpriteRenderer", size=(1.6, 0.8), color=WOOD, sortingLayer="Briks"),
             s.comp("pullingDoor", Door=door.ref(), RightWheel=wheels[0].ref("WheelSpeed"),
                    LeftWheel=wheels[1].ref("WheelSpeed"), Rope1=ropes[0].ref("LineRenderer"),
                    Rope2=ropes[1].ref("LineRenderer"), Rbd=cart.ref("Rigidbody2D")),
             s.comp("ObjectWightSpeed", My_Wight=20, pullingDoor_Bool=True, GetPlayerControle=True,
                    OnlyForWheelBox=True, LeftWheelInGraund=True, RightWheelInGraund=True),
             s.comp("GetUpdateFrame", objectWightSpeed_=cart.ref("ObjectWightSpeed")))
    s.obj("Light", parent=root, position=(x0, 5), components=[
        s.comp("Light2D", intensity=0.7, outerRadius=10.0, color=(0.85, 0.85, 1.0, 1))])
    ctx["pulling_door"] = root


def build(world, ctx):
    equip_boy(world, ctx)
    build_section(world, ctx)
    build_piece(world, ctx)
    build_pulling_door(world, ctx)
