#include "app/CountdownOwner.h"

#include "platform/core/BusConnection.h"
#include "platform/core/BusWait.h"
#include "ui/CountdownBus.h"

#include <systemd/sd-bus.h>

#include <array>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What only the bus says of a connection; nothing when it does not say it.
bool askDriver(platform::bus::Connection &bus, const char *member, const std::string &name,
               const char *type, void *value)
{
    using namespace platform::bus;
    return bus.call({Driver, DriverPath, Driver, member}, "s", name.c_str()).accepted() &&
           platform::isFrom(bus.reply(), Driver) &&
           sd_bus_message_read(bus.reply(), type, value) > 0;
}

class File
{
public:
    explicit File(const char *path) : m_fd(open(path, O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Reads from offset until count bytes or the end.
ssize_t readFully(int fd, char *into, size_t count, off_t offset)
{
    size_t got = 0;
    while (got < count) {
        const ssize_t r = pread(fd, into + got, count - got, offset + off_t(got));
        if (r < 0)
            return -1;
        if (r == 0)
            break;
        got += size_t(r);
    }
    return ssize_t(got);
}

// From the start of each, whatever was read of them before.
bool sameContent(int a, int b)
{
    std::array<char, 65536> fromA, fromB;
    for (off_t offset = 0;;) {
        const ssize_t gotA = readFully(a, fromA.data(), fromA.size(), offset);
        const ssize_t gotB = readFully(b, fromB.data(), fromB.size(), offset);
        if (gotA < 0 || gotA != gotB || std::memcmp(fromA.data(), fromB.data(), size_t(gotA)))
            return false;
        if (gotA == 0)
            return true;
        offset += off_t(gotA);
    }
}

} // namespace

ThisProgram::ThisProgram() : m_fd(open("/proc/self/exe", O_RDONLY | O_CLOEXEC))
{
    m_known = m_fd >= 0 && fstat(m_fd, &m_stat) == 0;
}

ThisProgram::~ThisProgram()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool ThisProgram::runsIn(uint32_t pid) const
{
    // The file the process runs, even one deleted since it started.
    const File theirs(("/proc/" + std::to_string(pid) + "/exe").c_str());
    struct stat theirStat
    {
    };
    if (!m_known || theirs.fd() < 0 || fstat(theirs.fd(), &theirStat) ||
        !S_ISREG(theirStat.st_mode))
        return false;
    if (theirStat.st_dev == m_stat.st_dev && theirStat.st_ino == m_stat.st_ino)
        return true;
    return theirStat.st_size == m_stat.st_size && sameContent(theirs.fd(), m_fd);
}

CountdownOwner ownerOf(platform::bus::Connection &bus, const std::string &name,
                       const ThisProgram &self)
{
    CountdownOwner owner;
    const char *unique = nullptr;
    if (!askDriver(bus, "GetNameOwner", name, "s", &unique))
        return owner;
    // The unique name is never another's, so what is asked of it next stays
    // true of the owner however the name moves meanwhile.
    owner.connection = unique;
    uint32_t uid = 0, pid = 0;
    if (!askDriver(bus, "GetConnectionUnixProcessID", owner.connection, "u", &pid))
        return owner;
    owner.pid = pid;
    owner.ours = askDriver(bus, "GetConnectionUnixUser", owner.connection, "u", &uid) &&
                 uid == getuid() && pid == countdownbus::pidIn(name) && self.runsIn(pid);
    return owner;
}
