#pragma once

#include <chrono>
#include <memory>
#include <string>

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
    // connected to again as soon as its socket appears, and else at most
    // every few seconds.
    bool takePlayed();

    // Becomes readable when something appears beside the server's socket:
    // then lookAgain(). -1 when the socket's folder cannot be watched.
    int appearanceFd() const { return m_watchFd; }
    // Connects again at once if the server was lost and its socket is back.
    void lookAgain();

private:
    struct Connection;

    void connect();
    bool socketAppeared();

    std::unique_ptr<Connection> m_connection;
    std::chrono::steady_clock::time_point m_triedAt; // the last connection attempt
    int m_watchFd = -1;
    std::string m_socketName; // in the folder watched
    // The socket appeared: a server still setting up may refuse the first
    // attempt, so the next reading tries once more.
    bool m_appeared = false;
};

} // namespace triggers
