#include "platform/ui/FontPreload.h"

#include <system_error>

#ifdef NOCTAVO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace platform {

FontPreload::FontPreload()
{
#ifdef NOCTAVO_HAVE_FONTCONFIG
    try {
        // The configuration the toolkit would load; the library keeps it for the process.
        m_loader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: the toolkit loads it when it needs it.
    }
#endif
}

FontPreload::~FontPreload()
{
    finish();
}

void FontPreload::finish()
{
    if (m_loader.joinable())
        m_loader.join();
}

} // namespace platform
