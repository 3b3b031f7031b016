/*
 * Takes everything past the first underscore of a catalogue's name, so "app_pt_BR" gives "pt_BR".
 */
#include "support/ShippedLanguages.h"

#include "platform/ui/BuiltInCatalogues.h"

QStringList shippedLanguages()
{
    QStringList found{"en"};
    for (const QString &catalogue : platform::BuiltInCatalogues().names())
        found << catalogue.section('_', 1);
    found.removeDuplicates();
    return found;
}
