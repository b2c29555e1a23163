#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// A few threads that share out a job in parts. The caller takes part too, and waits for all of them.
class WorkPool {
public:
    /// With `workers` threads beside the caller's; with none, every job runs on the caller's alone.
    explicit WorkPool(int workers);
    ~WorkPool();
    WorkPool(const WorkPool&) = delete;
    WorkPool& operator=(const WorkPool&) = delete;

    /// Workers for as many threads as the processors that this program may run on, the caller's included, and for at
    /// most `most` threads: one less than the smaller of the two.
    static int WorkersFor(int most);

    /// Calls `job(part)` once for each part from 0 up to but not including `parts`, in no set order, and returns when
    /// all have ended.
    /// When a part throws, the others still run and the first exception is thrown here. Called from inside a job of
    /// this pool, or from another thread while it runs one, it runs the parts on the caller's thread alone.
    void Run(int parts, const std::function<void(int)>& job);

    /// The threads that work on a job, the caller's included.
    int Threads() const { return static_cast<int>(_threads.size()) + 1; }

private:
    void Serve();
    void Work();

    std::vector<std::thread> _threads;
    std::mutex _runs;
    std::mutex _mutex;
    std::condition_variable _started;
    std::condition_variable _ended;
    const std::function<void(int)>* _job = nullptr;
    int _parts = 0;
    int _next = 0;
    /// The parts that have not yet ended. A worker that wakes late finds none left to take, so the job does not wait
    /// for a thread that was not given a processor in time.
    int _unfinished = 0;
    unsigned _round = 0;
    bool _stopping = false;
    std::exception_ptr _failure;
};

}  // namespace engine
