// Runs a program on a test bed of its own (the private buses, the stand-in
// login manager behaving as Debian 12's): for scripts that run the real
// program outside a test, where a power request must never reach the machine.
// What the program writes to standard error is passed on; it is killed after
// the time limit. Usage: run_on_test_bed <program> <seconds>
#include "harness/PowerTestBed.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 3 || args[2].toInt() <= 0) {
        std::fprintf(stderr, "usage: run_on_test_bed <program> <seconds>\n");
        return 2;
    }
    harness::PowerTestBed bed;
    QString error;
    if (!bed.start(&error)) {
        std::fprintf(stderr, "run_on_test_bed: %s\n", qPrintable(error));
        return 1;
    }
    bed.loginManager().behaveLike(harness::Logind::From248To256);
    const harness::ProgramRun run = bed.run(args[1], {}, args[2].toInt() * 1000);
    for (const QString &line : run.errorLines)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    if (!run.finished)
        std::fprintf(stderr, "run_on_test_bed: %s did not end in time\n", qPrintable(args[1]));
    return run.finished ? run.exitCode : 1;
}
