/*
 * Checks that a message map or a look-up at odds with its dialog's template stops the program with
 * a message naming both. Since that stop ends the whole process, each case runs in a child: the
 * test starts its own executable again with --case and a row's name, and main passes the name to
 * runCase instead of running the tests. Both sides read the Cases table: the parent for the name
 * and the expected words, the child for the map and the look-up. The range test needs no child, as
 * its map fits the template.
 */
#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTest>

#include <string_view>
#include <sys/resource.h>

using namespace platform;

namespace {

constexpr int DialogId = 7;
constexpr int EditId = 10;
constexpr int MissingId = 99;
constexpr int FirstBoxId = 20;
constexpr int LastBoxId = 22;

// clang-format off
constexpr ControlTemplate Controls[] = {
    {IDOK, ControlKind::DefaultPushButton, "OK", 4, 4, 40, 14},
    {EditId, ControlKind::Edit, "", 4, 20, 40, 12},
    {FirstBoxId, ControlKind::AutoCheckBox, "A", 4, 34, 40, 10},
    {21, ControlKind::AutoCheckBox, "B", 4, 44, 40, 10},
    {LastBoxId, ControlKind::PushButton, "C", 4, 54, 40, 14},
};
// clang-format on
constexpr DialogTemplate Template{DialogId, "checks", 60, 80, ModalFrame, Controls};

// A dialog with the map it is given.
class MappedDialog : public CDialog
{
public:
    // The map is kept by reference and must outlive the dialog; the maps below do, being namespace
    // constants.
    explicit MappedDialog(const MessageMap &map) : CDialog(Template), m_map(map) {}
    void OnTouched() {}
    void OnBox(int id) { boxes.append(id); }

    QList<int> boxes;

protected:
    const MessageMap &messageMap() const override { return m_map; }

private:
    const MessageMap &m_map;
};

const MessageMap SoundMap{
    nullptr,
    {onClicked(IDOK, &MappedDialog::OnTouched), onTextChanged(EditId, &MappedDialog::OnTouched)}};
const MessageMap RangeMap{nullptr, {onClickedRange(FirstBoxId, LastBoxId, &MappedDialog::OnBox)}};
// Runs from 20 to 23. Controls 20 to 22 exist, so the complaint must name 23.
const MessageMap RangePastTemplateMap{
    nullptr, {onClickedRange(FirstBoxId, LastBoxId + 1, &MappedDialog::OnBox)}};
// Runs from 10 to 20. Control 10 exists but is an edit, and the expected message is about its
// kind, not about the absent 11 to 19.
const MessageMap RangeOverEditMap{nullptr,
                                  {onClickedRange(EditId, FirstBoxId, &MappedDialog::OnBox)}};
const MessageMap UnknownControlMap{nullptr, {onClicked(MissingId, &MappedDialog::OnTouched)}};
const MessageMap ClickOnEditMap{nullptr, {onClicked(EditId, &MappedDialog::OnTouched)}};
const MessageMap TextOfButtonMap{nullptr, {onTextChanged(IDOK, &MappedDialog::OnTouched)}};

// Each look-up here fits the template, so in a row that uses this function a stop can only be the
// map's doing.
void lookUpRightKinds(MappedDialog &dialog)
{
    dialog.item<QLineEdit>(EditId);
    dialog.item<QAbstractButton>(IDOK);
    dialog.item(IDOK);
}

// Each made in a child process; said is empty for the one that must run on.
struct Case
{
    // Serves as both the test row's tag and the child's argument, so it has to be unique in the
    // table.
    const char *name;
    const MessageMap &map;
    void (*lookUp)(MappedDialog &);
    const char *said;
};
const Case Cases[] = {
    {"sound", SoundMap, lookUpRightKinds, ""},
    {"map names a control the template lacks", UnknownControlMap, lookUpRightKinds,
     "message map of dialog 7 names control 99, which its template lacks"},
    {"click bound to an edit", ClickOnEditMap, lookUpRightKinds,
     "control 10 of dialog 7 is a QLineEdit, not a QAbstractButton"},
    {"text change bound to a button", TextOfButtonMap, lookUpRightKinds,
     "control 1 of dialog 7 is a QPushButton, not a QLineEdit"},
    {"range", RangeMap, lookUpRightKinds, ""},
    {"range past the template", RangePastTemplateMap, lookUpRightKinds,
     "message map of dialog 7 names control 23, which its template lacks"},
    {"range over an edit", RangeOverEditMap, lookUpRightKinds,
     "control 10 of dialog 7 is a QLineEdit, not a QAbstractButton"},
    {"look-up of another kind", SoundMap,
     [](MappedDialog &dialog) { dialog.item<QSlider>(EditId); },
     "control 10 of dialog 7 is a QLineEdit, not a QSlider"},
    {"look-up of a missing id", SoundMap, [](MappedDialog &dialog) { dialog.item(MissingId); },
     "dialog 7 has no control 99"},
};

// Must run after the QApplication exists, as it creates widgets. A name without a row creates no
// dialog.
void runCase(std::string_view name)
{
    for (const Case &mistake : Cases) {
        if (name == mistake.name) {
            MappedDialog dialog(mistake.map);
            dialog.create();
            mistake.lookUp(dialog);
        }
    }
}

} // namespace

// A message map or a control look-up that does not fit the template is a
// programming error: the program stops at once and says where.
class tst_DialogChecks : public QObject
{
    Q_OBJECT

private slots:
    void mistakeStopsTheProgramNamingDialogAndControl_data();
    void mistakeStopsTheProgramNamingDialogAndControl();
    void rangeTellsItsHandlerWhichControl();
};

void tst_DialogChecks::mistakeStopsTheProgramNamingDialogAndControl_data()
{
    QTest::addColumn<QString>("said");
    for (const Case &mistake : Cases)
        QTest::newRow(mistake.name) << QString::fromUtf8(mistake.said);
}

void tst_DialogChecks::mistakeStopsTheProgramNamingDialogAndControl()
{
    QFETCH(QString, said);

    QProcess child;
    // The arguments go to the child as a list without a shell, so a tag with spaces arrives whole.
    child.start(QCoreApplication::applicationFilePath(), {"--case", QTest::currentDataTag()});
    QVERIFY(child.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(child.readAllStandardError());

    if (said.isEmpty()) {
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(!error.contains("dialog 7"), qPrintable(error));
    } else {
        // Death by a signal counts as CrashExit; a child that printed the message and then exited
        // normally would fail here.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(error.contains(said), qPrintable(error));
    }
}

// Each box of the range, clicked or toggled, reaches the one handler with its
// own id; a control outside it does not.
void tst_DialogChecks::rangeTellsItsHandlerWhichControl()
{
    MappedDialog dialog(RangeMap);
    dialog.create();
    dialog.show();
    QTest::mouseClick(dialog.item<QAbstractButton>(LastBoxId), Qt::LeftButton);
    dialog.item<QAbstractButton>(FirstBoxId)->click();
    // In Qt toggle() emits toggled but not clicked, while click() on a check box emits both. The
    // list expected below therefore needs a handler that hears a bare toggle, yet is called just
    // once for a click.
    dialog.item<QAbstractButton>(21)->toggle();
    QTest::mouseClick(dialog.item<QAbstractButton>(IDOK), Qt::LeftButton);

    QCOMPARE(dialog.boxes, (QList<int>{LastBoxId, FirstBoxId, 21}));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--case") {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore); // a stop on purpose leaves no core file
        // Returns only if the case did not stop the program, and the exit code 0 after it is what
        // the sound rows expect.
        runCase(argv[2]);
        return 0;
    }
    tst_DialogChecks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogchecks.moc"
