/*
 * Lets the user pick what the countdown waits for and hands the choice back as a list of at most
 * one wish. The constructor turns the first wish it is given into a row and its field,
 * OnInitDialog puts these into the controls, DoDataExchange moves them and checks them when
 * saving, and wishes() builds the result from the members. The row number in m_nChoice ties these
 * steps together, so the radio buttons in Controls and the enumerators of Choice must keep one
 * order.
 */
#include "ui/StartWhenDlg.h"

#include "platform/ui/DataExchange.h"
#include "settings/Settings.h"
#include "triggers/Processes.h"
#include "ui/Resource.h"

#include <QCoreApplication>

using namespace platform;
using triggers::Standing;

namespace {

// A row a choice, its field on the row below it, so that a long text in any
// language has the dialog's width; a further choice is two rows here and one
// in Choices below.
// clang-format off
constexpr ControlTemplate Controls[] = {
    {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("CStartWhenDlg", "&Wait"), 123, 123, 50, 14},
    {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("CStartWhenDlg", "&Cancel"), 7, 123, 50, 14},
    {NoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CStartWhenDlg", "Start counting:"), 7, 7, 166, 110},
    {IDC_WHEN_GO, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CStartWhenDlg", "At &Go"), 14, 18, 152, 10, StartsGroup | NoTabStop},
    {IDC_WHEN_EXIT, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CStartWhenDlg", "After a &program ends:"), 14, 31, 152, 10, NoTabStop},
    {IDC_WHEN_PROGRAM, ControlKind::Edit, "", 26, 43, 140, 12, Bordered},
    {IDC_WHEN_IDLE, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CStartWhenDlg", "After &idle (minutes):"), 14, 59, 152, 10, NoTabStop},
    {IDC_WHEN_MINUTES, ControlKind::Edit, "", 26, 71, 30, 12, DigitsOnly | Centred | Bordered},
    {IDC_WHEN_QUIET, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CStartWhenDlg", "After &quiet (minutes):"), 14, 87, 152, 10, NoTabStop},
    {IDC_WHEN_QUIET_MINUTES, ControlKind::Edit, "", 26, 99, 30, 12, DigitsOnly | Centred | Bordered},
};

// The size leaves a margin of 7 around the controls: the group box ends at 7 + 166 = 173 across,
// the buttons at 123 + 14 = 137 down. Further rows must move the buttons and raise the height as
// well.
constexpr DialogTemplate Template{IDD_STARTWHEN, QT_TRANSLATE_NOOP("CStartWhenDlg", "Start When"),
                                  180, 144, ModalFrame, Controls, "CStartWhenDlg"};
// clang-format on

// The choices in the order of their radio buttons; the first waits for nothing.
enum Choice
{
    AtGo,
    AfterExit,
    AfterIdle,
    AfterQuiet,
};

// Being a qint64, it makes the minutes multiplied by it in wishes() a 64-bit product.
constexpr qint64 MinuteMs = settings::unit::lengthMs(settings::unit::Minutes);

} // namespace

CStartWhenDlg::CStartWhenDlg(QWidget *parent, const std::vector<triggers::Wish> &shown)
    : CDialog(Template, parent)
{
    // With no wish, or a first one of another kind than those below, the dialog opens at the first
    // row with the default minutes.
    if (shown.empty())
        return;
    const triggers::Wish &first = shown.front();
    if (first.kind == Standing::Kind::ProgramEnds) {
        m_nChoice = AfterExit;
        m_strProgram = first.target;
    } else if (first.kind == Standing::Kind::Idle) {
        m_nChoice = AfterIdle;
        // Whole minutes only, rounded down but never below the 1 that DoDataExchange accepts: 150
        // seconds show as 2 and come back from wishes() as 120 seconds, 20 seconds show as 1.
        m_nMinutes = int(qMax<qint64>(1, first.durationMs / MinuteMs));
    } else if (first.kind == Standing::Kind::Quiet) {
        m_nChoice = AfterQuiet;
        m_nQuietMinutes = int(qMax<qint64>(1, first.durationMs / MinuteMs));
        m_quietLimits = first.quiet; // given on the command line; the dialog keeps them
    }
}

const MessageMap &CStartWhenDlg::messageMap() const
{
    static const MessageMap map{&baseMessageMap(), {}};
    return map;
}

bool CStartWhenDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    updateData(false);
    return true;
}

// Only the chosen row's field is checked: the others are not used.
void CStartWhenDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    // Goes first, since the checks below depend on which row is chosen.
    exchangeRadio(pDX, IDC_WHEN_GO, m_nChoice);
    exchangeText(pDX, IDC_WHEN_PROGRAM, m_strProgram);
    if (pDX->m_bSaveAndValidate && m_nChoice == AfterExit) {
        // Trimmed before the check, so that the name looked for is the very one wishes() returns.
        m_strProgram = m_strProgram.trimmed();
        if (!triggers::processes::running(m_strProgram))
            pDX->fail(QCoreApplication::translate(
                "CStartWhenDlg",
                "No program of yours by that name, and no process with that number, is running."));
    }
    exchangeInt(pDX, IDC_WHEN_MINUTES, m_nMinutes);
    if (m_nChoice == AfterIdle)
        validateRange(pDX, m_nMinutes, 1, settings::MaxTimeValue);
    exchangeInt(pDX, IDC_WHEN_QUIET_MINUTES, m_nQuietMinutes);
    if (m_nChoice == AfterQuiet)
        validateRange(pDX, m_nQuietMinutes, 1, settings::MaxTimeValue);
}

std::vector<triggers::Wish> CStartWhenDlg::wishes() const
{
    switch (m_nChoice) {
    case AfterExit:
        return {{Standing::Kind::ProgramEnds, m_strProgram, 0, {}}};
    case AfterIdle:
        return {{Standing::Kind::Idle, {}, m_nMinutes * MinuteMs, {}}};
    case AfterQuiet:
        return {{Standing::Kind::Quiet, {}, m_nQuietMinutes * MinuteMs, m_quietLimits}};
    // The first row: an empty list stands for no waiting, as the constructor also reads it.
    default:
        return {};
    }
}
