#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/PadState.h"
#include "engine/math/Vector2.h"
#include "engine/render/OverlaySource.h"
#include "engine/ui/PointerEventData.h"

namespace kestrune::engine {

class Graphic;
class Object;
class Canvas;
class Input;
class PadTarget;
class Scrollbar;
struct EngineSetup;

// The user interface's event system and drawing. At the start of each frame it turns held
// scripted pads into pointers on their PadTarget rectangles, then hands every pointer event of
// the frame to the handlers under it: down and up to the pressed object, drag to the object
// that handles drags, and a click when the pointer comes up over the object it went down on.
// At the end of the frame it draws the canvases over the world.
class UiSystem : public WorldSystem, public OverlaySource {
public:
    static constexpr int padPointerBase = 100;

    // Puts the system and its services into a new world (see EngineRegistry).
    static void install(World& world, const EngineSetup& setup);

    void onFrameBegin(World& world) override;
    void collectOverlay(World& world, RenderFrame& frame) override;

    // The topmost active raycast target under a screen point (pixels, y up), or null.
    Graphic* raycast(World& world, Vector2 screen);

private:
    struct Pressed {
        int id = 0;
        Ref<Object> press;
        Ref<Object> drag;
        Ref<Object> click;
        Vector2 pressPosition;
        Vector2 last;
    };
    struct DrawEntry {
        Graphic* graphic;
        int canvasOrder;
        int index;
    };
    void bridgePads(World& world, Input& input);
    // `pressed` names the object a down goes to, instead of the one under the pointer (scripted pads).
    void dispatch(World& world, int id, Vector2 position, int phase, Object* pressed = nullptr);
    void buildOrder(World& world);
    void visit(Object& object, int canvasOrder);
    Pressed* find(int id);

    std::vector<Pressed> pressed_;
    std::array<PadState, 2> pads_{};
    std::array<Vector2, 2> padCentre_{};
    std::array<Ref<Object>, 2> padObject_{};
    std::vector<Canvas*> canvases_;
    std::vector<PadTarget*> padTargets_;
    std::vector<Scrollbar*> bars_;
    std::vector<DrawEntry> order_;
    int visitIndex_ = 0;
};

} // namespace kestrune::engine
