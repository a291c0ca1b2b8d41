/*
 * Routes pointer events to handlers and draws the canvases, both based on one list of graphics in
 * drawing order. At the frame's start, pad states become pointer events, then each event is
 * dispatched: a down finds its target objects by raycast or pad and records them, and later moves
 * and ups go to those recorded objects wherever the pointer is. Drawing walks the same list
 * forwards that the raycast walks backwards, so what is seen on top is also hit first. The list is
 * rebuilt for each raycast and each drawing pass, so entries must not be kept between them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PadTarget.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"

namespace kestrune::engine {
namespace {

// Local to this file, which is why dispatch takes its phase as a plain int.
enum Phase { kDown = 0, kMove = 1, kUp = 2 };

template <class H>
bool hasHandler(const Object& o) {
    for (const auto& c : o.components())
        if (!c->isDestroying() && c->isActiveAndEnabled() && c->componentClass().template cast<H>(c.get())) return true;
    return false;
}

// The object itself or its nearest parent with an active handler of the kind.
template <class H>
Object* handlerFor(Object* o) {
    for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (hasHandler<H>(*o)) return o;
    return nullptr;
}

// Index loop: a handler may add components.
template <class H, class F>
void send(Object* o, F&& call) {
    // The object is null when no handler was found at the press.
    if (!o || o->isDestroying()) return;
    for (size_t i = 0; i < o->components().size(); ++i) {
        Component* c = o->components()[i].get();
        if (c->isDestroying() || !c->isActiveAndEnabled()) continue;
        if (auto* h = c->componentClass().template cast<H>(c)) call(*h);
    }
}

Rect toFrame(const Rect& screen, float height) {
    // Flips y from bottom-left to top-left origin: in a frame 600 high, a rectangle at y 100 and
    // 50 high lands at 600 - 150 = 450.
    return Rect(screen.x, height - (screen.y + screen.height), screen.width, screen.height);
}

} // namespace

// The pointer leads into pressed_, so it must not be used after an entry is added or erased.
UiSystem::Pressed* UiSystem::find(int id) {
    for (Pressed& p : pressed_)
        if (p.id == id) return &p;
    return nullptr;
}

// Compares each pad with its state of the previous frame and pushes a down, move or up for the
// difference; a pad held still pushes nothing.
void UiSystem::bridgePads(World& world, Input& input) {
    for (int i = 0; i < 2; ++i) {
        const PadState& now = input.pad(i);
        PadState& was = pads_[static_cast<size_t>(i)];
        const int id = padPointerBase + i;
        if (now.held && !was.held) {
            PadTarget* target = nullptr;
            padTargets_.clear();
            world.findAll<PadTarget>(padTargets_);
            for (PadTarget* t : padTargets_)
                if (t->isActiveAndEnabled() && t->pad == i) {
                    target = t;
                    break;
                }
            if (!target) {
                Log::warningOnce("UiSystem.pad" + std::to_string(i),
                                 "input: pad" + std::to_string(i + 1) + " is pressed but no PadTarget has pad " +
                                     std::to_string(i));
                continue; // stays "not held" here, so a target made later still gets the press
            }
            const RectTransform* rt = target->gameObject().getComponent<RectTransform>();
            // The centre is kept for the whole press, so a target that moves meanwhile does not
            // drag the finger along.
            padCentre_[static_cast<size_t>(i)] = rt ? rt->screenCenter() : Vector2(0, 0);
            padObject_[static_cast<size_t>(i)] = &target->gameObject();
            const Vector2 c = padCentre_[static_cast<size_t>(i)];
            input.pushPointer({id, {c.x + now.dx, c.y + now.dy}, PointerPhase::Down});
        } else if (now.held && was.held && (now.dx != was.dx || now.dy != was.dy)) {
            const Vector2 c = padCentre_[static_cast<size_t>(i)];
            input.pushPointer({id, {c.x + now.dx, c.y + now.dy}, PointerPhase::Move});
        } else if (!now.held && was.held) {
            // Uses the previous frame's offset, so the up comes where the finger was last held.
            const Vector2 c = padCentre_[static_cast<size_t>(i)];
            input.pushPointer({id, {c.x + was.dx, c.y + was.dy}, PointerPhase::Up});
        }
        was = now;
    }
}

void UiSystem::onFrameBegin(World& world) {
    Input* input = world.service<Input>();
    if (!input) return;
    // Runs before the check for events, because a pad may supply the only ones of this frame.
    bridgePads(world, *input);
    if (input->pointerEvents().empty()) return;
    bars_.clear();
    world.findAll<Scrollbar>(bars_);
    // Handles get their rectangles from the bars' values, so they are placed before any hit test
    // of this frame.
    for (Scrollbar* b : bars_) b->layoutHandle();
    // Index loop: handlers may push input.
    for (size_t i = 0; i < input->pointerEvents().size(); ++i) {
        // Copied, because a handler that pushes input may move the list's storage.
        const PointerEvent e = input->pointerEvents()[i];
        const int phase = e.phase == PointerPhase::Down ? kDown : (e.phase == PointerPhase::Move ? kMove : kUp);
        // A scripted pad's finger belongs to its pad even when the offset puts it beyond the pad's rectangle.
        Object* pad = nullptr;
        if (e.id >= padPointerBase && e.id < padPointerBase + Input::PadCount)
            pad = padObject_[static_cast<size_t>(e.id - padPointerBase)].get();
        dispatch(world, e.id, {e.position.x, e.position.y}, phase, pad);
    }
}

// Keeps one Pressed record per pointer id from down to up. The down chooses the objects; a move
// sends only drags, and an up ends the record before it sends the up and perhaps a click.
void UiSystem::dispatch(World& world, int id, Vector2 position, int phase, Object* pressed) {
    if (phase == kDown) {
        if (Pressed* old = find(id)) {
            // A second down without an up (a lost event): finish the first press.
            dispatch(world, id, old->last, kUp);
        }
        // A pad's object is given, so the raycast is skipped and the search for handlers starts at
        // that object.
        Graphic* hit = pressed ? nullptr : raycast(world, position);
        Object* hitObject = pressed ? pressed : (hit ? &hit->gameObject() : nullptr);
        Pressed p;
        p.id = id;
        p.pressPosition = position;
        p.last = position;
        Object* press = handlerFor<PointerDownHandler>(hitObject);
        Object* click = handlerFor<PointerClickHandler>(hitObject);
        // An object that handles only clicks still becomes the pressed one and may get the up; the
        // down itself goes only to a PointerDownHandler.
        p.press = press ? press : click;
        p.drag = handlerFor<DragHandler>(hitObject);
        p.click = click;
        pressed_.push_back(p);
        const PointerEventData data{id, position, {0, 0}, position};
        send<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.onPointerDown(data); });
        return;
    }
    Pressed* p = find(id);
    if (!p) return; // a mouse moving with no button held, or an up we never saw go down
    // Built before last is overwritten: from 100, 50 to 110, 50 the delta is 10, 0, and the other
    // order would make it zero.
    const PointerEventData data{id, position, position - p->last, p->pressPosition};
    p->last = position;
    if (phase == kMove) {
        send<DragHandler>(p->drag.get(), [&](DragHandler& h) { h.onDrag(data); });
        return;
    }
    // Copied and erased before any handler runs, since p points into pressed_ and the pointer
    // already counts as up by then.
    const Pressed done = *p;
    pressed_.erase(pressed_.begin() + (p - pressed_.data()));
    send<PointerUpHandler>(done.press.get(), [&](PointerUpHandler& h) { h.onPointerUp(data); });
    if (Object* click = done.click.get()) {
        Graphic* hit = raycast(world, position);
        // Compares the handling objects, not the graphics: a press on a button's label released on
        // its background still clicks, as both lead up to the button.
        if (hit && handlerFor<PointerClickHandler>(&hit->gameObject()) == click)
            send<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.onPointerClick(data); });
    }
}

// Adds an object's graphics before its children's, so children draw over their parent and later
// siblings over earlier ones. An inactive object cuts off its whole subtree.
void UiSystem::visit(Object& object, int canvasOrder) {
    if (!object.activeInHierarchy() || object.isDestroying()) return;
    for (const auto& c : object.components())
        if (auto* g = c->componentClass().cast<Graphic>(c.get()); g && g->enabled() && !g->isDestroying())
            order_.push_back({g, canvasOrder, visitIndex_++});
    for (Transform* child : object.transform().children()) visit(child->gameObject(), canvasOrder);
}

void UiSystem::buildOrder(World& world) {
    canvases_.clear();
    world.findAll<Canvas>(canvases_);
    // Root canvases only; nested ones draw as part of their root.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [](Canvas* c) {
                                       const Transform* p = c->transform().parent();
                                       return !c->isActiveAndEnabled() ||
                                              (p && p->gameObject().getComponentInParent<Canvas>());
                                   }),
                    canvases_.end());
    // The serial number breaks ties, because std::sort may otherwise order equal canvases
    // differently from one call to the next.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->serial() < b->serial();
    });
    order_.clear();
    // Counts on across all canvases, so each entry has its own place in the order.
    visitIndex_ = 0;
    for (Canvas* c : canvases_) visit(c->gameObject(), c->sortingOrder);
}

Graphic* UiSystem::raycast(World& world, Vector2 screen) {
    buildOrder(world);
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget) continue;
        RectTransform::Placement placement;
        Rect local;
        if (!RectTransform::resolve(g->gameObject(), placement, local)) continue;
        const Vector2 a = placement.toScreen(local.min()), b = placement.toScreen(local.max());
        // Lower edges count as inside and upper ones do not, so of two rectangles meeting at x 100
        // only the right one is hit there. A rectangle of zero size is never hit.
        if (screen.x >= std::min(a.x, b.x) && screen.x < std::max(a.x, b.x) && screen.y >= std::min(a.y, b.y) &&
            screen.y < std::max(a.y, b.y))
            return g;
    }
    return nullptr;
}

void UiSystem::collectOverlay(World& world, RenderFrame& frame) {
    buildOrder(world);
    // A pass of its own, so that values changed during the frame have moved the handles before any
    // rectangle is resolved for drawing.
    for (const DrawEntry& e : order_) {
        if (auto* bar = e.graphic->gameObject().getComponent<Scrollbar>()) bar->layoutHandle();
    }
    const float height = static_cast<float>(frame.height());
    for (const DrawEntry& e : order_) {
        const Graphic* g = e.graphic;
        RectTransform::Placement placement;
        Rect local;
        if (!RectTransform::resolve(g->gameObject(), placement, local)) continue;
        const Vector2 a = placement.toScreen(local.min()), b = placement.toScreen(local.max());
        // A negative scale swaps the corners, hence the minimum and the absolute sizes.
        const Rect screen(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        Color tint = Color::white();
        // Only a control on the same object tints the graphic; a label on a child object keeps its
        // own colour.
        if (const Selectable* s = g->gameObject().getComponent<Selectable>()) tint = s->tint();
        RenderFrame::SortKey key;
        key.pass = RenderFrame::Pass::Overlay;
        key.group = e.canvasOrder;
        key.order = e.index;
        key.serial = g->serial();
        // Text follows the vertical scale, made positive so that a mirrored element keeps a valid
        // font size.
        g->emit(frame, key, toFrame(screen, height), tint, std::fabs(placement.scale.y));
    }
}

// Draws over the picture of the render system installed before it.
void UiSystem::install(World& world, const EngineSetup&) {
    UiSystem& ui = world.addSystem(std::make_unique<UiSystem>());
    // If the world has no render system at this point, the interface handles events but is not
    // registered for drawing.
    if (RenderSystem* render = world.system<RenderSystem>()) render->addOverlaySource(&ui);
}

} // namespace kestrune::engine
