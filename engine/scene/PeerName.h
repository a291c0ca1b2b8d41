#pragma once
#include <string_view>

namespace kestrune::engine {

// A registered class and one of its members (method or field), named for a by-name call through
// PeerLink. Game code takes these from its one list of partners that are not built yet.
struct PeerName {
    std::string_view type;
    std::string_view member;
};

} // namespace kestrune::engine
