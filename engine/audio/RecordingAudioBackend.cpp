/*
 * Stores audio calls in order up to a fixed limit and answers simple queries over them by scanning
 * the list.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <string>

#include "engine/core/Log.h"

namespace kestrune::engine {

void RecordingAudioBackend::call(const AudioCall& c) {
    if (calls_.size() >= kMaxCalls) {
        // A long headless run keeps its first calls; memory stays bounded.
        if (dropped_++ == 0)
            Log::warning("sound record: more than " + std::to_string(kMaxCalls) + " calls; later ones are not kept");
        return;
    }
    // The names are copied into strings, so an entry stays readable after the source or its object
    // is gone.
    calls_.push_back({c.kind, c.source, std::string(c.object), std::string(c.clip), c.time, c.realTime, c.volume,
                      c.pitch, c.value});
}

// An empty clip matches every clip here, whereas first and last compare the name exactly.
int RecordingAudioBackend::count(AudioCall::Kind kind, std::string_view clip) const {
    int n = 0;
    for (const auto& e : calls_)
        if (e.kind == kind && (clip.empty() || e.clip == clip)) ++n;
    return n;
}

// The pointer leads into calls_, so a later call that grows the list, or clear, can invalidate it.
const RecordingAudioBackend::Entry* RecordingAudioBackend::first(AudioCall::Kind kind, std::string_view clip) const {
    for (const auto& e : calls_)
        if (e.kind == kind && e.clip == clip) return &e;
    return nullptr;
}

const RecordingAudioBackend::Entry* RecordingAudioBackend::last(AudioCall::Kind kind, std::string_view clip) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->kind == kind && it->clip == clip) return &*it;
    return nullptr;
}

} // namespace kestrune::engine
