// Reading an integer back from an edit: only its first 63 characters (UTF-16
// units, as the control counts them) are scanned; without a leading integer
// the field fails with "Please enter an integer." and keeps its old value.
#include "ReferenceInteger.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>
#include <string>

namespace {

constexpr int CountEdit = 1000;
constexpr int Untouched = 424242;

constexpr platform::ControlTemplate Controls[] = {
    {CountEdit, platform::ControlKind::Edit, "", 5, 5, 40, 12},
};
constexpr platform::DialogTemplate Template{100, "Count", 50, 22, platform::ModalFrame, Controls};

class CountDialog : public platform::CDialog
{
public:
    CountDialog() : CDialog(Template) {}
    int m_nCount = Untouched;

protected:
    void DoDataExchange(platform::CDataExchange *pDX) override
    {
        platform::exchangeInt(pDX, CountEdit, m_nCount);
    }
};

QStringList messages;
std::unique_ptr<CountDialog> dialog;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // lives as long as the process
    platform::setMessageBoxHandler(
        [](QWidget *, const QString &text, const QString &) { messages.append(text); });
    dialog = std::make_unique<CountDialog>();
    dialog->create();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    auto *edit = dialog->item<QLineEdit>(CountEdit);
    edit->setText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString field = edit->text();
    dialog->m_nCount = Untouched;
    messages.clear();

    const bool readBack = dialog->updateData(true);

    // The model sees the first 63 units; any unit beyond ASCII is neither a
    // blank, a sign nor a digit.
    std::string first;
    for (qsizetype i = 0; i < field.size() && i < 63; ++i)
        first += field[i].unicode() < 0x80 ? char(field[i].unicode()) : '\x80';
    const ReferenceInteger wanted = referenceLeadingInteger(first);
    if (readBack != wanted.found)
        ruleBroken("read back", readBack, wanted.found);
    if (dialog->m_nCount != (wanted.found ? wanted.value : Untouched))
        ruleBroken("count", dialog->m_nCount, wanted.found ? wanted.value : Untouched);
    const QStringList said = wanted.found ? QStringList() : QStringList{"Please enter an integer."};
    if (messages != said)
        ruleBroken("messages shown", messages.size(), said.size());
    if (edit->text() != field)
        ruleBroken("field text changed, length", edit->text().size(), field.size());
    return 0;
}
