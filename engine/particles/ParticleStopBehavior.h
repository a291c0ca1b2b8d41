#pragma once

namespace kestrune::engine {

enum class ParticleStopBehavior {
    StopEmitting,         // no new particles; the live ones play out
    StopEmittingAndClear, // no new particles and the live ones removed at once
};
constexpr int kestruneEnumCount(ParticleStopBehavior) { return 2; }

} // namespace kestrune::engine
