// One of several programs saving into the same settings file at once.
// Usage: settings_writer CONFIG_FOLDER ID ROUNDS
// Each round writes this writer's own key and reads it back (it must hold
// what was just written), then writes the shared "TimeValue" and reads it
// (it must hold a value some writer wrote whole). Exits 1 on the first fault.
#include "settings/Settings.h"
#include "support/StoreInFolder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    useStoreIn(QString::fromLocal8Bit(argv[1]));
    const int id = atoi(argv[2]);
    const int rounds = atoi(argv[3]);
    const QString own = QStringLiteral("Writer%1").arg(id);

    for (int round = 0; round < rounds; ++round) {
        WriteSetting("Settings", own, IntToText(round));
        if (const int read = ReadSetting("Settings", own, "-1"); read != round) {
            std::fprintf(stderr, "writer %d: own key holds %d after writing %d\n", id, read, round);
            return 1;
        }
        WriteSetting("Settings", "TimeValue", IntToText(id * 1000000 + round));
        const int shared = ReadSetting("Settings", "TimeValue", "-1");
        if (shared < 0 || shared % 1000000 >= rounds) {
            std::fprintf(stderr, "writer %d: TimeValue holds %d, which no writer wrote\n", id,
                         shared);
            return 1;
        }
    }
    return 0;
}
