/*
 * Spreads numbered tasks over one shared pool of threads, with the caller working as worker 0. A
 * round is published under m_lock by raising m_round; the woken workers and the caller then take
 * task numbers from an atomic counter, and the caller returns once m_pending is zero. m_runLock is
 * held for a whole round or resize, so a job that started another round would wait on itself.
 */
#include "RenderWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {
namespace render {
namespace {

// Threads 1 .. n-1 of the pool; each wakes for a new round, takes tasks from the shared
// counter until none is left, and reports that it is done.
class Pool {
public:
    ~Pool() { resize(1); }

    int size() const { return int(m_threads.size()) + 1; }

    void resize(int n) {
        std::lock_guard<std::mutex> run(m_runLock);
        if (n == size()) return;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
            // Sleeping threads wait for a new round number, so the stop has to count as a round
            // too.
            ++m_round;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
        m_threads.clear();
        m_stop = false;
        // Captured here, not read by the new thread: a round begun before that thread runs must
        // still look new to it, or run would wait for it forever.
        const unsigned long now = m_round;
        for (int i = 1; i < n; ++i)
            m_threads.emplace_back([this, i, now] { loop(i, now); });
    }

    void run(int tasks, int workers, const std::function<void(int, int)>& job) {
        std::lock_guard<std::mutex> run(m_runLock);
        // With 3 tasks, 8 workers and a pool of 8, this gives 3: threads 1 and 2 join the caller
        // and the rest go back to waiting.
        workers = std::clamp(std::min(workers, tasks), 1, size());
        if (workers == 1) {
            for (int t = 0; t < tasks; ++t)
                job(t, 0);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_job = &job;
            m_tasks = tasks;
            m_next.store(0);
            m_joined = workers;
            m_pending = workers - 1;
            ++m_round;
        }
        m_wake.notify_all();
        take(0);
        std::unique_lock<std::mutex> lock(m_lock);
        // take reads m_job and m_tasks without the lock, so both must stay unchanged until the
        // last joined worker has reported.
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_job = nullptr;
    }

private:
    void take(int worker) {
        for (int t = m_next.fetch_add(1); t < m_tasks; t = m_next.fetch_add(1))
            (*m_job)(t, worker);
    }

    void loop(int worker, unsigned long seen) {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [&] { return m_round != seen; });
            seen = m_round;
            if (m_stop) return;
            // Only the workers a round asks for join it.
            if (worker >= m_joined) continue;
            lock.unlock();
            take(worker);
            lock.lock();
            if (--m_pending == 0) m_done.notify_one();
        }
    }

    std::mutex m_runLock; // one round at a time
    std::mutex m_lock;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int, int)>* m_job = nullptr;
    std::atomic<int> m_next{0};
    int m_tasks = 0, m_joined = 0, m_pending = 0;
    unsigned long m_round = 0;
    bool m_stop = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

std::atomic<int> g_workers{1};

} // namespace

int workerCount() { return g_workers.load(); }

void setWorkerCount(int n) { g_workers.store(std::clamp(n, 1, kMaxWorkers)); }

void runTasks(int tasks, int workers, const std::function<void(int, int)>& job) {
    if (tasks <= 0) return;
    workers = std::clamp(workers, 1, kMaxWorkers);
    // A request for one worker leaves existing threads waiting; a different larger count stops
    // them all and starts a new set.
    if (workers > 1 && pool().size() != workers) pool().resize(workers);
    pool().run(tasks, workers, job);
}

} // namespace render
} // namespace eng
