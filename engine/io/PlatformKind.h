/*
 * Tells desktop, mobile and other platforms apart as a scoped enum.
 */
#pragma once

namespace kestrune::engine {

enum class PlatformKind { Desktop, Mobile, Other };

} // namespace kestrune::engine
