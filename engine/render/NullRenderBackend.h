#pragma once
#include "engine/render/RenderBackend.h"

namespace kestrune::engine {

// Draws nothing and needs no SDL: for runs that only check logic.
class NullRenderBackend : public RenderBackend {
public:
    bool start(std::string&) override { return true; }
    void frameReady(const RenderFrame&, float) override {}
    const Rasterizer* picture() override { return nullptr; }
    bool saveScreenshot(const std::filesystem::path& file, std::string& error) override {
        error = "cannot write " + file.string() + ": drawing is switched off (null backend)";
        return false;
    }
};

} // namespace kestrune::engine
