#pragma once

#include <QProcess>
#include <QString>

// A child process of this test's that sleeps longer than any test runs
// ("sleep 300", or a copy of sleep under a name of the test's own), for a
// trigger or a service to watch. Started when made; ended, and waited for,
// with the object, unless the test ended it first.
class SleepingChild : public QProcess
{
public:
    explicit SleepingChild(const QString &program = QStringLiteral("sleep"));
    ~SleepingChild() override;

    // Its pid as a trigger is given it.
    QString pidText() const { return QString::number(processId()); }
};
