#pragma once

#include <string>
#include <vector>

namespace platform {

// Shared libraries loaded at run time. Never unloaded.
using LibraryHandle = void *;
using EntryPoint = int (*)();

// Loaded the loader's normal way: a bare file name is searched for as the
// loader searches for any library.
LibraryHandle loadLibrary(const char *fileName);
// Loaded from that full path, only if the file is a whole library: the loader
// does not check, and touching a part past the end of a cut-off file kills
// the process with SIGBUS.
LibraryHandle loadCompleteLibrary(const std::string &path);
// Empty when the library or the name is missing.
EntryPoint findEntryPoint(LibraryHandle library, const char *name);
// Any symbol, for a caller that knows its type; null when missing.
void *findSymbol(LibraryHandle library, const char *name);

// The folder of the running program, with a trailing slash; empty if unknown.
std::string programFolder();
// The folders the loader's normal search would try, in its order, keeping
// only the absolute ones: an empty or relative part of LD_LIBRARY_PATH or of
// a RUNPATH means the current folder.
std::vector<std::string> absoluteSearchFolders();

} // namespace platform
