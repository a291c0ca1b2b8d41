/*
 * Mixes voices in software and feeds the result to SDL_mixer through its music hook. Two threads
 * meet here: render, on the main thread, matches the frame's voices to slots in voices_, while
 * mix, on the device thread, reads those slots and moves their cursors. mutex_ guards the slots. A
 * slot's cursor is set from the source only when its voice begins; after that the device thread
 * alone moves it, so playback does not jump with frame timing.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace kestrune::engine {
namespace {

constexpr size_t kMaxVoices = 512;
// Longer device requests are mixed in several blocks of at most this many frames, so the scratch
// buffer never has to grow.
constexpr int kScratchFrames = 4096;
// SDL_mixer has one device per process; a second world runs silent.
std::atomic<bool> deviceTaken{false};

void SDLCALL mixCallback(void* user, Uint8* stream, int length) {
    static_cast<SdlMixerAudioBackend*>(user)->mix(stream, length);
}

void silent(const std::string& why) { Log::message("sound: " + why + "; running silent"); }

} // namespace

SdlMixerAudioBackend::SdlMixerAudioBackend() {
    // Both buffers get their final size before the callback is hooked, so the device thread never
    // sees them reallocated.
    voices_.resize(kMaxVoices);
    scratch_.resize(static_cast<size_t>(kScratchFrames) * 2);
    // This exit leaves the flag set because it belongs to the other world; the later failure exits
    // clear it so that another backend can try.
    if (deviceTaken.exchange(true)) {
        silent("the sound device is already in use by another world");
        return;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
            silent(std::string("no audio device (") + SDL_GetError() + ")");
            deviceTaken = false;
            return;
        }
        // Remembered so that audio is shut down only by the instance that started it, not under
        // other code already using it.
        ownsSubsystem_ = true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "dummy" || name == "disk") {
        silent("no audio device (driver '" + name + "')");
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        deviceTaken = false;
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
        silent(std::string("cannot open the audio device (") + Mix_GetError() + ")");
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        deviceTaken = false;
        return;
    }
    Uint16 format = 0;
    int rate = 0, channels = 0;
    // The device may have been opened with another rate or channel count than requested, so the
    // real values are read back. The sample format must match, since mix writes 16-bit samples
    // directly.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1 || rate <= 0) {
        silent("the audio device has an unusable format");
        Mix_CloseAudio();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        deviceTaken = false;
        return;
    }
    rate_ = rate;
    channels_ = channels;
    open_ = true;
    // Hooked last: from here on mix can run at any moment, and it reads rate_ and channels_
    // without taking the lock.
    Mix_HookMusic(&mixCallback, this);
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr); // waits for a running callback: SDL_mixer locks the device
    Mix_CloseAudio();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

void SdlMixerAudioBackend::render(const std::vector<AudioVoice>& voices) {
    if (!open_) return;
    // Samples are made here, on the main thread, before the device thread can read them.
    for (const auto& v : voices)
        if (v.clip) v.clip->samples();
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& mine : voices_) mine.live = false;
    for (const auto& v : voices) {
        // Empty clips never get a slot, so mix does not have to wrap a cursor by a length of 0.
        if (!v.clip || v.clip->frameCount() == 0) continue;
        Voice* slot = nullptr;
        Voice* spare = nullptr;
        for (auto& mine : voices_) {
            // A restart or seek changes the serial, so it fails this match and takes a new slot,
            // while the old one is released below.
            if (mine.clip && mine.source == v.source && mine.channel == v.channel && mine.startSerial == v.startSerial) {
                slot = &mine;
                break;
            }
            if (!mine.clip && !spare) spare = &mine;
        }
        const bool fresh = !slot || slot->clip != v.clip;
        if (!slot) slot = spare;
        if (!slot) continue; // more voices than the device mixes: the rest stay silent
        slot->source = v.source;
        slot->channel = v.channel;
        if (fresh) {
            slot->clip = v.clip;
            // The pointer stays valid because the slot shares ownership of the clip.
            slot->samples = v.clip->samples().data();
            // Seconds become clip frames: 0.5 s at 22050 Hz is frame 11025.
            slot->cursor = v.position * v.clip->sampleRate();
            slot->startSerial = v.startSerial;
        }
        slot->gain = v.gain;
        slot->pitch = v.pitch;
        slot->loop = v.loop;
        slot->live = true;
    }
    for (auto& mine : voices_)
        if (!mine.live && mine.clip) {
            mine.clip.reset(); // freed here, never on the device thread
            mine.samples = nullptr;
        }
}

void SdlMixerAudioBackend::mix(uint8_t* stream, int length) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    const int outChannels = channels_;
    int frames = length / static_cast<int>(sizeof(int16_t)) / outChannels;
    // Starts from silence, which also covers any output channels past the first two, as those are
    // never written.
    std::memset(stream, 0, static_cast<size_t>(length));
    std::lock_guard<std::mutex> lock(mutex_);
    while (frames > 0) {
        const int block = std::min(frames, kScratchFrames);
        std::fill(scratch_.begin(), scratch_.begin() + block * 2, 0.0f);
        for (auto& v : voices_) {
            if (!v.clip || !v.live || !v.samples) continue;
            const int clipFrames = v.clip->frameCount();
            const int ch = v.clip->channels();
            // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps
            // by 0.5, so each clip frame is heard twice.
            const double step = static_cast<double>(v.pitch) * v.clip->sampleRate() / rate_;
            for (int f = 0; f < block; ++f) {
                if (v.cursor >= clipFrames) {
                    if (!v.loop || step <= 0) {
                        // The clip is not released here; render does that on the main thread.
                        v.live = false;
                        break;
                    }
                    v.cursor = std::fmod(v.cursor, static_cast<double>(clipFrames));
                }
                const int i = static_cast<int>(v.cursor);
                const float l = v.samples[static_cast<size_t>(i) * ch];
                const float r = ch > 1 ? v.samples[static_cast<size_t>(i) * ch + 1] : l;
                scratch_[static_cast<size_t>(f) * 2] += l * v.gain;
                scratch_[static_cast<size_t>(f) * 2 + 1] += r * v.gain;
                v.cursor += step;
            }
        }
        for (int f = 0; f < block; ++f) {
            // Voices add up in 16-bit units, so 30000 + 10000 gives 40000 and is held to 32767.
            // Converting an out-of-range float to int16_t would be undefined.
            const float l = std::clamp(scratch_[static_cast<size_t>(f) * 2], -32768.0f, 32767.0f);
            const float r = std::clamp(scratch_[static_cast<size_t>(f) * 2 + 1], -32768.0f, 32767.0f);
            if (outChannels == 1) {
                out[f] = static_cast<int16_t>((l + r) * 0.5f);
            } else {
                out[static_cast<size_t>(f) * outChannels] = static_cast<int16_t>(l);
                out[static_cast<size_t>(f) * outChannels + 1] = static_cast<int16_t>(r);
            }
        }
        out += static_cast<size_t>(block) * outChannels;
        frames -= block;
    }
}

} // namespace kestrune::engine
