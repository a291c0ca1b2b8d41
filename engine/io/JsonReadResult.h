#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace kestrune::engine {

// The outcome of reading a JSON record. Only Ok carries a value; every other status carries a
// message that names the source and the reason, ready to be logged by the caller.
struct JsonReadResult {
    // Unreadable: the file may be fine but could not be read (an I/O error, no permission, not a
    // regular file); Link: a symbolic link that was not followed. Only the last three say the
    // content itself is bad.
    enum class Status { Ok, Missing, Unreadable, Link, TooLarge, TooDeep, Malformed };

    Status status = Status::Ok;
    nlohmann::json value;
    std::string message;

    bool ok() const { return status == Status::Ok; }
};

} // namespace kestrune::engine
