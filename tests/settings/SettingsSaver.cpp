// Saves the whole set of defaults again and again, as the defaults dialog's
// Save does, until it is killed or has saved ROUNDS times.
// Usage: settings_saver CONFIG_FOLDER FIRST_VALUE ROUNDS
// Round r stores FIRST_VALUE + r in all eight keys, so a set that mixes two
// saves shows as keys that differ. "saving" on standard output tells that
// the first save begins: from then on it is always in the middle of one.
#include "settings/Settings.h"
#include "support/StoreInFolder.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    useStoreIn(QString::fromLocal8Bit(argv[1]));
    const int first = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int round = 0; round < rounds; ++round) {
        const int value = first + round;
        settings::writeAll({{settings::AutoStart, value},
                            {settings::Beep, value},
                            {settings::ForceClose, value},
                            {settings::Minimize, value},
                            {settings::ShutdownMode, value},
                            {settings::TimeUnits, value},
                            {settings::TimeValue, value},
                            {settings::Transparency, value}});
    }
    return 0;
}
