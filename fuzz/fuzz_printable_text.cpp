// Text from outside, cut and filtered, against Qt's own UTF-8 decoder and
// Unicode table: the first byte is the length asked for, the rest the text.
#include "platform/core/PrintableText.h"

#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void ruleBroken(const char *rule)
{
    std::fprintf(stderr, "rule broken: %s\n", rule);
    std::abort();
}

bool becomesBlank(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// The code points of UTF-8 text, or nothing when it is not UTF-8 (a
// sequence broken off at the end included).
std::optional<QList<uint>> decoded(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    const QString string = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    if (decoder.hasError())
        return std::nullopt;
    return string.toUcs4();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t maxChars = data[0] % 100;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string line = platform::shortLine(text, maxChars);

    const std::optional<QList<uint>> shown = decoded(line);
    if (!shown)
        ruleBroken("what is shown is UTF-8");
    if (size_t(shown->size()) > maxChars)
        ruleBroken("no longer than asked");
    for (const uint c : *shown) {
        if (becomesBlank(c))
            ruleBroken("no control, format or separator character is left");
    }
    // UTF-8 comes out as it went in, but for the blanks and the cut.
    if (const std::optional<QList<uint>> given = decoded(text)) {
        const bool cut = size_t(given->size()) > maxChars;
        // Nothing at all fits in no characters, not even the ellipsis.
        const qsizetype kept =
            cut ? std::max(qsizetype(maxChars) - 1, qsizetype(0)) : given->size();
        if (shown->size() != (cut && maxChars ? kept + 1 : kept))
            ruleBroken("the cut keeps all it can");
        for (qsizetype i = 0; i < kept; ++i) {
            const uint c = given->at(i);
            const bool unassigned = QChar::category(c) == QChar::Other_NotAssigned;
            const bool asGiven = shown->at(i) == c;
            const bool blanked = shown->at(i) == ' ';
            if (becomesBlank(c) ? !blanked : !(asGiven || (unassigned && blanked)))
                ruleBroken("each character as given, or a blank for one that must go");
        }
        if (cut && maxChars && shown->constLast() != 0x2026)
            ruleBroken("a cut ends in an ellipsis");
    }
    return 0;
}
