// The one scanner of the settings and the count edit, against the rule.
#include "ReferenceInteger.h"
#include "platform/core/IntegerText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const platform::LeadingInteger scanned = platform::scanLeadingInteger(text);
    const ReferenceInteger wanted = referenceLeadingInteger(text);
    if (scanned.found != wanted.found)
        ruleBroken("found", scanned.found, wanted.found);
    if (scanned.value != wanted.value)
        ruleBroken("value", scanned.value, wanted.value);
    return 0;
}
