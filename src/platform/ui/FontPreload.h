#pragma once

#include <thread>

namespace platform {

// Loads the system's font configuration on a thread of its own while the
// toolkit sets itself up, which takes longer than the load: the window's
// first text then finds it loaded instead of loading it (a fifth of the
// start). Where fonts are not configured that way, it does nothing.
class FontPreload
{
public:
    FontPreload();
    ~FontPreload();
    FontPreload(const FontPreload &) = delete;
    FontPreload &operator=(const FontPreload &) = delete;

    // Waits for the load: called before any text is measured or drawn, so
    // that the toolkit never loads the configuration beside it.
    void finish();

private:
    std::thread m_loader;
};

} // namespace platform
