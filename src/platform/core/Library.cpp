#include "platform/core/Library.h"

#include <dlfcn.h>

namespace platform {

LibraryHandle loadLibrary(const char *fileName)
{
    return dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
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
