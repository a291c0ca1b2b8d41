/*
 * Renders strings through SDL_ttf and keeps the surfaces by pixel size, alignment and text. open
 * has to succeed first, since get returns null until then. get stamps an entry with the current
 * frame number; endFrame advances that number and frees entries left unused. The cache owns its
 * surfaces, so a caller must not free one or hold it past the endFrame that may drop it.
 */
#include "engine/render/detail/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>

#include "engine/core/Log.h"

namespace kestrune::engine {

TextCache::TextCache(std::string fontPath) : path_(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [key, texts] : texts_)
        for (auto& [text, e] : texts) SDL_FreeSurface(e.surface);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ttfInit_) TTF_Quit();
}

bool TextCache::open(std::string& error) {
    if (open_) return true;
    if (!ttfInit_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the text renderer: ") + TTF_GetError();
            return false;
        }
        // Kept apart from open_, so a retry after a failed font open does not initialise the
        // library a second time.
        ttfInit_ = true;
    }
    TTF_Font* probe = TTF_OpenFont(path_.c_str(), 16);
    if (!probe) {
        error = "cannot open the font " + path_ + ": " + TTF_GetError() +
                " (install the package fonts-dejavu-core)";
        return false;
    }
    fonts_[16] = probe;
    open_ = true;
    return true;
}

TTF_Font* TextCache::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) Log::warningOnce("TextCache.size", "text: cannot open the font " + path_ + ": " + TTF_GetError());
    // A failed open is stored as null too, so this size is not tried again.
    fonts_[pixelSize] = f;
    return f;
}

const SDL_Surface* TextCache::get(std::string_view text, int pixelSize, int align) {
    if (!open_ || text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 256);
    align = std::clamp(align, 0, 2);
    // The alignment fits below the factor of 4, so keys cannot collide: size 16 centred is 65,
    // size 17 left is 68.
    auto& texts = texts_[pixelSize * 4 + align];
    if (auto it = texts.find(text); it != texts.end()) {
        it->second.lastUsed = frame_;
        return it->second.surface;
    }
    SDL_Surface* converted = nullptr;
    if (TTF_Font* f = font(pixelSize)) {
        static const int kAlign[3] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(f, kAlign[align]);
        // The copy adds the terminator that SDL_ttf needs and a string_view does not promise.
        const std::string s(text);
        // Wrap length 0 breaks lines only at '\n'.
        if (SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), SDL_Color{255, 255, 255, 255}, 0)) {
            converted = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    // A failure is cached as null, so it is not rendered again on each request.
    texts.emplace(std::string(text), Entry{converted, frame_});
    return converted;
}

void TextCache::endFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto& [key, texts] : texts_)
        for (auto it = texts.begin(); it != texts.end();) {
            // Tested on every 60th frame: an entry last used at frame 60 survives frame 360, where
            // the difference is exactly 300, and goes at 420.
            if (frame_ - it->second.lastUsed > 300) {
                SDL_FreeSurface(it->second.surface);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
}

std::size_t TextCache::size() const {
    std::size_t n = 0;
    for (const auto& [key, texts] : texts_) n += texts.size();
    return n;
}

} // namespace kestrune::engine
