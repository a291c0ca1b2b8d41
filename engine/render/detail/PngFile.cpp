/*
 * Encodes a surface as PNG into memory through a custom SDL_RWops, whose callbacks all work on one
 * Sink, then passes the bytes to RegularFile::writeAtomic. The target is not touched until
 * encoding has succeeded and produced bytes.
 */
#include "engine/render/detail/PngFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string_view>

#include "engine/io/RegularFile.h"

namespace kestrune::engine {
namespace {

struct Sink {
    std::string bytes;
    Sint64 at = 0;
};

Sink& sinkOf(SDL_RWops* rw) { return *static_cast<Sink*>(rw->hidden.unknown.data1); }

Sint64 sinkSize(SDL_RWops* rw) { return static_cast<Sint64>(sinkOf(rw).bytes.size()); }

// The position may go past the end, but not below 0. With 10 bytes held, RW_SEEK_END and -4 give
// 6.
Sint64 sinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    Sink& s = sinkOf(rw);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s.at : static_cast<Sint64>(s.bytes.size());
    const Sint64 to = base + offset;
    if (to < 0) return -1;
    s.at = to;
    return to;
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t sinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    Sink& s = sinkOf(rw);
    const size_t n = size * count;
    const auto at = static_cast<size_t>(s.at);
    // Grows only when the write runs past the end, so going back overwrites in place. Writing 4
    // bytes at 8 into 10 bytes leaves 12.
    if (s.bytes.size() < at + n) s.bytes.resize(at + n);
    s.bytes.replace(at, n, static_cast<const char*>(data), n);
    s.at += static_cast<Sint64>(n);
    return count;
}

// Frees only the SDL_RWops: the Sink is a local of PngFile::write, which still reads its bytes
// after the close.
int sinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

} // namespace

bool PngFile::write(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    Sink sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = std::string("cannot make a picture: ") + SDL_GetError();
        return false;
    }
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    // The final 1 has SDL_image close rw, through sinkClose, so rw must not be used or freed after
    // this call.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = "cannot write " + RegularFile::escaped(file.string()) + ": " + IMG_GetError();
        return false;
    }
    if (sink.bytes.empty()) {
        error = "cannot write " + RegularFile::escaped(file.string()) + ": the picture came out empty";
        return false;
    }
    return RegularFile::writeAtomic(file, sink.bytes, error);
}

} // namespace kestrune::engine
