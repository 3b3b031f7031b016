#pragma once

#include <chrono>
#include <memory>

namespace triggers {

// Whether the sound server plays anything: its streams (sink inputs) that
// are not corked. It tells the client of every change, so nothing is asked
// on each reading, and nothing here ever waits on the server.
class SoundStreams
{
public:
    SoundStreams();
    ~SoundStreams();
    SoundStreams(const SoundStreams &) = delete;
    SoundStreams &operator=(const SoundStreams &) = delete;

    // Whether a stream played since the call before, or plays now. Without a
    // sound server, or until it has answered, false. A lost server is
    // connected to again, at most every few seconds.
    bool takePlayed();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
    std::chrono::steady_clock::time_point m_triedAt; // the last connection attempt
};

} // namespace triggers
