"""The 19 main level sections, laid out left to right, with their check points and level pieces.

- "Check Points" (tag "Chack Point Main") carries LevelCreater; its children are the check points in order,
  numbered from 0 at run time. Each is a trigger tagged "CHAKING Points Trigger" with its LEVAL_CHACK_Points;
  the first of every section starts its main level (MainLeval, MainLeval_For_Save = the level number), and
  check point 0 is the new-game point.
- "Level Section N" is the parent of section N's content; its "Level N Zone" is a trigger that covers the
  section and makes the piece from the template "level-piece-NN" while the boy is inside.
- Each piece template has a ResetPrefab on its root listing its reset hubs. For now a piece holds one hub,
  "Piece Marker", reset from the section's first check point on; later parts add their mechanisms to
  ctx["piece_templates"][level] and list their hubs with ctx["add_piece_hub"](level, hub_object).

Shared through ctx: "level_sections" (level number -> section object), "level_zones" (level number -> zone
object), "check_points" (list of check-point objects, index = check-point number), "check_point_parent",
"level_x" (level number -> the x of the section's origin; the section spans -8 .. 42 around it),
"piece_templates" (level number -> template Scene), "piece_hubs" (level number -> the hub objects of that
template, as its ResetPrefab lists them), "add_piece_hub" (see above).
"""

LEVELS = 19
SECTION_WIDTH = 50.0
ZONE_SIZE = (SECTION_WIDTH, 40.0)
# Check points per main level: numbers that other parts name (57, 68, 84, 85, 91, 92) fall in the levels
# that use them; the total is at least 58, since check point 57 is read by number.
CHECK_POINTS = [5] * 16 + [4, 6, 6]
CHECK_POINT_SIZE = (1.0, 6.0)
CHECK_POINT_TAG = "CHAKING Points Trigger"
# The boy's colliders have no body: the check points and zones carry kinematic ones so they meet him.
KINEMATIC = 1


SECTION_LEFT = -8.0  # a section spans SECTION_LEFT .. SECTION_LEFT + SECTION_WIDTH around its origin


def section_origin(level):
    """The x of a section's origin; section 1's is the world origin, where the boy starts."""
    return (level - 1) * SECTION_WIDTH


def build(world, ctx):
    assert len(CHECK_POINTS) == LEVELS and sum(CHECK_POINTS) >= 58
    root = ctx.get("world_root")
    sections, zones, templates, hubs, lefts, reset_lists = {}, {}, {}, {}, {}, {}
    for level in range(1, LEVELS + 1):
        lefts[level] = section_origin(level)
        sections[level] = world.obj("Level Section %d" % level, parent=root, position=(lefts[level], 0))

    # The check points, in order. The parent comes before the zones it lists, so its list can name them.
    parent = world.obj("Check Points", parent=root, tag="Chack Point Main")
    points = []
    first_of_level = {}
    for level in range(1, LEVELS + 1):
        count = CHECK_POINTS[level - 1]
        first_of_level[level] = len(points)
        for k in range(count):
            x = lefts[level] + k * (SECTION_WIDTH - 10.0) / count
            number = len(points)
            points.append(world.obj("Check Point %d" % number, parent=parent, position=(x, 1.0),
                                    tag=CHECK_POINT_TAG, components=[
                                        world.comp("Rigidbody2D", bodyType=KINEMATIC),
                                        world.comp("BoxCollider2D", size=CHECK_POINT_SIZE, isTrigger=True),
                                        world.comp("LEVAL_CHACK_Points", MainLeval=(k == 0),
                                                   MainLeval_For_Save=level, newGame=(number == 0))]))

    for level in range(1, LEVELS + 1):
        name = "level-piece-%02d" % level
        piece = ctx["template"](name)
        templates[level] = piece
        top = piece.obj("Level %d Piece" % level)
        marker = piece.obj("Piece Marker", parent=top, position=(0, 1), components=[
            piece.comp("RefreshScript", thisLevel=first_of_level[level], PositionForThisPosition=True,
                       Access=True)])
        hubs[level] = [marker]
        resets = piece.comp("ResetPrefab", RefreshScript_=[marker])
        top.add(resets)
        reset_lists[level] = resets["fields"]["RefreshScript_"]
        zones[level] = world.obj("Level %d Zone" % level, parent=sections[level],
                                 position=(SECTION_LEFT + SECTION_WIDTH / 2, 0), components=[
                                     world.comp("Rigidbody2D", bodyType=KINEMATIC),
                                     world.comp("BoxCollider2D", size=ZONE_SIZE, isTrigger=True),
                                     world.comp("LevelPrefabCreater", LevalPrefab=name,
                                                ParentObject=sections[level])])

    parent.add(world.comp("LevelCreater", mainPrefabs=[zones[n].ref("LevelPrefabCreater")
                                                       for n in range(1, LEVELS + 1)]))

    ctx["level_sections"] = sections
    ctx["level_zones"] = zones
    ctx["check_points"] = points
    ctx["check_point_parent"] = parent
    ctx["level_x"] = lefts
    ctx["piece_templates"] = templates
    ctx["piece_hubs"] = hubs

    def add_piece_hub(level, hub):
        """Lists a reset hub (an object of the level's piece template) in the piece's ResetPrefab."""
        hubs[level].append(hub)
        reset_lists[level].append(hub.ref())

    ctx["add_piece_hub"] = add_piece_hub
