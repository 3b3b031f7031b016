/*
 * Runs a program with the argument 300, and kills and reaps it on destruction.
 */
#include "support/SleepingChild.h"

SleepingChild::SleepingChild(const QString &program)
{
    start(program, {QStringLiteral("300")});
}

SleepingChild::~SleepingChild()
{
    kill();
    waitForFinished();
}
