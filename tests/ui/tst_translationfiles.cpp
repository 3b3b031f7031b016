#include "ui/PowerActionTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The translators' files: every text translated, and each translation keeps
// what the program relies on. lrelease checks none of this.
class tst_TranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslatedAndWhole_data();
    void everyTextTranslatedAndWhole();
    void actionWordsInTheContextTheyAreShownIn_data();
    void actionWordsInTheContextTheyAreShownIn();
    void oneSettingOneNameInEveryDialog_data();
    void oneSettingOneNameInEveryDialog();
};

namespace {

struct Message
{
    QString context;
    QString source;
    QStringList forms; // one, or one for each plural form
    bool finished = false;
    bool plural = false;
};

// Sets *error when the file can't be opened or its XML is malformed, and leaves it alone
// otherwise. After malformed XML the messages read so far are still returned, so check the error
// first.
QList<Message> readMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    // Reused from message to message: a context gives its name once, ahead of its messages, and
    // the name has to last until the next context.
    Message current;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message")
            messages << current;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            current.plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"name") {
            current.context = xml.readElementText();
        } else if (xml.name() == u"source") {
            current.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A finished translation has no type attribute; any value, such as "unfinished",
            // counts as not finished.
            current.finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            current.forms.clear();
            QString text;
            // Read by hand because a translation holds either plain text or numerusform children,
            // and readElementText() would raise an error on a child. White space between the
            // children also lands in text, which is used only when no form was found.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    current.forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            if (current.forms.isEmpty())
                current.forms << text;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// A set, so order and repeats don't matter: "%1 of %2" agrees with "%2: %1".
QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found << match.captured();
    return found;
}

// Where a phrase is looked up when it is shown.
template <typename Text> QString keyOf(const Text &phrase)
{
    return QString::fromLatin1(Text::context) + " \"" + QString::fromUtf8(phrase.source) + '"';
}

int leadingSpaces(const QString &text)
{
    int count = 0;
    while (count < text.size() && text[count] == u' ')
        ++count;
    return count;
}

// A control's name as a reader sees it: without its access key, the
// question mark or colon the control adds, or the case.
QString controlName(QString text)
{
    static const QRegularExpression keyInBrackets(QStringLiteral("\\(&.\\)"));
    text.remove(keyInBrackets).remove(u'&').replace(QChar(0xa0), u' ');
    static const QRegularExpression marks(QStringLiteral("^[\\s¿]+|[\\s?:：]+$"));
    return text.remove(marks).toLower();
}

void addEveryFile()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : QString(NOCTAVO_TS_FILES).split('|', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

} // namespace

void tst_TranslationFiles::everyTextTranslatedAndWhole_data()
{
    addEveryFile();
}

void tst_TranslationFiles::everyTextTranslatedAndWhole()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readMessages(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    // English is the sources' language: only the plural forms need its catalogue.
    const bool sourceLanguage = path.endsWith(QLatin1String("_en.ts"));
    // Collected rather than failing at the first, so one run lists the faults of the whole file.
    QStringList faults;
    for (const Message &message : messages) {
        const QString where = message.context + " \"" + message.source + "\": ";
        if (sourceLanguage && !message.plural) {
            if (message.finished)
                faults << where + "translated into the sources' own language";
            continue;
        }
        if (sourceLanguage && message.forms.size() != 2)
            faults << where + "English has two plural forms";
        // An empty QString equals a null one, so a single empty plural form is enough to count as
        // untranslated. The comparisons below are then skipped, as they would only repeat the
        // fault.
        if (!message.finished || message.forms.contains(QString())) {
            faults << where + "not translated";
            continue;
        }
        for (const QString &translation : message.forms) {
            if (placeholders(message.source) != placeholders(translation))
                faults << where + "placeholders differ";
            // The unit texts follow the count in the caption after one space.
            if (leadingSpaces(message.source) != leadingSpaces(translation))
                faults << where + "leading spaces differ";
            // Only the presence of a key is compared, since a translation may choose another
            // letter: "&Go" may become "&Los", but not "Los".
            if (QKeySequence::mnemonic(message.source).isEmpty() !=
                QKeySequence::mnemonic(translation).isEmpty())
                faults << where + "access key lost or added";
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_TranslationFiles::actionWordsInTheContextTheyAreShownIn_data()
{
    addEveryFile();
}

// The action words are marked in one context and shown in the one their
// phrase carries: were the two to differ, the word would show in English.
void tst_TranslationFiles::actionWordsInTheContextTheyAreShownIn()
{
    QFETCH(QString, path);
    QString error;
    QSet<QString> keys;
    for (const Message &message : readMessages(path, &error))
        keys << message.context + " \"" + message.source + '"';
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList missing;
    for (const actions::PowerActionFacts &facts : actions::PowerActionTable) {
        const PowerActionTexts &texts = textsOf(facts.action);
        for (const QString &key :
             {keyOf(texts.verb), keyOf(texts.cannot), keyOf(texts.heldBack), keyOf(texts.soon),
              keyOf(texts.forcedSoon), keyOf(texts.keepingAwake)}) {
            if (!keys.contains(key))
                missing << key;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

void tst_TranslationFiles::oneSettingOneNameInEveryDialog_data()
{
    addEveryFile();
}

// One setting shown in two dialogs (the window's "Force Close?", the
// defaults' "Force Close") bears one name in each language, so that a user
// finds in one what was set in the other.
void tst_TranslationFiles::oneSettingOneNameInEveryDialog()
{
    QFETCH(QString, path);
    if (path.endsWith(QLatin1String("_en.ts")))
        QSKIP("English is the sources' language");
    QString error;
    const QList<Message> messages = readMessages(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // The English names differ in spacing alone ("Shut Down?", "Shutdown").
    QHash<QString, QHash<QString, QString>> namesBySetting; // name -> where
    for (const Message &message : messages) {
        const bool control = message.context.startsWith(u'C') &&
                             message.context.endsWith(QLatin1String("Dlg")) &&
                             !QKeySequence::mnemonic(message.source).isEmpty();
        if (!control || message.plural)
            continue;
        const QString setting = controlName(message.source).remove(u' ');
        namesBySetting[setting][controlName(message.forms.first())] =
            message.context + " \"" + message.source + "\"";
    }
    QStringList faults;
    for (auto setting = namesBySetting.cbegin(); setting != namesBySetting.cend(); ++setting)
        if (setting->size() > 1) {
            QStringList names;
            for (auto name = setting->cbegin(); name != setting->cend(); ++name)
                names << name.value() + ": " + name.key();
            names.sort();
            faults << names.join(QStringLiteral("; "));
        }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_APPLESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
