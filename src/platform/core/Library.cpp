#include "platform/core/Library.h"

#include <dlfcn.h>

namespace platform {

LibraryHandle loadLibrary(const char *fileName)
{
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
}

EntryPoint findEntryPoint(LibraryHandle library, const char *name)
{
    if (!library)
        return nullptr;
    return reinterpret_cast<EntryPoint>(dlsym(library, name));
}

} // namespace platform
