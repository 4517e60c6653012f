#pragma once
/// Splitting an analysis over worker threads. The analyses (sweeps over object distances, lens
/// states, ray fans) call pure functions on values, so their work items share nothing; the
/// program's windows and drags stay on the user-interface thread that waits here.
#include <cstddef>
#include <functional>

namespace ocul {

/// The number of workers an analysis uses by default: the hardware's threads, at least 1.
unsigned analysisThreads();

/// Calls work(begin, end) over consecutive chunks of at least minimumChunk items covering
/// [0, count), on up to `threads` threads (the calling thread among them), and returns when
/// every chunk is done. With threads <= 1, a small count, or the workers busy with another
/// thread's analysis, everything runs on the calling thread.
void parallelFor(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                 unsigned threads = analysisThreads(), std::size_t minimumChunk = 16);

}  // namespace ocul
