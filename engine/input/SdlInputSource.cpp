/*
 * Drains SDL's event queue on each poll and turns it into key changes, pointer events and quit
 * requests. Keys go through keyForScancode, while mouse and finger positions share one conversion
 * from window to screen space. The finger table outlives a single poll: it ties an SDL finger to a
 * small pointer id from its down event until its up event.
 */
#include "engine/input/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/math/Letterbox.h"

namespace kestrune::engine {

// Sizes are raised to at least 1, so the letterbox is never fitted to a zero or negative screen.
SdlInputSource::SdlInputSource(int screenWidth, int screenHeight)
    : width_(std::max(1, screenWidth)), height_(std::max(1, screenHeight)) {
    // Touch and mouse stay apart: no mouse made from fingers, no fingers made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

std::optional<Key> SdlInputSource::keyForScancode(int scancode) {
    // The range mappings need SDL's scancodes and Key to run in the same order without gaps: the
    // scancode for C is 2 past A, giving Key::A + 2, which is Key::C.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
    // SDL puts 0 after 9 while Key puts Digit0 before Digit1, so 0 stays out of this range and has
    // its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_AC_BACK: return Key::Escape; // Android's back key
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
    }
}

// Looks up the pointer id of an SDL finger. An unknown finger is given an id if create is set,
// otherwise the result is -1.
int SdlInputSource::fingerId(int64_t sdlFinger, bool create) {
    for (const auto& [f, id] : fingers_)
        if (f == sdlFinger) return id;
    if (!create) return -1;
    // Takes the lowest free id, starting at 1 because 0 is the mouse: with 1 and 3 in use, the
    // next finger gets 2.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& e) { return e.second == id; })) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

// Frees the finger's id for reuse; a finger that is not in the table changes nothing.
void SdlInputSource::releaseFinger(int64_t sdlFinger) {
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [&](const auto& e) { return e.first == sdlFinger; }),
                   fingers_.end());
}

void SdlInputSource::poll(World& world) {
    Input& input = world.serviceOrDefault<Input>();
    input.beginFrame();
    // The window shows the screen letterboxed: map back through the same box.
    auto windowSize = [&](uint32_t windowId) {
        int ww = width_, wh = height_;
        // If SDL no longer knows the window, the game's own screen size stands in for it.
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(w, &ww, &wh);
        return std::pair<float, float>{static_cast<float>(std::max(1, ww)), static_cast<float>(std::max(1, wh))};
    };
    auto screenFromWindow = [&](uint32_t windowId, float x, float y) {
        const auto [ww, wh] = windowSize(windowId);
        const Letterbox box = Letterbox::fit(ww, wh, static_cast<float>(width_), static_cast<float>(height_));
        float sx, sy;
        box.toPicture(x, y, sx, sy);
        // Window y grows downwards and screen y upwards: on a screen 720 high, an sy of 100
        // becomes 620.
        return PointerPosition{sx, static_cast<float>(height_) - sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: world.serviceOrDefault<Application>().requestQuit(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) world.serviceOrDefault<Application>().requestQuit();
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) // no key stays held behind our back
                for (int k = 0; k < KeyCount; ++k) input.setKey(static_cast<Key>(k), false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats key-down events while a key is held; dropping them leaves one press per
            // hold.
            if (e.key.repeat) break;
            if (auto key = keyForScancode(e.key.keysym.scancode)) input.setKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.pushPointer({0, screenFromWindow(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                               e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up});
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held, so pointer 0 can send Move
            // without a Down before it.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.pushPointer({0, screenFromWindow(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), PointerPhase::Move});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a down event may create an id, so motion or an up for a finger never seen going
            // down yields -1 and is dropped.
            const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            // Finger positions are fractions of the window.
            const auto [ww, wh] = windowSize(e.tfinger.windowID);
            // Clamping puts a finger reported outside the window on its edge. A fraction of 0.5 in
            // a window 800 wide becomes x = 400 before the letterbox is undone.
            const PointerPosition p = screenFromWindow(e.tfinger.windowID, std::clamp(e.tfinger.x, 0.0f, 1.0f) * ww,
                                                       std::clamp(e.tfinger.y, 0.0f, 1.0f) * wh);
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            input.pushPointer({id, p, phase});
            // The id is released only after the Up event has been pushed with it.
            if (e.type == SDL_FINGERUP) releaseFinger(e.tfinger.fingerId);
            break;
        }
        default: break;
        }
    }
}

} // namespace kestrune::engine
