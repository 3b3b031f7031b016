#include "platform/core/Library.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

namespace {

// The folder of the running program, with a trailing slash; empty if unknown.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length == ssize_t(sizeof path))
        return {};
    const std::string program(path, size_t(length));
    return program.substr(0, program.rfind('/') + 1);
}

bool readAt(int fd, off_t offset, void *buffer, size_t size)
{
    return pread(fd, buffer, size, offset) == ssize_t(size);
}

// Whether every part of the file the loader maps lies within it. The loader
// does not check: touching a part past the end of a cut-off file kills the
// process with SIGBUS.
bool loadedPartsWithin(int fd)
{
    struct stat status;
    ElfW(Ehdr) header;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !readAt(fd, 0, &header, sizeof header))
        return false;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return false;
    const auto size = uint64_t(status.st_size);
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    const uint64_t tableSize = segments.size() * sizeof(ElfW(Phdr));
    if (header.e_phoff > size || tableSize > size - header.e_phoff ||
        !readAt(fd, off_t(header.e_phoff), segments.data(), tableSize))
        return false;
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type == PT_LOAD &&
            (segment.p_offset > size || segment.p_filesz > size - segment.p_offset))
            return false;
    }
    return true;
}

bool isCompleteLibrary(const std::string &path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool complete = loadedPartsWithin(fd);
    close(fd);
    return complete;
}

// The folders the loader's normal search would try, in its order, keeping only
// the absolute ones: an empty or relative part of LD_LIBRARY_PATH or of the
// program's RUNPATH means the current folder.
std::vector<std::string> absoluteSearchFolders()
{
    void *program = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0)
        return {};
    std::vector<char> buffer(size.dls_size);
    auto *info = reinterpret_cast<Dl_serinfo *>(buffer.data());
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i) {
        const char *folder = info->dls_serpath[i].dls_name;
        if (folder[0] == '/')
            folders.emplace_back(folder);
    }
    return folders;
}

// The first file found is the one, or there is none.
LibraryHandle loadFirstFound(const std::vector<std::string> &candidates)
{
    for (const std::string &candidate : candidates) {
        if (access(candidate.c_str(), F_OK) == 0)
            return isCompleteLibrary(candidate) ? dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)
                                                : nullptr;
    }
    return nullptr;
}

} // namespace

LibraryHandle loadLibrary(const char *fileName)
{
    // The program's own folders come first, then the loader's search, every
    // folder by full path: the loader puts LD_LIBRARY_PATH before the
    // program's folders and would take the current folder for an empty part.
    std::vector<std::string> candidates;
    if (const std::string folder = programFolder(); !folder.empty()) {
        candidates.push_back(folder + fileName);
        candidates.push_back(folder + NOCTAVO_MODULE_DIR_FROM_PROGRAM + "/" + fileName);
    }
    for (const std::string &folder : absoluteSearchFolders())
        candidates.push_back(folder + "/" + fileName);
    return loadFirstFound(candidates);
}

EntryPoint findEntryPoint(LibraryHandle library, const char *name)
{
    return reinterpret_cast<EntryPoint>(findSymbol(library, name));
}

void *findSymbol(LibraryHandle library, const char *name)
{
    return library ? dlsym(library, name) : nullptr;
}

} // namespace platform
