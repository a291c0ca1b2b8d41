/*
 * Gives UI tests a world with a canvas, a way to queue pointer events and a component that records
 * the events it receives. A test adds elements, queues events on the feed after useFeed(), and
 * calls frame(), which polls the feed and lets the UI pass the events on. Nothing reaches a probe
 * before that frame has run.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/InputSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace kestrune::test {

// Pointer events handed to the next frame's input, as a window would.
class PointerFeed : public engine::InputSource {
public:
    // Opens the input frame first and then pushes the queued events in the order they were added.
    // Clearing the queue makes sure an event is delivered once.
    void poll(engine::World& world) override {
        engine::Input& input = world.serviceOrDefault<engine::Input>();
        input.beginFrame();
        for (const auto& e : next_) input.pushPointer(e);
        next_.clear();
    }
    void add(int id, float x, float y, engine::PointerPhase phase) { next_.push_back({id, {x, y}, phase}); }

private:
    std::vector<engine::PointerEvent> next_;
};

// Notes every pointer event it gets: "down 240,190", "drag 260,200 (20,10)", "up 260,200".
struct PointerProbe : engine::Component, engine::PointerDownHandler, engine::DragHandler, engine::PointerUpHandler {
    std::vector<std::string> seen;
    // Runs in step with seen: entry i of both describes the same event, as note() adds to the two
    // together.
    std::vector<engine::PointerEventData> events;
    static std::string xy(engine::Vector2 v) {
        // Rounds to the nearest whole number. The cast cuts towards zero, so the half is added
        // away from zero: -6.7 becomes -7.2 and then -7.
        auto n = [](float f) { return std::to_string(static_cast<int>(f < 0 ? f - 0.5f : f + 0.5f)); };
        return n(v.x) + "," + n(v.y);
    }
    void onPointerDown(const engine::PointerEventData& e) override { note("down " + xy(e.position), e); }
    void onDrag(const engine::PointerEventData& e) override { note("drag " + xy(e.position) + " (" + xy(e.delta) + ")", e); }
    void onPointerUp(const engine::PointerEventData& e) override { note("up " + xy(e.position), e); }
    void note(std::string s, const engine::PointerEventData& e) {
        seen.push_back(std::move(s));
        events.push_back(e);
    }
};

// A headless world with a canvas of one pixel per unit over the 1280 x 720 screen.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        canvasObject = &world().createObject("Canvas");
        canvas = &canvasObject->addComponent<engine::Canvas>();
    }
    // The world keeps a pointer to feed, and feed, declared after runner, is destroyed before it.
    // Unsetting the source here keeps the world from holding a dead pointer while it is torn down.
    ~UiFixture() override { world().setInputSource(nullptr); }

    engine::World& world() { return runner.world(); }
    void frame() { runner.runFrame(1.0f / 60.0f); }
    void useFeed() { world().setInputSource(&feed); }

    // An element anchored at the canvas's lower left, its centre at (x, y), with an image.
    engine::Object& element(const std::string& name, float x, float y, float w, float h,
                            engine::Object* parent = nullptr) {
        engine::Object& o = world().createObject(name, &(parent ? parent : canvasObject)->transform());
        auto& r = o.addComponent<engine::RectTransform>();
        r.anchorMin = r.anchorMax = {0, 0};
        // Inside a parent, (x, y) counts from the parent's centre, so an element at (0, 0) sits in
        // its middle.
        if (parent) r.anchorMin = r.anchorMax = {0.5f, 0.5f};
        r.anchoredPosition = {x, y};
        r.sizeDelta = {w, h};
        // The image is what pointers hit; an element takes part in the raycast through it.
        o.addComponent<engine::Image>();
        return o;
    }

    engine::SceneRunner runner;
    PointerFeed feed;
    engine::Object* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

} // namespace kestrune::test
