#pragma once

#include <QEventLoop>

#include <thread>

namespace platform {

// Runs work on a thread of its own while this thread goes on handling its
// events, so the window repaints and answers input during a slow call.
// Returns the work's result once it is done.
template <class Work>
auto callInBackground(Work work) -> decltype(work())
{
    QEventLoop loop;
    decltype(work()) result{};
    std::thread worker([&] {
        result = work();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    return result;
}

} // namespace platform
