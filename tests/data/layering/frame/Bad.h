// A fixture for the layering check: game code reaching past the engine.
#pragma once
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsSystem.h"
#include <box2d/box2d.h>
#  include <SDL.h>
#include <SDL2/SDL_mixer.h>
