#pragma once

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace platform::bus {
class Connection;
}

// Who holds a name of our countdowns on the session bus, and whether it
// really is one of this user's: the bus says the owner's user and pid, the
// pid must be the one in the name, and the owner must run this very program,
// which a program of the same user that is no countdown cannot fake.
struct CountdownOwner
{
    std::string connection; // its unique name, to ask the owner checked and no other
    uint32_t pid = 0;       // as the bus knows it; 0 when it did not say
    bool ours = false;
};

// This program's own file, opened and looked at once for all the processes
// compared with it.
class ThisProgram
{
public:
    ThisProgram();
    ~ThisProgram();
    ThisProgram(const ThisProgram &) = delete;
    ThisProgram &operator=(const ThisProgram &) = delete;

    // Whether that process runs this program's own file, or a copy of it byte for byte.
    bool runsIn(uint32_t pid) const;

private:
    int m_fd;
    struct stat m_stat
    {
    };
    bool m_known = false;
};

CountdownOwner ownerOf(platform::bus::Connection &bus, const std::string &name,
                       const ThisProgram &self);
