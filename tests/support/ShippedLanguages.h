#pragma once

#include <QStringList>

// English and every language whose catalogue is built into the program, as
// locale names ("de", "pt_BR"): a language added to the build is tested in
// each of these without a test naming it.
QStringList shippedLanguages();
