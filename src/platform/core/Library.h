#pragma once

namespace platform {

// A shared library loaded by file name: from the program's own folder, else
// from its installed module folder, else through the loader's normal search.
// A file there that is not a whole library is not loaded. Never unloaded.
using LibraryHandle = void *;
using EntryPoint = int (*)();

LibraryHandle loadLibrary(const char *fileName);
// Empty when the library or the name is missing.
EntryPoint findEntryPoint(LibraryHandle library, const char *name);
// Any symbol, for a caller that knows its type; null when missing.
void *findSymbol(LibraryHandle library, const char *name);

} // namespace platform
