// The start-up, memory and idle reference: a plain Qt dialog with the same
// eleven controls as the countdown window (three push buttons, a group box, a
// line edit, six check boxes) and nothing else: no settings, no module.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    dialog.setFixedSize(150, 236);

    // Made in the countdown window's order, so the focus starts on Go there too.
    auto *go = new QPushButton(QStringLiteral("Go"), &dialog);
    go->setDefault(true);
    go->setGeometry(11, 192, 128, 34);
    auto *close = new QPushButton(QStringLiteral("Close"), &dialog);
    close->setGeometry(11, 214, 128, 11);
    close->hide();
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *box = new QGroupBox(QStringLiteral("Shutdown In:"), &dialog);
    box->setGeometry(11, 11, 123, 41);
    box->lower();
    auto *edit = new QLineEdit(QStringLiteral("60"), &dialog);
    edit->setGeometry(20, 26, 48, 20);
    const char *checks[] = {"Force Close?", "Suspend?", "Hibernate?", "Shut Down?", "Logoff?", "Reboot?"};
    int y = 59;
    for (const char *text : checks) {
        auto *check = new QCheckBox(QString::fromUtf8(text), &dialog);
        check->setGeometry(23, y, 98, 15);
        y += 21;
    }
    auto *units = new QPushButton(QStringLiteral(" Seconds"), &dialog);
    units->setFlat(true);
    units->setGeometry(74, 26, 53, 20);

    return dialog.exec();
}
