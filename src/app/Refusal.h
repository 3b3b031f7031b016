#pragma once

#include "platform/core/PrintableText.h"

#include <QRegularExpression>
#include <QString>

// What a rule of the command line finds wrong: the problem, naming the
// argument, and what is accepted.
struct Refusal
{
    QString problem;
    QString accepted;
};

// An argument as a refusal quotes it: short, since the whole problem is one line.
inline QString echoed(const QString &argument)
{
    return QString::fromStdString(platform::shortLine(argument.toStdString()));
}

// The whole text, not a line of it: "$" would also match before a final newline.
inline QRegularExpression whole(const char *pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}
