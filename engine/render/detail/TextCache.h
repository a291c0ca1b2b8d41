#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct SDL_Surface;
struct _TTF_Font;

namespace kestrune::engine {

// Texts rendered by SDL_ttf, kept while they are in use so a steady screen renders each text
// once. Pictures are ARGB8888, white, with the glyph coverage in alpha.
class TextCache {
public:
    static constexpr const char* defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextCache(std::string fontPath = defaultFont);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Opens the font; false with a message naming the file when it cannot.
    bool open(std::string& error);
    bool isOpen() const { return open_; }

    // Lines split on '\n', aligned 0 left, 1 centre, 2 right. Null when the text cannot be rendered.
    const SDL_Surface* get(std::string_view text, int pixelSize, int align);
    // Drops texts not asked for during the last few hundred frames.
    void endFrame();
    std::size_t size() const;

private:
    struct Entry {
        SDL_Surface* surface = nullptr;
        uint64_t lastUsed = 0;
    };
    _TTF_Font* font(int pixelSize);

    std::string path_;
    bool open_ = false;
    bool ttfInit_ = false;
    uint64_t frame_ = 0;
    std::map<int, _TTF_Font*> fonts_;
    std::map<int, std::map<std::string, Entry, std::less<>>> texts_; // by size * 4 + align
};

} // namespace kestrune::engine
