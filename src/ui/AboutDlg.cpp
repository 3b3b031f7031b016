/*
 * Describes the About box as constant data, a table of controls inside a dialog template, and
 * leaves the rest to CDialog, adding no state or handlers. Texts in QT_TRANSLATE_NOOP are only
 * marked here for translation, under the context the template names last.
 */
#include "ui/AboutDlg.h"

#include "ui/Resource.h"

using namespace platform;

namespace {

// clang-format off
constexpr ControlTemplate Controls[] = {
    {NoId, ControlKind::Static, "Noctavo 2 v" NOCTAVO_VERSION " (2026-12-22)", 7, 7, 119, 8},
    {IDOK, ControlKind::DefaultPushButton, QT_TRANSLATE_NOOP("CAboutDlg", "OK"), 178, 7, 50, 16},
    {NoId, ControlKind::Static,
     QT_TRANSLATE_NOOP("CAboutDlg",
                       "Noctavo 2 counts down from the time you set, then suspends, hibernates, "
                       "shuts down, logs off or reboots the computer. Right-click its window, or "
                       "press Shift+F10, to set your defaults."),
     14, 28, 200, 40},
    {NoId, ControlKind::Static,
     QT_TRANSLATE_NOOP(
         "CAboutDlg",
         "Questions, ideas or a problem to report? We would be glad to hear from you."),
     15, 65, 193, 23},
    {NoId, ControlKind::Static, "Quillfern\nnoctavo2@quillfern.invalid", 57, 88, 123, 18},
};
// clang-format on

// The title line and the contact line are names and numbers: no translation.
constexpr DialogTemplate Template{
    IDD_ABOUTBOX, QT_TRANSLATE_NOOP("CAboutDlg", "About Noctavo"), 235, 121, ModalFrame, Controls,
    "CAboutDlg"};

} // namespace

// The template and its controls have static storage, so they outlive the dialogs that are built
// from them.
CAboutDlg::CAboutDlg(QWidget *parent) : CDialog(Template, parent) {}
