#pragma once
// The renderer's small pool of drawing threads. The calling thread is always worker 0;
// the others wait between frames.
#include <functional>

namespace eng {
namespace render {

// The most workers a renderer may use.
constexpr int kMaxWorkers = 16;

// How many workers draw a frame (1 to kMaxWorkers).
int workerCount();
// Takes effect from the next frame; the pool grows or shrinks to match.
void setWorkerCount(int n);

// Runs `job(task, worker)` for every task 0 .. tasks-1, spread over at most `workers`
// workers (each runs one task at a time; `worker` says which one, 0 .. workers-1), and
// returns when all are done. Not to be called from inside a job.
void runTasks(int tasks, int workers, const std::function<void(int task, int worker)>& job);

} // namespace render
} // namespace eng
