#pragma once

#include <QObject>
#include <QString>

namespace triggers {

// What a trigger waits for, and how far it has come: the window's caption
// and --status word it in the user's language.
struct Standing
{
    enum class Kind
    {
        ProgramEnds,
        Idle,
        Quiet
    };

    Kind kind = Kind::ProgramEnds;
    // ProgramEnds: the name or pid waited on. Quiet: the measure that is
    // not quiet yet ("cpu", "net", "disk", "sound"; "core": the processor
    // over half of one processor, under its share), empty while all are.
    QString subject;
    // Idle, Quiet: how long it has held so far, of how long it must.
    qint64 heldMs = 0;
    qint64 neededMs = 0;
    // Quiet: how loud the subject is now, in its own unit (percent of the
    // processor, bytes a second), and the limit it is over.
    double level = 0;
    double limit = 0;

    bool operator==(const Standing &) const = default;
};

// One condition that starts the countdown. A trigger lives on the waiting
// thread, never the window's: start(), stop() and poll() are called there,
// poll() about once a second while it waits, and none of them may block for
// long (every outside call is bounded). One that learns of a change between
// polls (a notifier) emits changed(), and is then asked again.
class Trigger : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Waits from the beginning: at Go, or when the trigger before it fired.
    virtual void start() = 0;
    // Stops waiting (Pause); start() begins again from nothing.
    virtual void stop() = 0;
    // Looks again; a trigger driven only by notifications does nothing here.
    virtual void poll() {}
    // Whether it needs poll() now: one told of everything by notifiers
    // costs no wake-up while it waits.
    virtual bool polled() const { return true; }

    virtual bool fired() const = 0;
    virtual Standing standing() const = 0;

signals:
    void changed();
};

} // namespace triggers
