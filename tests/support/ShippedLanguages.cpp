/*
 * Takes each locale from a catalogue's file name: "x_pt_BR.qm" gives "pt_BR".
 */
#include "support/ShippedLanguages.h"

#include <QDir>

QStringList shippedLanguages()
{
    QStringList found{"en"};
    for (const QString &catalogue : QDir(":/i18n").entryList())
        found << catalogue.section('_', 1).section('.', 0, 0);
    found.removeDuplicates();
    return found;
}
