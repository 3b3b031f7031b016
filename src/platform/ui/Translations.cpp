#include "platform/ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

namespace {
// Built into the program, so that it speaks the user's language wherever it runs from.
const QString OwnCatalogues = QStringLiteral(":/i18n");
} // namespace

Translations::Translations(const QString &catalogue, const QLocale &locale)
{
    m_ownLoaded = m_own.load(locale, catalogue, QStringLiteral("_"), OwnCatalogues);
    // The sources' own language still needs its catalogue for the plural forms
    // ("1 second"); any language without one of its own speaks it.
    const bool english =
        !m_ownLoaded && m_own.load(catalogue + QStringLiteral("_en"), OwnCatalogues);
    m_ownInstalled = (m_ownLoaded || english) && QCoreApplication::installTranslator(&m_own);
    // Qt's own texts (the buttons of message boxes) where Debian's translations are installed.
    m_qtLoaded = m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtLoaded)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
}

} // namespace platform
