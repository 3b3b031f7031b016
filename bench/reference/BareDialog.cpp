// The start-up, memory and idle reference: a plain Qt dialog with the same
// eleven controls as the countdown window (three push buttons, a group box, a
// line edit, six check boxes) in Qt's own layouts, and nothing else: no
// settings, no module, no icon.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Bare dialog"));
    auto *layout = new QVBoxLayout(&dialog);

    // Made in the countdown window's order, so the focus starts on Go there too.
    auto *go = new QPushButton(QStringLiteral("Go"), &dialog);
    go->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Close"), &dialog);
    close->hide();
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *box = new QGroupBox(QStringLiteral("Shutdown In:"), &dialog);
    auto *count = new QHBoxLayout(box);
    count->addWidget(new QLineEdit(QStringLiteral("60"), box));
    layout->addWidget(box);
    for (const char *text :
         {"Force Close?", "Suspend?", "Hibernate?", "Shut Down?", "Logoff?", "Reboot?"})
        layout->addWidget(new QCheckBox(QString::fromUtf8(text), &dialog));
    layout->addWidget(go);
    layout->addWidget(close);
    auto *units = new QPushButton(QStringLiteral(" Seconds"), box);
    units->setFlat(true);
    count->addWidget(units);

    return dialog.exec();
}
