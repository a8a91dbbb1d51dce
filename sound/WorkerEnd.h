// How the window's sound and MIDI input end their workers: a worker shares what it uses with its
// owner, so that one stuck in a server that does not answer can be left to finish on its own, and
// closing the window never waits on the server for longer than ExitWait.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Guarded by the mutex that the owner and its worker share.
class WorkerEnd {
public:
    // The longest that closing the window waits for a worker stuck in a server.
    static constexpr auto ExitWait = std::chrono::milliseconds(500);

    // The worker's last step, taken without the mutex held.
    void Finished(std::mutex& mutex)
    {
        const std::lock_guard lock(mutex);
        finished_ = true;
        changed_.notify_all();
    }

    // The owner's, once it has told the worker to end, with lock held: joins the worker once it has
    // finished, within ExitWait, or leaves it to finish on its own.
    void JoinOrLeave(std::thread& worker, std::unique_lock<std::mutex>& lock)
    {
        const bool ended = changed_.wait_for(lock, ExitWait, [this] { return finished_; });
        lock.unlock();
        if (ended)
            worker.join();
        else
            worker.detach();
    }

private:
    std::condition_variable changed_;
    bool finished_ = false;
};
