#pragma once

namespace platform {

// A shared library loaded by file name through the loader's normal search
// (the program's RUNPATH names its own folders). Never unloaded.
using LibraryHandle = void *;
using EntryPoint = int (*)();

LibraryHandle loadLibrary(const char *fileName);
// Empty when the library or the name is missing.
EntryPoint findEntryPoint(LibraryHandle library, const char *name);
// Any symbol, for a caller that knows its type; null when missing.
void *findSymbol(LibraryHandle library, const char *name);

} // namespace platform
