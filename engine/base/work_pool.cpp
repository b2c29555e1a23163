/*
 * Shares a job's parts between worker threads and the caller. `Run` publishes the job under
 * `_mutex` and raises `_round`, which wakes the workers in `Serve`; they and the caller then take
 * part numbers in `Work` until none is left. The last part to end signals `_ended`. `_runs` is
 * held for a whole run, so the job fields describe one job at a time.
 */
#include "engine/base/work_pool.h"

#include <algorithm>
#include <utility>

#include <sched.h>

namespace engine {
namespace {

/// The pool whose job this thread is working on, if any.
thread_local const WorkPool* tWorkingFor = nullptr;

/// As a pool runs a job, every part even when one throws, but on the caller's thread alone.
void RunInline(int parts, const std::function<void(int)>& job) {
    std::exception_ptr failure;
    for (int part = 0; part < parts; ++part) {
        try {
            job(part);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

WorkPool::WorkPool(int workers) {
    for (int worker = 0; worker < workers; ++worker) _threads.emplace_back([this] { Serve(); });
}

WorkPool::~WorkPool() {
    {
        // Set under the lock, so that a worker cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _started.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

int WorkPool::WorkersFor(int most) {
    cpu_set_t processors;
    const int count = sched_getaffinity(0, sizeof(processors), &processors) == 0
                          ? CPU_COUNT(&processors)
                          : static_cast<int>(std::thread::hardware_concurrency());
    // With 8 processors and `most` 4 this gives 3 workers. The inner `max` keeps the bounds of
    // `clamp` in order when `most` is below 1.
    return std::clamp(count, 1, std::max(most, 1)) - 1;
}

void WorkPool::Run(int parts, const std::function<void(int)>& job) {
    if (parts <= 0) return;
    std::unique_lock run(_runs, std::defer_lock);
    // The test of `tWorkingFor` must come before `try_lock`: a thread may not try to lock a
    // `std::mutex` that it already owns, and the caller owns `_runs` while it works on parts.
    if (_threads.empty() || tWorkingFor == this || !run.try_lock()) return RunInline(parts, job);
    std::unique_lock lock(_mutex);
    _job = &job;
    _parts = parts;
    _next = 0;
    _unfinished = parts;
    _failure = nullptr;
    ++_round;
    lock.unlock();
    _started.notify_all();
    Work();
    lock.lock();
    _ended.wait(lock, [this] { return _unfinished == 0; });
    _job = nullptr;
    // `_next` keeps its old value, so a worker that wakes only now sees no part left and does not
    // touch the null `_job`.
    _parts = 0;
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void WorkPool::Serve() {
    unsigned seen = 0;
    std::unique_lock lock(_mutex);
    while (true) {
        // Comparing rounds, not waiting for a bare signal, lets a worker that was busy or not yet
        // started notice a job announced meanwhile.
        _started.wait(lock, [&] { return _stopping || _round != seen; });
        if (_stopping) return;
        seen = _round;
        lock.unlock();
        Work();
        lock.lock();
    }
}

void WorkPool::Work() {
    // Put back at the end, because a job of one pool may run a job of another.
    const WorkPool* const outer = std::exchange(tWorkingFor, this);
    std::unique_lock lock(_mutex);
    while (_next < _parts) {
        const int part = _next++;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*_job)(part);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !_failure) _failure = failure;
        if (--_unfinished == 0) _ended.notify_one();
    }
    tWorkingFor = outer;
}

}  // namespace engine
