// A fixture for the layering check: the engine reaching into game code.
#pragma once
#include "engine/core/World.h"
#include "frame/Shadow_Material.h"
