/*
 * Holds the wording for the five power actions in one constant table and looks a row up by its
 * action. The macros only mark the English texts for the translation tools; translation happens
 * when a Phrase's text() is called, so a row follows the language in use at that moment. The
 * context named in each macro must match the one in the field's Phrase type, or the lookup finds
 * no translation. Rows are filled by position, in the order of the struct's fields.
 */
#include "ui/PowerActionTexts.h"

#include <QCoreApplication>

using actions::PowerAction;

namespace {

// clang-format off
constexpr PowerActionTexts Table[] = {
    {PowerAction::Suspend,
     {QT_TRANSLATE_NOOP("CTimerDlg", "suspend")},
     {QT_TRANSLATE_NOOP("EarlyWord", "This system cannot suspend.")},
     {QT_TRANSLATE_NOOP("EarlyWord", "Suspending is held back now by:")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Suspend in %n seconds")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Forced suspend in %n seconds")},
     {QT_TRANSLATE_NOOP("CTimerDlg", "Counting down to suspend at %1")}},
    {PowerAction::Hibernate,
     {QT_TRANSLATE_NOOP("CTimerDlg", "hibernate")},
     {QT_TRANSLATE_NOOP("EarlyWord", "This system cannot hibernate.")},
     {QT_TRANSLATE_NOOP("EarlyWord", "Hibernating is held back now by:")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Hibernate in %n seconds")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Forced hibernate in %n seconds")},
     {QT_TRANSLATE_NOOP("CTimerDlg", "Counting down to hibernate at %1")}},
    {PowerAction::PowerOff,
     {QT_TRANSLATE_NOOP("CTimerDlg", "shut down")},
     {QT_TRANSLATE_NOOP("EarlyWord", "This system cannot shut down.")},
     {QT_TRANSLATE_NOOP("EarlyWord", "Shutting down is held back now by:")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Shut down in %n seconds")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Forced shut down in %n seconds")},
     {QT_TRANSLATE_NOOP("CTimerDlg", "Counting down to shut down at %1")}},
    {PowerAction::LogOff,
     {QT_TRANSLATE_NOOP("CTimerDlg", "log off")},
     {QT_TRANSLATE_NOOP("EarlyWord", "This session cannot be logged off.")},
     {QT_TRANSLATE_NOOP("EarlyWord", "Logging off is held back now by:")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Log off in %n seconds")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Forced log off in %n seconds")},
     {QT_TRANSLATE_NOOP("CTimerDlg", "Counting down to log off at %1")}},
    {PowerAction::Reboot,
     {QT_TRANSLATE_NOOP("CTimerDlg", "reboot")},
     {QT_TRANSLATE_NOOP("EarlyWord", "This system cannot reboot.")},
     {QT_TRANSLATE_NOOP("EarlyWord", "Rebooting is held back now by:")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Reboot in %n seconds")},
     {QT_TRANSLATE_N_NOOP("LastWarning", "Forced reboot in %n seconds")},
     {QT_TRANSLATE_NOOP("CTimerDlg", "Counting down to reboot at %1")}},
};
// clang-format on

} // namespace

// Searches by the action stored in the row, so the order of the table need not follow the enum's
// values. The reference points into static storage and stays valid while the program runs.
const PowerActionTexts &textsOf(PowerAction action)
{
    for (const PowerActionTexts &texts : Table) {
        if (texts.action == action)
            return texts;
    }
    // An action without a row gets the first one, which speaks of suspending, so a new PowerAction
    // needs its own row in the table.
    return Table[0];
}
