"""A ledge under each main level's start point, so a level choice from the pause menu puts the boy on solid ground.

The 19 start points are fixed in LevelSetPosition (frame/LevelSetPosition.cpp); level 1's start is the first
section's floor, so ledges are made for levels 2 to 19. Each ledge is on the wall layer (23) the boy's rays hit,
with a dim light over it.
"""

STARTS = [(0, 0), (67.42, -14.938), (127.25, -29.786), (218.32, -32.41), (319.808, -17.6413), (393.88, -3.98),
          (485.55, 1), (546.93, 2.17), (634.97, 11.637), (739.8099, 47.29), (887.69, 57.097), (1088.55, 28.953),
          (1228.18, -2.279992), (1408.01, 20.79901), (1613.049, 17.814), (1904.76, 2.233807),
          (2049.57, -18.79999), (2605.05, -90.67828), (2872.68, -75.57301)]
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
