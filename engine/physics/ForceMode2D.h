#pragma once

namespace kestrune::engine {

// Force: applied over the coming step (N). Impulse: an instant change of momentum (N s).
enum class ForceMode2D { Force = 0, Impulse = 1 };
constexpr int kestruneEnumCount(ForceMode2D) { return 2; }

} // namespace kestrune::engine
