#pragma once

namespace kestrune::engine {

// How a body moves: by forces (dynamic), only by its velocity or transform (kinematic), or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

} // namespace kestrune::engine
