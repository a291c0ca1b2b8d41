"""The main levels' start points, read from content/levels.json (the game holds the same table in
frame/MainLevels.h; tests/frame/MainLevelsTest.cpp keeps the two equal)."""
import json
import os

_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "levels.json")


def _load():
    with open(_FILE) as f:
        data = json.load(f)
    starts = [tuple(p) for p in data["starts"]]
    if not starts or any(len(p) != 2 for p in starts):
        raise ValueError("%s: 'starts' must be a list of [x, y] points" % _FILE)
    return starts


STARTS = _load()  # STARTS[n - 1] is the start (x, y) of level n
COUNT = len(STARTS)
