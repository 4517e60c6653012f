// Chunks of an analysis on a pool of worker threads, started at the first analysis that
// needs them and kept for the next (starting threads for every sweep would cost as much as
// the sweep itself).
#include "model/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ocul {

namespace {

class WorkerPool {
public:
    explicit WorkerPool(unsigned workers) {
        for (unsigned k = 0; k < workers; ++k) threads_.emplace_back([this] { serve(); });
    }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Runs job(0) … job(parts - 1) on the workers and the calling thread. One run at a time:
    /// returns false at once, having run nothing, while another thread's run is under way.
    /// Only as many workers are woken as there are parts beyond the caller's first (a sweep
    /// of three parts wakes two, not the whole pool); the others sleep on. The caller waits
    /// for the parts alone, never for a worker woken too late to find one.
    bool run(std::size_t parts, const std::function<void(std::size_t)>& job) {
        std::unique_lock runLock(runMutex_, std::try_to_lock);
        if (!runLock.owns_lock()) return false;
        const std::size_t helpers = std::min(parts - 1, threads_.size());
        std::uint32_t generation;
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            parts_ = parts;
            generation = ++generation_;
            next_.store(std::uint64_t(generation) << 32, std::memory_order_relaxed);
            finished_.store(0, std::memory_order_relaxed);
            wanted_ = helpers;
        }
        // A call for the whole pool wakes it at once (one futex call); a smaller one wakes
        // its helpers one by one.
        if (helpers == threads_.size())
            wake_.notify_all();
        else
            for (std::size_t k = 0; k < helpers; ++k) wake_.notify_one();
        work(&job, parts, generation);
        for (auto done = finished_.load(std::memory_order_acquire); done != parts;
             done = finished_.load(std::memory_order_acquire))
            finished_.wait(done, std::memory_order_acquire);
        std::lock_guard lock(mutex_);
        wanted_ = 0;  // a worker not yet woken stays asleep
        return true;
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || wanted_ > 0; });
            if (stop_) return;
            --wanted_;
            const auto* job = job_;
            const std::size_t parts = parts_;
            const std::uint32_t generation = generation_;
            lock.unlock();
            work(job, parts, generation);
            lock.lock();
        }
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
    std::size_t wanted_ = 0;                  ///< workers still to join the run under way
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
    if (parts > 1 && pool().run(parts, part)) return;
    work(0, count);  // one part, or the pool is serving another thread's analysis
}

}  // namespace ocul
