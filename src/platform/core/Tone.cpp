#include "platform/core/Tone.h"

#include "platform/core/Library.h"

#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int SampleRate = 48000;
// The server's queue holds the whole tone and 20 ms more: it starts playing
// only at the drain, with every sample there, so a player or server held up
// under load cannot break the tone in two with silence; and a queue not
// much longer than the tone keeps the drain soon after the tone's end.
constexpr uint32_t SpareBytes = SampleRate / 50 * sizeof(int16_t);
// What connecting and draining may add to the tone's own length before the
// caller stops waiting. A sound server that stalls costs the caller no more.
constexpr std::chrono::milliseconds Grace{250};

// The classic single beep: short, in the middle of the audible range.
constexpr int MessageBeepHz = 880;
constexpr int MessageBeepMs = 120;

std::vector<int16_t> sine(int frequencyHz, int durationMs)
{
    const size_t count = size_t(SampleRate) * size_t(durationMs) / 1000;
    std::vector<int16_t> samples(count);
    const double step = 2 * std::numbers::pi * frequencyHz / SampleRate;
    for (size_t i = 0; i < count; ++i)
        samples[i] = int16_t(std::lround(16383 * std::sin(step * double(i))));
    return samples;
}

// libpulse-simple is loaded at the first tone, not at start-up: it brings a
// dozen audio libraries that a countdown without beeps never needs.
struct PulseSimple
{
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_write) write = nullptr;
    decltype(&pa_simple_drain) drain = nullptr;
    decltype(&pa_simple_free) free = nullptr;
};

const PulseSimple &pulseSimple()
{
    static const PulseSimple api = [] {
        PulseSimple found;
        const LibraryHandle library = loadLibrary("libpulse-simple.so.0");
        const auto entry = [library]<class Function>(Function &function, const char *name) {
            function = reinterpret_cast<Function>(findSymbol(library, name));
            return function != nullptr;
        };
        if (!(entry(found.open, "pa_simple_new") && entry(found.write, "pa_simple_write") &&
              entry(found.drain, "pa_simple_drain") && entry(found.free, "pa_simple_free")))
            found.open = nullptr;
        return found;
    }();
    return api;
}

void play(const std::vector<int16_t> &samples)
{
    const PulseSimple &pulse = pulseSimple();
    if (!pulse.open)
        return; // no sound library: silence
    const pa_sample_spec format{PA_SAMPLE_S16LE, SampleRate, 1};
    pa_buffer_attr buffer{};
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(samples.size() * sizeof(int16_t)) + SpareBytes;
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    pa_simple *stream = pulse.open(nullptr, "noctavo2", PA_STREAM_PLAYBACK, nullptr, "beep",
                                   &format, nullptr, &buffer, nullptr);
    if (!stream)
        return; // no sound server: silence
    if (pulse.write(stream, samples.data(), samples.size() * sizeof(int16_t), nullptr) == 0)
        pulse.drain(stream, nullptr);
    pulse.free(stream);
}

struct Playback
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
};

// Set while a tone's worker runs. A worker held up by a stalled server keeps
// it set, and tones asked for meanwhile are skipped instead of piling up.
std::atomic_bool g_playing{false};

ToneHandler &currentHandler()
{
    static ToneHandler handler;
    return handler;
}

void playOnServer(int frequencyHz, int durationMs)
{
    if (frequencyHz <= 0 || durationMs <= 0)
        return;
    if (g_playing.exchange(true))
        return;
    // libpulse-simple has no timeout of its own (it waits up to 30 s for a
    // server that accepted the connection), so the tone plays on a worker
    // and the caller waits for it only as long as the tone should take.
    auto playback = std::make_shared<Playback>();
    try {
        std::thread([playback, samples = sine(frequencyHz, durationMs)] {
            play(samples);
            g_playing = false;
            std::lock_guard lock(playback->mutex);
            playback->done = true;
            playback->finished.notify_all();
        }).detach();
    } catch (const std::exception &) {
        g_playing = false; // no thread or no memory: no tone
        return;
    }
    std::unique_lock lock(playback->mutex);
    playback->finished.wait_for(lock, std::chrono::milliseconds(durationMs) + Grace,
                                [&] { return playback->done; });
}

void sound(Sound sound, int frequencyHz, int durationMs)
{
    if (const ToneHandler &handler = currentHandler())
        handler(sound, frequencyHz, durationMs);
    else
        playOnServer(frequencyHz, durationMs);
}

} // namespace

void playTone(int frequencyHz, int durationMs)
{
    sound(Sound::Tone, frequencyHz, durationMs);
}

void messageBeep()
{
    sound(Sound::MessageBeep, MessageBeepHz, MessageBeepMs);
}

ToneHandler setToneHandler(ToneHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

void prepareTones()
{
    try {
        std::thread([] { pulseSimple(); }).detach();
    } catch (const std::exception &) {
        // no thread: the first tone loads it
    }
}

} // namespace platform
