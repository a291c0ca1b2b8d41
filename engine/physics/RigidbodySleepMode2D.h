#pragma once

namespace kestrune::engine {

// Whether a body may fall asleep when it comes to rest, and how it starts.
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

} // namespace kestrune::engine
