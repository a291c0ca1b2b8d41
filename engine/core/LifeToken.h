#pragma once
#include <memory>

namespace kestrune::engine {

// Shared liveness marker of an object or component. Held strongly by its owner and weakly by
// every Ref, so a reference to something destroyed reads as empty instead of dangling.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    const std::shared_ptr<char>& lifeToken() const { return token_; }
    bool alive() const { return token_ != nullptr; }

protected:
    // Called by the world just before the memory goes away.
    void expire() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

} // namespace kestrune::engine
