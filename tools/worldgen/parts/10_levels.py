"""The 19 main level sections on the game's map, with their ground, check points, zones and level pieces.

The map is one long walk along x. Section N spans from level N's start (content/levels.json, the same table as
frame/MainLevels.h) to level N+1's; section 19 runs to MAP_END. Each section's object "Level Section N" stands
at its level's start point, so content made under it at local (x, y) follows its section: local (0, 0) is the
start, on the ground.

- Ground: every start has flat ground under it at its height. A section whose own part lays no ground gets a
  flat stage from its start (at least 8 and at most 40 long), then a ramp (at most 30 degrees, walkable) or a
  short drop (at most MAX_DROP, never fatal) to the next section's ground. A part that lays its own ground over a
  span calls ctx["reserve_ground"](level, x0, x1, y_in, y_out) with world x and heights (where the walk enters
  and leaves the span); the generic ground is laid around it after all parts ran (ctx["finish"]).
- "Check Points" (tag "Chack Point Main") carries LevelCreater; its children are the check points in order,
  numbered from 0 at run time. Each is a trigger tagged "CHAKING Points Trigger" with its LEVAL_CHACK_Points;
  the first of every section stands at its level's start and starts its main level (MainLeval,
  MainLeval_For_Save = the level number); check point 0 is the new-game point. The others follow 40 / count
  apart along the section, on the walk's height.
- "Level N Zone" is a trigger under the section, at local (PIECE_X, 0); its collider covers the whole section
  (x from start to the next start, every height the walk takes there) and makes the piece from the template
  "level-NN-piece" while the boy is inside. The piece is created at the zone's position: a piece's local
  (0, 0) is the level's start + (PIECE_X, 0).
- Each piece template has a ResetPrefab on its root listing its reset hubs. A piece holds one hub, "Piece
  Marker", reset from the section's first check point on; later parts add their mechanisms to
  ctx["piece_templates"][level] and list their hubs with ctx["add_piece_hub"](level, hub_object).

Shared through ctx:
- "level_sections" (level -> section object, at the level's start), "level_zones" (level -> zone object),
  "level_x" (level -> world x of the level's start, the section's origin), "level_start" (level -> (x, y) of
  the start point), "level_ground_y" (level -> height of the ground under the start, = the start's y),
  "level_width" (level -> the section's length along x), "piece_x" (PIECE_X).
- "check_points" (list of check-point objects, index = check-point number), "check_point_parent",
  "first_check_point" (level -> number of its first check point).
- "piece_templates" (level -> template Scene), "piece_roots" (level -> the template's root object, "Level N"), "piece_hubs" (level -> the hub objects of that template, as its
  ResetPrefab lists them), "add_piece_hub" (see above).
- "reserve_ground" (see above), "ground_y" (world x -> the walk's ground height there, valid once ctx["finish"]
  has run; the check points use the same profile).
"""
import math

from levels import STARTS  # noqa: E402

LEVELS = len(STARTS)
MAP_END = 3050.0
MAP_LEFT = -8.0  # the first section reaches back to the left wall behind the boy's start
PIECE_X = 17.0
ZONE_MARGIN = (12.0, 20.0)  # below and above the section's lowest and highest ground
# Check points per main level: numbers that other parts name (57, 68, 84, 85, 91, 92) fall in the levels
# that use them; the total is at least 58, since check point 57 is read by number.
CHECK_POINTS = [5] * 16 + [4, 6, 6]
CHECK_POINT_SPREAD = 40.0
CHECK_POINT_SIZE = (1.0, 6.0)
CHECK_POINT_TAG = "CHAKING Points Trigger"
# The boy's colliders have no body: the check points and zones carry kinematic ones so they meet him.
KINEMATIC = 1

GROUND_LAYER = 23
GROUND_COLOR = (0.31, 0.29, 0.27, 1)
WALL_COLOR = (0.24, 0.23, 0.22, 1)
PAD = 3.0           # flat ground on each side of a start
STAGE = (8.0, 40.0)  # flat stage after a start, before the way on
MAX_RAMP = 25.0     # degrees the generic ramps aim for; never above MAX_RAMP_HARD
MAX_RAMP_HARD = 30.0
MAX_DROP = 5.0      # a drop of 5.8 is the hardest landing short of a fatal fall
THICKNESS = 1.0
# The last level ends on a shelf at the finale's height: its set pieces stand on it at fixed world points.
LAST_SHELF = (2985.0, -58.62)


