// Linked into the reference build only (with --wrap): every timer the program
// asks for becomes Qt's default coarse kind, whatever kind it asked for.
#include <QTimer>

extern "C" {
void __real__ZN6QTimer12setTimerTypeEN2Qt9TimerTypeE(QTimer *timer, Qt::TimerType type);

void __wrap__ZN6QTimer12setTimerTypeEN2Qt9TimerTypeE(QTimer *timer, Qt::TimerType)
{
    __real__ZN6QTimer12setTimerTypeEN2Qt9TimerTypeE(timer, Qt::CoarseTimer);
}
}
