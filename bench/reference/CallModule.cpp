// The zero-to-request reference: the module's Suspend entry called straight
// away, with no window or countdown before it. Prints the realtime of the call.
// Refuses to run unless the system bus is pointed away from the machine's own.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>

int main(int argc, char *argv[])
{
    const char *bus = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!bus || !*bus || std::strstr(bus, "/run/dbus/")) {
        std::fprintf(stderr, "call_module: refusing: DBUS_SYSTEM_BUS_ADDRESS must name a private bus\n");
        return 2;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: call_module path/to/Shutdown.dll\n");
        return 2;
    }
    void *module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    auto *suspend = module ? reinterpret_cast<int (*)()>(dlsym(module, "Suspend")) : nullptr;
    if (!suspend) {
        std::fprintf(stderr, "call_module: %s\n", dlerror());
        return 1;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    suspend();
    std::printf("%ld.%09ld\n", long(now.tv_sec), now.tv_nsec);
    return 0;
}
