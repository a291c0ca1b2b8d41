#pragma once

namespace kestrune::engine {

// Where particles live: moving with the system's transform, or left behind in the world.
enum class ParticleSpace { Local = 0, World = 1 };
constexpr int kestruneEnumCount(ParticleSpace) { return 2; }

} // namespace kestrune::engine
