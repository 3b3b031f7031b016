// ReadSetting over a hand-written settings file. The first byte picks how the
// rest is typed after "TimeValue=":
//   plain:  letters, digits, signs, inner spaces and other characters that
//           mean nothing to the file's syntax; the value read is the rule's,
//           and the line stays as typed;
//   quoted: any printable text in quotes, with \ and " escaped; the value
//           read is the rule's, of the text between the quotes;
//   raw:    any bytes but line ends; only what must hold for any text.
// Always: the other settings and the lines before the value's stand, and
// reading again changes nothing.
#include "ReferenceInteger.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

namespace {

std::unique_ptr<QTemporaryDir> folder;
int runs = 0;

enum Typing
{
    Plain,
    Quoted,
    Raw,
};

constexpr std::string_view PlainCharacters = "0123456789+-+- .#:_@aZ";
const QByteArray Before = "[Other]\nKeep=kept\n[Settings]\nBeep=0\nTimeValue=";

// The store's file of the application now named, in the user's configuration folder.
QString storePath()
{
    return folder->filePath(QStringLiteral("Quillfern/") + QCoreApplication::applicationName() +
                            QStringLiteral(".conf"));
}

QByteArray fileBytes()
{
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv); // lives as long as the process
    folder = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", folder->path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Quillfern"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto typing = Typing(data[0] % 3);
    std::string text; // what the value means
    QByteArray typed; // what stands in the file
    for (size_t i = 1; i < size; ++i) {
        const char c = char(data[i]);
        if (typing == Plain)
            text += PlainCharacters[data[i] % PlainCharacters.size()];
        else if (typing == Quoted)
            text += char(' ' + data[i] % 95);
        else if (c != '\n' && c != '\r')
            text += c;
    }
    if (typing == Plain) {
        // Blanks around an unquoted value are not part of it; "@" first
        // would make it another type.
        while (!text.empty() && (text.front() == ' ' || text.front() == '@'))
            text.erase(0, 1);
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
    }
    if (typing == Quoted) {
        typed = "\"";
        for (const char c : text) {
            if (c == '\\' || c == '"')
                typed += '\\';
            typed += c;
        }
        typed += '"';
    } else {
        typed = QByteArray::fromStdString(text);
    }

    // Files take turns: the settings layer caches what it parsed of the last
    // 30 or so by name, size and time, which a rewrite within a millisecond
    // may match.
    const int name = runs++ % 64;
    QCoreApplication::setApplicationName(QStringLiteral("fuzz%1").arg(name));
    QDir().mkpath(folder->filePath(QStringLiteral("Quillfern")));
    QFile file(storePath());
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(Before + typed + "\n");
    file.close();

    const int read = ReadSetting("Settings", "TimeValue", "60");
    const QByteArray afterRead = fileBytes();
    if (typing != Raw) {
        const ReferenceInteger wanted = referenceLeadingInteger(text.empty() ? "60" : text);
        if (read != wanted.value)
            ruleBroken("value read", read, wanted.value);
    }
    if (typing == Plain) {
        const QByteArray line = "\nTimeValue=" + (text.empty() ? QByteArray("60") : typed) + "\n";
        if (!afterRead.contains(line))
            ruleBroken("line kept as typed, file length", afterRead.size(), line.size());
    }
    // A save changes only the lines of the keys it writes.
    if (!afterRead.startsWith(Before.chopped(QByteArrayView("TimeValue=").size())))
        ruleBroken("lines before the value's kept, file length", afterRead.size(), Before.size());
    if (ReadSetting("Settings", "TimeValue", "60") != read)
        ruleBroken("second read", 0, read);
    if (fileBytes() != afterRead)
        ruleBroken("file changed by the second read, length", fileBytes().size(), afterRead.size());
    if (ReadSetting("Settings", "Beep", "1") != 0 || ReadSetting("Other", "Keep", "") != 0 ||
        !fileBytes().contains("\nKeep=kept\n"))
        ruleBroken("other settings lost", 0, 0);

    QFile::remove(storePath());
    return 0;
}
