#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace kestrune::engine {

// The outcome of reading a JSON record. Only Ok carries a value; every other status carries a
// message that names the source and the reason, ready to be logged by the caller.
struct JsonReadResult {
    enum class Status { Ok, Missing, Unreadable, TooLarge, TooDeep, Malformed };

    Status status = Status::Ok;
    nlohmann::json value;
    std::string message;

    bool ok() const { return status == Status::Ok; }
};

} // namespace kestrune::engine