def section_end(level):
    return STARTS[level][0] if level < LEVELS else MAP_END


def build(world, ctx):
    assert len(CHECK_POINTS) == LEVELS and sum(CHECK_POINTS) >= 58
    root = ctx.get("world_root")
    sections, zones, templates, roots, hubs, reset_lists = {}, {}, {}, {}, {}, {}
    starts = {n: STARTS[n - 1] for n in range(1, LEVELS + 1)}
    for level in range(1, LEVELS + 1):
        sections[level] = world.obj("Level Section %d" % level, parent=root, position=starts[level])

    # The check points, in order. The parent comes before the zones it lists, so its list can name them.
    # Their heights are filled in by the finishing step, once the ground profile is known.
    parent = world.obj("Check Points", parent=root, tag="Chack Point Main")
    points = []
    first_of_level = {}
    for level in range(1, LEVELS + 1):
        count = CHECK_POINTS[level - 1]
        first_of_level[level] = len(points)
        for k in range(count):
            x = starts[level][0] + k * CHECK_POINT_SPREAD / count
            number = len(points)
            points.append(world.obj("Check Point %d" % number, parent=parent, position=(x, starts[level][1] + 1.0),
                                    tag=CHECK_POINT_TAG, components=[
                                        world.comp("Rigidbody2D", bodyType=KINEMATIC),
                                        world.comp("BoxCollider2D", size=CHECK_POINT_SIZE, isTrigger=True),
                                        world.comp("LEVAL_CHACK_Points", MainLeval=(k == 0),
                                                   MainLeval_For_Save=level, newGame=(number == 0))]))

    zone_colliders = {}
    for level in range(1, LEVELS + 1):
        name = "level-%02d-piece" % level
        piece = ctx["template"](name)
        templates[level] = piece
        # The piece's root is named after its level: made from the template it is "Level N(Clone)".
        top = piece.obj("Level %d" % level)
        roots[level] = top
        marker = piece.obj("Piece Marker", parent=top, position=(0, 1), components=[
            piece.comp("RefreshScript", thisLevel=first_of_level[level], PositionForThisPosition=True,
                       Access=True)])
        hubs[level] = [marker]
        resets = piece.comp("ResetPrefab", RefreshScript_=[marker])
        top.add(resets)
        reset_lists[level] = resets["fields"]["RefreshScript_"]
        collider = world.comp("BoxCollider2D", size=(1, 1), isTrigger=True)
        zone_colliders[level] = collider
        zones[level] = world.obj("Level %d Zone" % level, parent=sections[level], position=(PIECE_X, 0),
                                 components=[world.comp("Rigidbody2D", bodyType=KINEMATIC), collider,
                                             world.comp("LevelPrefabCreater", LevalPrefab=name,
                                                        ParentObject=sections[level])])

    parent.add(world.comp("LevelCreater", mainPrefabs=[zones[n].ref("LevelPrefabCreater")
                                                       for n in range(1, LEVELS + 1)]))

    reserved = []  # (x0, x1, y_in, y_out, level)

    def reserve_ground(level, x0, x1, y_in, y_out):
        """A part lays its own ground in section `level` from world x0 to x1; the walk enters it at height y_in
        and leaves it at y_out."""
        reserved.append((float(x0), float(x1), float(y_in), float(y_out), level))

    profile = []  # (x0, y0, x1, y1): the walk's ground, left to right, generic and reserved

    shelf_x, shelf_y = LAST_SHELF
    reserve_ground(LEVELS, shelf_x, MAP_END, shelf_y, shelf_y)

    def ground_y(x):
        for x0, y0, x1, y1 in profile:
            if x0 <= x <= x1:
                return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return None

    def finish():
        lay_ground(world, sections, starts, reserved, profile)
        last = sections[LEVELS]
        ox, oy = last.entry["position"][:2]
        world.obj("Last Shelf", parent=last, position=((shelf_x + MAP_END) / 2 - ox, shelf_y - 5.0 - oy),
                  layer=GROUND_LAYER, components=[
                      world.comp("BoxCollider2D", size=(MAP_END - shelf_x, 10.0)),
                      world.comp("SpriteRenderer", size=(MAP_END - shelf_x, 10.0), color=GROUND_COLOR,
                                 sortingLayer="Briks")])
        for level in range(1, LEVELS + 1):
            for k in range(CHECK_POINTS[level - 1]):
                point = points[first_of_level[level] + k]
                x = point.entry["position"][0]
                inside = any(r[0] <= x <= r[1] for r in reserved)
                y = starts[level][1] if inside else ground_y(x)
                point.entry["position"][1] = float(y + 1.0)
                # A dim light over every check point, so each section can be seen as it is walked.
                sec = sections[level]
                ox, oy = sec.entry["position"][:2]
                world.obj("Check Point Light", parent=sec, position=(x - ox, y + 4.0 - oy), components=[
                    world.comp("Light2D", intensity=0.7, outerRadius=9.0, color=(0.85, 0.85, 1.0, 1))])
            # The zone covers the section along x and every height its ground takes.
            x0 = MAP_LEFT if level == 1 else starts[level][0]
            x1 = section_end(level)
            heights = [y for a, ya, b, yb in profile for y in (ya, yb) if b >= x0 and a <= x1]
            lo, hi = min(heights) - ZONE_MARGIN[0], max(heights) + ZONE_MARGIN[1]
            sx, sy = starts[level]
            fields = zone_colliders[level]["fields"]
            fields["size"] = [x1 - x0, hi - lo]
            fields["offset"] = [(x0 + x1) / 2 - (sx + PIECE_X), (lo + hi) / 2 - sy]

    ctx.setdefault("finish", []).append(finish)
    ctx["level_sections"] = sections
    ctx["level_zones"] = zones
    ctx["check_points"] = points
    ctx["check_point_parent"] = parent
    ctx["first_check_point"] = first_of_level
    ctx["level_x"] = {n: starts[n][0] for n in starts}
    ctx["level_start"] = starts
    ctx["level_ground_y"] = {n: starts[n][1] for n in starts}
    ctx["level_width"] = {n: section_end(n) - starts[n][0] for n in starts}
    ctx["piece_x"] = PIECE_X
    ctx["piece_templates"] = templates
    ctx["piece_roots"] = roots
    ctx["piece_hubs"] = hubs
    ctx["reserve_ground"] = reserve_ground
    ctx["ground_y"] = ground_y

    def add_piece_hub(level, hub):
        """Lists a reset hub (an object of the level's piece template) in the piece's ResetPrefab."""
        hubs[level].append(hub)
        reset_lists[level].append(hub.ref())

    ctx["add_piece_hub"] = add_piece_hub


