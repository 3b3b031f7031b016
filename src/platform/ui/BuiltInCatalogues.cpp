/*
 * Finds the translation catalogues stored in one ELF section of a program file and reads them
 * straight from that file. The constructor locates the section through the ELF headers, checks its
 * index and keeps each catalogue's name and place; the bytes stay on disk until read() opens the
 * file again for one of them. A failed check or short read leaves the list empty. catalogueFor()
 * works on names alone, choosing the one that suits the user's languages.
 */
#include "platform/ui/BuiltInCatalogues.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace platform {

namespace {

// Bounds on what a program file may claim, so that a damaged one costs little.
constexpr quint64 MaxSectionNames = 64 * 1024;
constexpr quint32 MaxCatalogues = 256;
constexpr quint32 MaxNameSize = 64;

// All or nothing: a read cut short by the end of the file gives an empty array, as does a request
// for 0 bytes, so callers test just isEmpty().
QByteArray readAt(QFile &file, quint64 offset, quint64 size)
{
    if (!file.seek(qint64(offset)))
        return {};
    QByteArray bytes = file.read(qint64(size));
    return quint64(bytes.size()) == size ? bytes : QByteArray();
}

// Copied out because the bytes at offset need not be aligned for T. The caller makes sure that
// offset + sizeof(T) lies within bytes.
template <typename T> T at(const QByteArray &bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// Where the section lies in the file: {offset, size}, or {0, 0}.
std::pair<quint64, quint64> findSection(QFile &file, const char *wanted)
{
    const QByteArray header = readAt(file, 0, sizeof(ElfW(Ehdr)));
    if (header.isEmpty() || std::memcmp(header.constData(), ELFMAG, SELFMAG) != 0)
        return {};
    const auto elf = at<ElfW(Ehdr)>(header, 0);
    // The headers are read with this build's own structs, so a file of the other word size is
    // turned down. An e_shnum of 0 always fails the last test.
    if (elf.e_ident[EI_CLASS] != (sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32) ||
        elf.e_shentsize != sizeof(ElfW(Shdr)) || elf.e_shstrndx >= elf.e_shnum)
        return {};
    // At most 65535 headers: the count is 16 bits.
    const QByteArray table = readAt(file, elf.e_shoff, quint64(elf.e_shnum) * sizeof(ElfW(Shdr)));
    if (table.isEmpty())
        return {};
    const auto section = [&](quint64 i) {
        return at<ElfW(Shdr)>(table, qsizetype(i * sizeof(ElfW(Shdr))));
    };
    const ElfW(Shdr) namesHeader = section(elf.e_shstrndx);
    if (namesHeader.sh_size > MaxSectionNames)
        return {};
    const QByteArray names = readAt(file, namesHeader.sh_offset, namesHeader.sh_size);
    // Counts the closing NUL, so that a longer name which merely begins with the wanted one does
    // not match.
    const quint64 wantedSize = std::strlen(wanted) + 1;
    for (quint64 i = 0; i < elf.e_shnum; ++i) {
        const ElfW(Shdr) s = section(i);
        if (s.sh_type == SHT_PROGBITS && s.sh_name + wantedSize <= quint64(names.size()) &&
            std::memcmp(names.constData() + s.sh_name, wanted, wantedSize) == 0)
            return {s.sh_offset, s.sh_size};
    }
    return {};
}

} // namespace

BuiltInCatalogues::BuiltInCatalogues(const QString &programFile) : m_file(programFile)
{
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    const auto [start, size] = findSection(file, NOCTAVO_CATALOGUE_SECTION);
    // The section: a count, then for each catalogue the offset and size of its
    // name and of its bytes, within the section.
    const QByteArray count = size >= 4 ? readAt(file, start, 4) : QByteArray();
    if (count.isEmpty() || at<quint32>(count, 0) > MaxCatalogues)
        return;
    const quint32 n = at<quint32>(count, 0);
    // An index record is four 32-bit numbers, 16 bytes: two catalogues need 4 + 32 = 36 bytes.
    if (4 + quint64(n) * 16 > size)
        return;
    // None at all reads as an empty index.
    const QByteArray index = readAt(file, start + 4, quint64(n) * 16);
    if (index.isEmpty())
        return;
    const auto field = [&](quint32 i, int k) {
        return quint64(at<quint32>(index, qsizetype(i * 16 + k * 4)));
    };
    // The names lie together: one read takes them all.
    quint64 namesStart = size, namesEnd = 0;
    for (quint32 i = 0; i < n; ++i) {
        const quint64 nameOffset = field(i, 0), nameSize = field(i, 1);
        // The fields are widened to 64 bits, so these sums cannot wrap. One bad record rejects the
        // whole index, as nothing has been appended yet.
        if (nameSize > MaxNameSize || nameOffset + nameSize > size ||
            field(i, 2) + field(i, 3) > size)
            return;
        namesStart = std::min(namesStart, nameOffset);
        namesEnd = std::max(namesEnd, nameOffset + nameSize);
    }
    // Names scattered through the section would make the single read large; this holds it to 64
    // bytes a name, 16 KiB at most.
    if (namesEnd - namesStart > quint64(n) * MaxNameSize)
        return;
    const QByteArray names = readAt(file, start + namesStart, namesEnd - namesStart);
    if (names.isEmpty())
        return;
    // Offsets change their base here: a name's to the block just read, a catalogue's to the file.
    // With start 5000 and a catalogue at 300, the entry says 5300, and read() need not find the
    // section again.
    for (quint32 i = 0; i < n; ++i)
        m_entries.append({QString::fromUtf8(names.mid(qsizetype(field(i, 0) - namesStart),
                                                      qsizetype(field(i, 1)))),
                          qint64(start + field(i, 2)), qint64(field(i, 3))});
}

QStringList BuiltInCatalogues::names() const
{
    QStringList found;
    for (const Entry &entry : m_entries)
        found << entry.name;
    return found;
}

QByteArray BuiltInCatalogues::read(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (entry.name != name)
            continue;
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {};
        return readAt(file, quint64(entry.offset), quint64(entry.size));
    }
    return {};
}

QString catalogueFor(const QStringList &uiLanguages, const QString &catalogue,
                     const QStringList &names)
{
    QStringList languages;
    for (const QString &language : uiLanguages) {
        languages << language;
        if (language != language.toLower())
            languages << language.toLower();
    }
    // "de-CH" tries the endings "_de_CH" and "_de", then "_de_ch" and "_de" again, before the next
    // language gets its turn.
    for (QString language : std::as_const(languages)) {
        language.replace(u'-', u'_');
        for (;;) {
            const QString name = catalogue + u'_' + language;
            if (names.contains(name))
                return name;
            const qsizetype last = language.lastIndexOf(u'_');
            if (last <= 0)
                break;
            language.truncate(last);
        }
    }
    return {};
}

} // namespace platform
