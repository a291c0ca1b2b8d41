#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"

namespace kestrune::test {

// A headless world with every system and a camera at the origin: 72 pixels per unit on the
// 1280 x 720 screen, so world (0, 0) is pixel (640, 360) and one unit is 72 pixels.
class DrawFixture : public ::testing::Test {
protected:
    DrawFixture() {
        camera = &world().createObject("Camera").addComponent<engine::Camera>();
        camera->backgroundColor = engine::Color::black();
    }

    engine::World& world() { return runner.world(); }
    engine::RenderSystem& render() { return *world().system<engine::RenderSystem>(); }

    engine::SpriteRenderer& sprite(const std::string& name, engine::Vector3 at, engine::Vector2 size,
                                   engine::Color color, int order = 0) {
        engine::Object& o = world().createObject(name);
        o.transform().setPosition(at);
        auto& s = o.addComponent<engine::SpriteRenderer>();
        s.size = engine::Size2(size);
        s.color = color;
        s.sortingOrder = order;
        return s;
    }

    void frame() { runner.runFrame(1.0f / 60.0f); }

    // 0xRRGGBB of a pixel of the last frame (top-left origin); fails the test without a picture.
    uint32_t at(int x, int y) {
        auto p = render().pixel(x, y);
        EXPECT_TRUE(p.has_value()) << "no picture at " << x << ", " << y;
        return p.value_or(0xDEADBEu);
    }
    static int red(uint32_t c) { return static_cast<int>((c >> 16) & 255); }
    static int green(uint32_t c) { return static_cast<int>((c >> 8) & 255); }
    static int blue(uint32_t c) { return static_cast<int>(c & 255); }
    static int brightness(uint32_t c) { return red(c) + green(c) + blue(c); }

    engine::SceneRunner runner;
    engine::Camera* camera = nullptr;
};

} // namespace kestrune::test
