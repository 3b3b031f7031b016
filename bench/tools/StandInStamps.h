#pragma once

// What the benchmark's tools on the private buses share: the monotonic clock
// windowwatch reports on, and a stand-in that notes when each call arrives.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

[[noreturn]] inline void fail(const QString &why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, qPrintable(why));
    std::exit(1);
}

inline double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Python for a stand-in's method: appends the call's arrival, on that
// clock, to stampFile; then runs.
inline QString stampingCode(const QString &stampFile, const QString &then = {})
{
    return QStringLiteral("import time\n"
                          "with open('%1', 'a') as stamps:\n"
                          "    stamps.write('%.6f\\n' % time.clock_gettime(time.CLOCK_MONOTONIC))")
               .arg(stampFile) +
           (then.isEmpty() ? QString() : QLatin1Char('\n') + then);
}

// The arrivals noted so far, in seconds; the file is emptied.
inline QList<double> takeStamps(const QString &stampFile)
{
    QFile file(stampFile);
    QList<double> stamps;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.isEmpty())
                stamps.append(line.toDouble());
    file.remove();
    return stamps;
}
