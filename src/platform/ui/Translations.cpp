#include "platform/ui/Translations.h"

#include "platform/ui/BuiltInCatalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

Translations::Translations(const QString &catalogue, const QLocale &locale)
{
    // Built into the program, so that it speaks the user's language wherever it runs from.
    const BuiltInCatalogues own;
    const QString name = catalogueFor(locale.uiLanguages(), catalogue, own.names());
    m_ownLoaded = !name.isEmpty() && loadOwn(own.read(name));
    // The sources' own language still needs its catalogue for the plural forms
    // ("1 second"); any language without one of its own speaks it.
    const bool english = !m_ownLoaded && loadOwn(own.read(catalogue + QStringLiteral("_en")));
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

bool Translations::loadOwn(const QByteArray &bytes)
{
    // The translator reads from these bytes for as long as it lives.
    m_ownBytes = bytes;
    return !m_ownBytes.isEmpty() &&
           m_own.load(reinterpret_cast<const uchar *>(m_ownBytes.constData()),
                      int(m_ownBytes.size()));
}

} // namespace platform
