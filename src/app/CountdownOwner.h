#pragma once

#include <cstdint>
#include <string>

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

CountdownOwner ownerOf(platform::bus::Connection &bus, const std::string &name);

// Whether that process runs this program's own file, or a copy of it byte for byte.
bool runsThisProgram(uint32_t pid);
