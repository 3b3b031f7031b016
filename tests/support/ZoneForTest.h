#pragma once

#include "platform/ui/SleepWatch.h"

#include <QByteArray>
#include <QtGlobal>

// Sets TZ to UTC for one test, and back after it; set() moves it meanwhile,
// telling the window as the zone watch would.
class ZoneForTest
{
public:
    ZoneForTest() : m_before(qgetenv("TZ")) { set("UTC0"); }
    ~ZoneForTest() { set(m_before); }
    ZoneForTest(const ZoneForTest &) = delete;
    ZoneForTest &operator=(const ZoneForTest &) = delete;

    static void set(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        platform::SleepWatch::pretendZoneChanged();
    }

private:
    QByteArray m_before;
};
