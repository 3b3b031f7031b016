#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace platform {

// The program's own texts, and Qt's for its standard dialogs, in the language
// of a locale, for as long as this object lives. A language without a
// catalogue speaks English.
class Translations
{
public:
    explicit Translations(const QString &catalogue, const QLocale &locale = QLocale());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether the program's own catalogue had that language.
    bool loaded() const { return m_ownLoaded; }

private:
    bool loadOwn(const QByteArray &bytes);

    QByteArray m_ownBytes;
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownLoaded = false;
    bool m_ownInstalled = false;
    bool m_qtLoaded = false;
};

} // namespace platform
