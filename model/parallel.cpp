// Chunks of an analysis on a pool of worker threads, started at the first analysis that
// needs them and kept for the next (starting threads for every sweep would cost as much as
// the sweep itself).
#include "model/parallel.h"

#include <algorithm>
#include <condition_variable>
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
    bool run(std::size_t parts, const std::function<void(std::size_t)>& job) {
        std::unique_lock runLock(runMutex_, std::try_to_lock);
        if (!runLock.owns_lock()) return false;
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            parts_ = parts;
            next_ = 0;
            finished_ = 0;
            ++generation_;
        }
        wake_.notify_all();
        work();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return finished_ == parts_; });
        job_ = nullptr;
        return true;
    }

private:
    void serve() {
        std::uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
            }
            work();
        }
    }

    /// Takes parts until none is left.
    void work() {
        for (;;) {
            std::size_t part;
            const std::function<void(std::size_t)>* job;
            {
                std::lock_guard lock(mutex_);
                if (job_ == nullptr || next_ >= parts_) return;
                part = next_++;
                job = job_;
            }
            (*job)(part);
            bool last;
            {
                std::lock_guard lock(mutex_);
                last = ++finished_ == parts_;
            }
            if (last) done_.notify_all();
        }
    }

    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t parts_ = 0, next_ = 0, finished_ = 0;
    std::uint64_t generation_ = 0;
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
