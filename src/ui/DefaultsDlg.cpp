#include "ui/DefaultsDlg.h"

#include "actions/PowerActionTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "settings/Settings.h"
#include "ui/Resource.h"

#include <QCoreApplication>

using namespace platform;

namespace {

// Access keys: no two alike. The radio buttons are no tab stops, so their
// keys are the way to them from the keyboard; within a group the arrow keys
// move the choice.
// clang-format off
constexpr ControlTemplate Controls[] = {
    {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Save"), 99, 164, 50, 14},
    {IDCANCEL, ControlKind::PushButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Cancel"), 7, 164, 50, 14},
    {NoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "Default Units:"), 7, 7, 62, 48},
    {IDC_DEF_SECONDS, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "S&econds"), 14, 18, 49, 11, StartsGroup | NoTabStop},
    {IDC_DEF_MINUTES, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Minutes"), 14, 28, 49, 11, NoTabStop},
    {IDC_DEF_HOURS, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "Ho&urs"), 14, 38, 49, 11, NoTabStop},
    {NoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "Default Mode:"), 71, 7, 78, 87},
    {IDC_DEF_SUSPEND, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "Sus&pend"), 81, 20, 43, 10, StartsGroup | NoTabStop},
    {IDC_DEF_HIBERNATE, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Hibernate"), 81, 30, 43, 10, NoTabStop},
    {IDC_DEF_SHUTDOWN, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "Shut&down"), 81, 40, 43, 10, NoTabStop},
    {IDC_DEF_LOGOFF, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Logoff"), 81, 50, 43, 10, NoTabStop},
    {IDC_DEF_REBOOT, ControlKind::AutoRadioButton, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Reboot"), 81, 60, 43, 10, NoTabStop},
    {IDC_DEF_FORCE, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Force Close"), 81, 80, 55, 10},
    {NoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "Default &Value:"), 7, 59, 62, 34},
    {IDC_DEF_VALUE, ControlKind::Edit, "", 15, 74, 46, 12, DigitsOnly | Centred | Bordered},
    {NoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "GUI Settings:"), 7, 95, 142, 61},
    {IDC_DEF_TRANSPARENCY, ControlKind::Trackbar, "", 14, 143, 127, 11, NoTicks | Tooltips},
    {NoId, ControlKind::Static, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Transparency (%):"), 15, 132, 71, 10},
    {IDC_DEF_BEEP, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "&Beep on countdown"), 15, 106, 76, 9},
    {IDC_DEF_MINIMIZE, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "M&inimize"), 15, 117, 53, 10},
    {IDC_DEF_AUTOSTART, ControlKind::AutoCheckBox, QT_TRANSLATE_NOOP("CDefaultsDlg", "&AutoStart"), 75, 117, 53, 10},
};

constexpr DialogTemplate Template{IDD_DEFAULTS, QT_TRANSLATE_NOOP("CDefaultsDlg", "Default Settings."),
                                  156, 186, ModalFrame, Controls, "CDefaultsDlg"};
// clang-format on

// "Transparency" is stored on a 0 to 256 scale, the trackbar shows 0 to 100;
// both ways truncate, so the round trip loses a little (170 shows 66, saves
// 168). In 64 bits: a stored value read from any text cannot overflow.
int percentFromStored(int stored)
{
    return int(qint64(stored) * 100 / 256);
}

int storedFromPercent(int percent)
{
    return int(qint64(percent) * 256 / 100);
}

// The code of the action chosen; one of the group is always checked.
int modeCodeOfChoice(int choice)
{
    const std::size_t row = choice >= 0 && std::size_t(choice) < actions::PowerActionTable.size()
                                ? std::size_t(choice)
                                : 0;
    return actions::PowerActionTable[row].modeCode;
}

} // namespace

CDefaultsDlg::CDefaultsDlg(QWidget *parent) : CDialog(Template, parent) {}

const MessageMap &CDefaultsDlg::messageMap() const
{
    static const MessageMap map{&baseMessageMap(),
                                {
                                    onClicked(IDOK, &CDefaultsDlg::OnBnClickedSave),
                                }};
    return map;
}

void CDefaultsDlg::DoDataExchange(CDataExchange *pDX)
{
    CDialog::DoDataExchange(pDX);
    bindControl(pDX, IDC_DEF_TRANSPARENCY, m_slider);
    exchangeCheck(pDX, IDC_DEF_BEEP, m_bBeep);
    exchangeCheck(pDX, IDC_DEF_AUTOSTART, m_bAutoStart);
    exchangeCheck(pDX, IDC_DEF_MINIMIZE, m_bMinimize);
    exchangeCheck(pDX, IDC_DEF_FORCE, m_bForceClose);
    exchangeInt(pDX, IDC_DEF_VALUE, m_nTimeValue);
    exchangeRadio(pDX, IDC_DEF_SECONDS, m_nUnits);
    exchangeRadio(pDX, IDC_DEF_SUSPEND, m_nMode);
    exchangeSlider(pDX, IDC_DEF_TRANSPARENCY, m_nTransparency);
    validateRange(pDX, m_nTimeValue, settings::MinTimeValue, settings::MaxTimeValue);
}

bool CDefaultsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    m_nTimeValue = settings::read(settings::TimeValue);
    const int mode = settings::read(settings::ShutdownMode);
    m_bForceClose = settings::read(settings::ForceClose);
    m_bAutoStart = settings::read(settings::AutoStart);
    const int unit = settings::read(settings::TimeUnits);
    m_nTransparency = percentFromStored(settings::read(settings::Transparency));
    m_bBeep = settings::read(settings::Beep);
    m_bMinimize = settings::read(settings::Minimize);
    updateData(false);

    // Codes outside the ranges leave the first choice of each group. The
    // action's choices are in the order of the actions, the units' in that
    // of their codes.
    if (unit >= settings::unit::Seconds && unit <= settings::unit::Hours)
        m_nUnits = unit - settings::unit::Seconds;
    if (const actions::PowerActionFacts *facts = actions::factsForMode(mode))
        m_nMode = int(facts->action);
    updateData(false);
    return true;
}

void CDefaultsDlg::OnBnClickedSave()
{
    // Saved even when a field fails: what did read back is stored, and the
    // standard OK below keeps the dialog open.
    updateData(true);
    const bool saved =
        settings::writeAll({{settings::AutoStart, m_bAutoStart},
                            {settings::Beep, m_bBeep},
                            {settings::ForceClose, m_bForceClose},
                            {settings::Minimize, m_bMinimize},
                            {settings::ShutdownMode, modeCodeOfChoice(m_nMode)},
                            {settings::TimeUnits, m_nUnits + settings::unit::Seconds},
                            {settings::TimeValue, m_nTimeValue},
                            {settings::Transparency, storedFromPercent(m_nTransparency)}});
    // Standard error alone would not reach a program started from a menu.
    if (!saved)
        messageBox(this, QCoreApplication::translate(
                             "CDefaultsDlg", "The defaults could not be saved; the settings "
                                             "file is left as it was."));
    CDialog::OnOK();
}
