#pragma once

#include <QEventLoop>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

// Runs work on a thread of its own while this thread goes on handling its
// events, so the window repaints and answers input during a slow call.
// run() returns the work's result once it is done, or nothing once
// abandon() was called meanwhile: a call that may never return must not
// hold up the end of the program. Abandoned work finishes (or not) on its
// own, and its result is dropped. One run at a time.
template <class Result> class BackgroundCall
{
public:
    bool running() const { return m_shared != nullptr; }

    template <class Work> std::optional<Result> run(Work work)
    {
        start(std::move(work));
        return wait();
    }

    // run() in two steps, for what this thread does while the work begins.
    template <class Work> void start(Work work)
    {
        auto shared = std::make_shared<Shared>();
        m_shared = shared;
        std::thread([shared, work = std::move(work)]() mutable {
            Result result = work();
            const std::lock_guard lock(shared->mutex);
            shared->result = std::move(result);
            if (shared->loop)
                QMetaObject::invokeMethod(shared->loop, &QEventLoop::quit, Qt::QueuedConnection);
        }).detach();
    }

    std::optional<Result> wait()
    {
        const std::shared_ptr<Shared> shared = m_shared;
        QEventLoop loop;
        bool waiting = false;
        {
            const std::lock_guard lock(shared->mutex);
            if (!shared->result && !shared->abandoned) {
                shared->loop = &loop;
                waiting = true;
            }
        }
        if (waiting)
            loop.exec();
        m_shared.reset();
        const std::lock_guard lock(shared->mutex);
        shared->loop = nullptr;
        if (shared->abandoned)
            return std::nullopt;
        return std::move(shared->result);
    }

    void abandon()
    {
        if (!m_shared)
            return;
        const std::lock_guard lock(m_shared->mutex);
        m_shared->abandoned = true;
        if (m_shared->loop)
            m_shared->loop->quit();
    }

private:
    // Outlives run() when the work is abandoned.
    struct Shared
    {
        std::mutex mutex;
        QEventLoop *loop = nullptr;
        bool abandoned = false;
        std::optional<Result> result;
    };
    std::shared_ptr<Shared> m_shared;
};

// The same for a call that is always waited out; returns its result.
template <class Work> auto callInBackground(Work work) -> decltype(work())
{
    BackgroundCall<decltype(work())> call;
    return *call.run(std::move(work));
}

} // namespace platform
