"""A ledge under each main level's start point, so a level choice from the pause menu puts the boy on solid ground.

The 19 start points come from content/levels.json (the game's table in frame/MainLevels.h holds the same);
level 1's start is the first section's floor, so ledges are made for levels 2 to 19. Each ledge is on the wall layer (23) the boy's rays hit,
with a dim light over it.
"""

from levels import STARTS  # noqa: E402

LEDGE = (12.0, 1.0)
GROUND_LAYER = 23
LEDGE_COLOR = (0.30, 0.28, 0.27, 1)


def build(world, ctx):
    root = ctx.get("world_root")
    holder = world.obj("Level Starts", parent=root)
    for level, (x, y) in enumerate(STARTS, start=1):
        if level == 1:
            continue
        start = world.obj("Level %d Start" % level, parent=holder, position=(x, y))
        world.obj("Ledge", parent=start, position=(2.0, -LEDGE[1] / 2), layer=GROUND_LAYER, components=[
            world.comp("BoxCollider2D", size=LEDGE),
            world.comp("SpriteRenderer", size=LEDGE, color=LEDGE_COLOR, sortingLayer="Briks")])
        world.obj("Light", parent=start, position=(0, 4), components=[
            world.comp("Light2D", intensity=0.7, outerRadius=9.0, color=(0.85, 0.85, 1.0, 1))])
