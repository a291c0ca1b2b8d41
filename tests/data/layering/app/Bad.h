// A fixture for the layering check: the program reaching into an engine implementation header.
#pragma once
#include <SDL.h>
#include "engine/render/detail/FramePainter.h"