def level_of(starts, x):
    level = 1
    for n in range(1, LEVELS + 1):
        if x >= starts[n][0]:
            level = n
    return level


def lay_ground(s, sections, starts, reserved, profile):
    """The generic ground between the reserved spans: pads under the starts, stages, ramps and drops."""
    fixed = []  # (x0, x1, y_in, y_out, kind)
    for r in reserved:
        fixed.append((r[0], r[1], r[2], r[3], "reserved"))
    for level in range(1, LEVELS + 1):
        sx, sy = starts[level]
        # A part that lays the ground under a start owns it.
        if any(r[0] <= sx <= r[1] for r in reserved):
            continue
        # The next fixed ground to the right: a reserved span or the next start's pad.
        nxt = min([r[0] for r in reserved if r[0] > sx] + [section_end(level) - PAD])
        if nxt < sx + PAD:
            # A reserved span begins right after the start: the pad reaches up to it.
            fixed.append((sx - PAD, nxt, sy, sy, "pad"))
            continue
        next_y = next((r[2] for r in reserved if r[0] == nxt), None)
        if next_y is None:
            next_y = starts[level + 1][1] if level < LEVELS else sy
        rise = abs(next_y - sy)
        # Room for the way on: a short drop needs none, anything else a ramp at MAX_RAMP.
        need = 0.0 if next_y < sy and rise <= MAX_DROP else rise / math.tan(math.radians(MAX_RAMP))
        stage = max(STAGE[0], min(STAGE[1], nxt - sx - need))
        fixed.append((sx - PAD, min(sx + stage, nxt), sy, sy, "pad"))
    fixed.sort()
    for i in range(len(fixed) - 1):
        assert fixed[i][1] <= fixed[i + 1][0] + 1e-6, "ground spans overlap: %r %r" % (fixed[i], fixed[i + 1])

    def parent_of(x):
        return sections[level_of(starts, x)]

    def block(name, x0, x1, top, color=GROUND_COLOR, bottom=None):
        if x1 - x0 < 1e-6:
            return
        bottom = top - THICKNESS if bottom is None else bottom
        sec = parent_of((x0 + x1) / 2)
        ox, oy = sec.entry["position"][:2]
        w, h = x1 - x0, top - bottom
        s.obj(name, parent=sec, position=((x0 + x1) / 2 - ox, (top + bottom) / 2 - oy), layer=GROUND_LAYER,
              components=[s.comp("BoxCollider2D", size=(w, h)),
                          s.comp("SpriteRenderer", size=(w, h), color=color, sortingLayer="Briks")])

    def ramp(name, x0, y0, x1, y1):
        run, rise = x1 - x0, y1 - y0
        length = math.hypot(run, rise)
        nx, ny = -rise / length, run / length
        cx = x0 + run / 2 - nx * THICKNESS / 2
        cy = y0 + rise / 2 - ny * THICKNESS / 2
        angle = math.degrees(math.atan2(rise, run))
        assert abs(angle) <= MAX_RAMP_HARD + 1e-6, "%s at %.1f is %.1f degrees" % (name, x0, angle)
        sec = parent_of((x0 + x1) / 2)
        ox, oy = sec.entry["position"][:2]
        s.obj(name, parent=sec, position=(cx - ox, cy - oy), rotation=angle, layer=GROUND_LAYER,
              components=[s.comp("BoxCollider2D", size=(length, THICKNESS)),
                          s.comp("SpriteRenderer", size=(length, THICKNESS), color=GROUND_COLOR,
                                 sortingLayer="Briks")])
        # The wedge under the ramp is only drawn.
        s.obj(name + " Fill", parent=sec, position=((x0 + x1) / 2 - ox, (y0 + y1) / 2 - oy),
              scale=(1 if y1 > y0 else -1, 1, 1),
              components=[s.comp("SpriteRenderer", size=(run, abs(rise)), color=GROUND_COLOR, shape="ramp",
                                 sortingLayer="Briks")])

    for x0, x1, y_in, y_out, kind in fixed:
        if kind == "pad":
            block("Ground", x0, x1, y_in)
        profile.append((x0, y_in, x1, y_out))
    for i in range(len(fixed) - 1):
        a, ya = fixed[i][1], fixed[i][3]
        b, yb = fixed[i + 1][0], fixed[i + 1][2]
        if b - a < 1e-6:
            if yb < ya - 1e-6:
                assert ya - yb <= MAX_DROP + 1e-6, "a drop of %.2f at x %.1f" % (ya - yb, a)
            continue
        if yb < ya and ya - yb <= MAX_DROP:
            # A short drop: flat on at the upper height, then a step down onto the lower ground.
            block("Ground", a, b, ya)
            profile.append((a, ya, b, ya))
        else:
            ramp("Ramp", a, ya, b, yb)
            profile.append((a, ya, b, yb))
    # On to the map's end, and a wall past it.
    last = fixed[-1]
    block("Ground", last[1], MAP_END + 1, last[3])
    profile.append((last[1], last[3], MAP_END + 1, last[3]))
    profile.sort()
    block("Map End Wall", MAP_END, MAP_END + 1, last[3] + 10, WALL_COLOR, bottom=last[3])
