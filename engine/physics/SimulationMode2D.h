#pragma once

namespace kestrune::engine {

// When the whole physics world steps: every fixed step, once per rendered frame by the scaled
// frame time, or only when game code calls Physics2D::Simulate.
enum class SimulationMode2D { FixedUpdate = 0, Update = 1, Script = 2 };
constexpr int kestruneEnumCount(SimulationMode2D) { return 3; }

} // namespace kestrune::engine
