#pragma once

#include <QCoreApplication>
#include <QString>

// A text marked for translation that carries the translation context it was
// marked in, so whoever shows it cannot name another one: a wrong context
// finds no translation and shows the English text without a word.
template <const char *Context> struct Phrase
{
    const char *source;

    QString text() const { return QCoreApplication::translate(Context, source); }
    static constexpr const char *context = Context;
};

// The same for a text with a count in it (%n), in its plural forms.
template <const char *Context> struct CountedPhrase
{
    const char *source;

    QString text(int count) const
    {
        return QCoreApplication::translate(Context, source, nullptr, count);
    }
    static constexpr const char *context = Context;
};

// The contexts of the window's parts that show the action words.
inline constexpr char WindowContext[] = "CTimerDlg";
inline constexpr char EarlyWordContext[] = "EarlyWord";
inline constexpr char LastWarningContext[] = "LastWarning";
