// Runs a command woken promptly, as the program asks for itself: the
// benchmark's X server runs so, as a desktop's display server is run ahead of
// its clients, so that what the watcher sees of a tick is the program's doing.
// Usage: prompt <command> [args...]
#include "platform/core/PromptWake.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: prompt <command> [args...]\n");
        return 2;
    }
    if (!platform::askToWake(platform::Wake::Promptly))
        std::fprintf(stderr, "prompt: the kernel would not wake %s promptly\n", argv[1]);
    execvp(argv[1], argv + 1);
    std::perror("prompt: exec");
    return 127;
}
