// Chunks of an analysis on a pool of worker threads, started at the first analysis that
// needs them and kept for the next (starting threads for every sweep would cost as much as
// the sweep itself).
#include "model/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ocul {

namespace {

/// How long a worker that finished its part watches for the next run before it sleeps, and
/// how long the caller watches its parts finish before it sleeps: the analyses of one drag
/// step follow each other within microseconds, and a thread that catches the next run
/// awake costs no futex call to wake it.
constexpr auto kWorkerWatch = std::chrono::microseconds(60);
constexpr auto kCallerWatch = std::chrono::microseconds(30);
/// Sleepers each woken thread wakes in turn.
constexpr std::size_t kFanOut = 2;

/// A pause of the processor in a watch loop (it yields the core's other hyper-thread).
inline void relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

/// Whether the calling thread is running a part of a pool's run: an analysis called from
/// within one runs on its own thread (the pool serves one run at a time).
thread_local bool insideRun = false;

class WorkerPool {
public:
    explicit WorkerPool(unsigned workers) {
        for (unsigned k = 0; k < workers; ++k) threads_.emplace_back([this] { serve(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            published_.store(~0u, std::memory_order_release);
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Runs job(0) … job(parts - 1) on the workers and the calling thread. One run at a time:
    /// returns false at once, having run nothing, while another thread's run is under way.
    /// Only as many workers join as there are parts beyond the caller's first (a sweep of
    /// three parts takes two, not the whole pool): the workers still watching for a run after
    /// the last take it without a wake, and only the rest are woken from their sleep. The
    /// caller waits for the parts alone, never for a worker woken too late to find one.
    bool run(std::size_t parts, const std::function<void(std::size_t)>& job) {
        std::unique_lock runLock(runMutex_, std::try_to_lock);
        if (!runLock.owns_lock()) return false;
        const std::size_t helpers = std::min(parts - 1, threads_.size());
        std::uint32_t generation;
        std::size_t first;
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            parts_ = parts;
            generation = ++generation_;
            next_.store(std::uint64_t(generation) << 32, std::memory_order_relaxed);
            finished_.store(0, std::memory_order_relaxed);
            wanted_ = helpers;
            published_.store(generation, std::memory_order_release);
            // A watching worker sees the run on its own (or, having just given up, finds it
            // here under the lock before it sleeps). The sleepers are woken as a tree: the
            // caller wakes kFanOut, each of them as many more, so that the caller's time
            // goes to its part, not to a dozen wake-ups.
            const std::size_t watching = std::size_t(watching_.load(std::memory_order_acquire));
            toWake_ = helpers - std::min(helpers, watching);
            first = std::min(kFanOut, toWake_);
            toWake_ -= first;
        }
        for (std::size_t k = 0; k < first; ++k) wake_.notify_one();
        insideRun = true;
        work(&job, parts, generation);
        insideRun = false;
        // The last parts are usually a few microseconds behind the caller's: watch them
        // before sleeping on the count.
        const auto until = std::chrono::steady_clock::now() + kCallerWatch;
        auto done = finished_.load(std::memory_order_acquire);
        for (int k = 0; done != parts; ++k, done = finished_.load(std::memory_order_acquire)) {
            if ((k & 63) != 63 || std::chrono::steady_clock::now() < until) {
                relax();
                continue;
            }
            finished_.wait(done, std::memory_order_acquire);
        }
        std::lock_guard lock(mutex_);
        wanted_ = 0;  // a worker not yet woken stays asleep
        toWake_ = 0;
        return true;
    }

private:
    void serve() {
        insideRun = true;
        std::uint32_t served = 0;  // the generation of the run this worker served last
        std::unique_lock lock(mutex_);
        const auto ready = [&] { return wanted_ > 0 && generation_ != served; };
        for (;;) {
            // Asleep unless the worker, back from watching, finds a run it has not served.
            while (!stop_ && !ready()) {
                wake_.wait(lock);
                // A wake this worker cannot use (it served the run already) goes on to another.
                if (!stop_ && !ready() && toWake_ > 0) {
                    --toWake_;
                    wake_.notify_one();
                }
            }
            if (stop_) return;
            --wanted_;
            const std::size_t more = std::min(kFanOut, toWake_);
            toWake_ -= more;
            const auto* job = job_;
            const std::size_t parts = parts_;
            served = generation_;
            lock.unlock();
            for (std::size_t k = 0; k < more; ++k) wake_.notify_one();
            work(job, parts, served);
            watch(served);
            lock.lock();
        }
    }

    /// Watches for a run after `generation` for kWorkerWatch, without the lock.
    void watch(std::uint32_t generation) {
        watching_.fetch_add(1, std::memory_order_acq_rel);
        const auto until = std::chrono::steady_clock::now() + kWorkerWatch;
        for (int k = 0; published_.load(std::memory_order_acquire) == generation; ++k) {
            relax();
            if ((k & 63) == 63 && std::chrono::steady_clock::now() >= until) break;
        }
        watching_.fetch_sub(1, std::memory_order_acq_rel);
    }

    /// Takes parts of the run `generation` until none is left. A part is claimed by one
    /// atomic step on the run's generation and next part together, so a worker that comes
    /// late, after its run ended, claims nothing of the next (and never calls its job).
    void work(const std::function<void(std::size_t)>* job, std::size_t parts, std::uint32_t generation) {
        std::uint64_t claim = next_.load(std::memory_order_relaxed);
        for (;;) {
            if (std::uint32_t(claim >> 32) != generation || (claim & 0xffffffffu) >= parts) return;
            if (!next_.compare_exchange_weak(claim, claim + 1, std::memory_order_relaxed)) continue;
            (*job)(std::size_t(claim & 0xffffffffu));
            if (finished_.fetch_add(1, std::memory_order_release) + 1 == parts) finished_.notify_one();
            claim = next_.load(std::memory_order_relaxed);
        }
    }

    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t parts_ = 0;
    std::uint32_t generation_ = 0;
    /// The run's generation (high half) and its next part (low half).
    std::atomic<std::uint64_t> next_{0};
    std::atomic<std::uint32_t> finished_{0};  ///< parts done in the run under way
    std::atomic<std::uint32_t> published_{0};  ///< the generation of the last run started
    std::atomic<int> watching_{0};             ///< workers watching for the next run
    std::size_t wanted_ = 0;                   ///< workers still to join the run under way
    std::size_t toWake_ = 0;                   ///< sleepers still to be woken for it
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

WorkerPool& pool() {
    static WorkerPool workers(analysisThreads() - 1);
    return workers;
}

}  // namespace

unsigned analysisThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

void parallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                 unsigned threads, std::size_t minimumChunk) {
    const std::size_t usable = std::max<std::size_t>(1, count / std::max<std::size_t>(1, minimumChunk));
    const std::size_t parts = std::min<std::size_t>(std::max(1u, threads), usable);
    if (count == 0) return;
    const std::size_t chunk = (count + parts - 1) / parts;
    const auto part = [&](std::size_t p) {
        const std::size_t begin = p * chunk;
        const std::size_t end = std::min(count, begin + chunk);
        if (begin < end) work(begin, end);
    };
    if (parts > 1 && !insideRun && pool().run(parts, part)) return;
    work(0, count);  // one part, a part of a run itself, or the pool serving another thread
}

}  // namespace ocul
