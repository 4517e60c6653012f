// The tone: a worker thread writes short blocks of a sine to ALSA's default device, its
// pitch and loudness read from atomics that the user-interface thread sets. The library is
// opened with dlopen, so the program neither links nor needs it until a tone is played; an
// absent library or device leaves the sound silent, and ALSA's own messages are turned off.
#include "platform/sound.h"
#include "platform/testing.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

namespace CP {

namespace {

constexpr unsigned kRate = 44100;
constexpr int kBlock = 441;  ///< 10 ms a block: the pitch follows a drag closely

/// The few ALSA calls used, by their C declarations.
struct Alsa {
    using Pcm = void;
    int (*open)(Pcm**, const char*, int, int) = nullptr;
    int (*setParams)(Pcm*, int, int, unsigned, unsigned, int, unsigned) = nullptr;
    long (*writei)(Pcm*, const void*, unsigned long) = nullptr;
    int (*recover)(Pcm*, int, int) = nullptr;
    int (*drain)(Pcm*) = nullptr;
    int (*close)(Pcm*) = nullptr;
    int (*setErrorHandler)(void (*)(const char*, int, const char*, int, const char*, ...)) = nullptr;

    bool load() {
        void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) return false;
        open = reinterpret_cast<decltype(open)>(dlsym(lib, "snd_pcm_open"));
        setParams = reinterpret_cast<decltype(setParams)>(dlsym(lib, "snd_pcm_set_params"));
        writei = reinterpret_cast<decltype(writei)>(dlsym(lib, "snd_pcm_writei"));
        recover = reinterpret_cast<decltype(recover)>(dlsym(lib, "snd_pcm_recover"));
        drain = reinterpret_cast<decltype(drain)>(dlsym(lib, "snd_pcm_drain"));
        close = reinterpret_cast<decltype(close)>(dlsym(lib, "snd_pcm_close"));
        setErrorHandler = reinterpret_cast<decltype(setErrorHandler)>(dlsym(lib, "snd_lib_error_set_handler"));
        return open && setParams && writei && recover && drain && close && setErrorHandler;
    }
};

// ALSA's constants: playback, signed 16-bit little-endian samples, interleaved access.
constexpr int kPlayback = 0, kS16Le = 2, kInterleaved = 3;

void quiet(const char*, int, const char*, int, const char*, ...) {}

class Tone {
public:
    ~Tone() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void play(double hz) {
        pitch_.store(hz);
        ++played_;
        std::lock_guard<std::mutex> lock(mutex_);
        playing_ = true;
        if (!started_) {
            started_ = true;
            worker_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    void stop() {
        std::lock_guard<std::mutex> lock(mutex_);
        playing_ = false;
    }

    bool works() const { return works_.load(); }
    int played() const { return played_; }
    double pitch() const { return pitch_.load(); }
    bool playing() {
        std::lock_guard<std::mutex> lock(mutex_);
        return playing_;
    }

private:
    void run() {
        Alsa alsa;
        Alsa::Pcm* pcm = nullptr;
        if (!alsa.load()) return;
        alsa.setErrorHandler(quiet);
        if (alsa.open(&pcm, "default", kPlayback, 0) < 0) return;
        if (alsa.setParams(pcm, kS16Le, kInterleaved, 1, kRate, 1, 100000) < 0) {
            alsa.close(pcm);
            return;
        }
        works_.store(true);
        std::vector<std::int16_t> block(kBlock);
        double phase = 0.0, loudness = 0.0;
        for (;;) {
            bool playing = false;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // Silent and faded out: wait for the next tone.
                wake_.wait(lock, [&] { return quit_ || playing_ || loudness > 0.0; });
                if (quit_) break;
                playing = playing_;
            }
            const double step = 2.0 * std::numbers::pi * pitch_.load() / kRate;
            for (std::int16_t& sample : block) {
                // A few milliseconds' fade in and out: no click at the start or the end.
                loudness = std::clamp(loudness + (playing ? 1.0 : -1.0) / 200.0, 0.0, 1.0);
                sample = std::int16_t(std::lround(6000.0 * loudness * std::sin(phase)));
                phase = std::fmod(phase + step, 2.0 * std::numbers::pi);
            }
            long written = alsa.writei(pcm, block.data(), block.size());
            if (written < 0) written = alsa.recover(pcm, int(written), 1);
            if (written < 0) break;
        }
        alsa.drain(pcm);
        alsa.close(pcm);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread worker_;
    bool started_ = false, playing_ = false, quit_ = false;
    int played_ = 0;  ///< tones asked for (user-interface thread only)
    std::atomic<double> pitch_{440.0};
    std::atomic<bool> works_{false};
};

Tone& tone() {
    static Tone kept;
    return kept;
}

}  // namespace

void playTone(double hz) { tone().play(hz); }
void stopTone() { tone().stop(); }
bool soundWorks() { return tone().works(); }

}  // namespace CP

int CP::testing::tonesPlayed() { return tone().played(); }
double CP::testing::tonePitch() { return tone().pitch(); }
bool CP::testing::tonePlaying() { return tone().playing(); }
