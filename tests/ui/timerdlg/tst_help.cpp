#include "support/FileBytes.h"
#include "ui/TimerDlgFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

// What F1 asks the desktop to open, on a stand-in desktop: its handler
// lookup, its opener, and data folders with or without the help installed.
class tst_Help : public QObject
{
    Q_OBJECT

private slots:
    void f1Opens_data();
    void f1Opens();
    void htmlCopyInTheUsersLanguage_data();
    void htmlCopyInTheUsersLanguage();
    void pagesOfTheProgramsOwnDataFolderGoToTheViewer();
    void messageNamesTheGuideInTheUsersLanguage();
    void stuckHandlerLookupIsBoundedAndWindowAnswers();
    void actionBeginningWhileTheDesktopIsAskedEndsIt_data();
    void actionBeginningWhileTheDesktopIsAskedEndsIt();
};

namespace {

const QString Failed = QStringLiteral("Failed to launch help.");

QString failedWithGuide(const QString &path)
{
    return Failed + "\nThe guide is in " + path + ": open it in a web browser.";
}

struct DesktopSetup
{
    QStringList handled;   // types the handler lookup names a program for
    bool opener = true;    // an xdg-open to hand addresses to
    bool pages = false;    // the help viewer's pages installed
    bool html = false;     // the HTML copy installed
    int lookupSeconds = 0; // how long the handler lookup takes to answer
    QStringList languages; // languages of the copy besides English
    bool ownPages = false; // the viewer's pages in the program's own data folder only
};

// Far beyond the lookup's bound.
constexpr int HangingLookup = 30;

// Points PATH and the XDG data folders of this process at a scratch desktop
// for as long as it lives.
class StandInDesktop
{
public:
    explicit StandInDesktop(const DesktopSetup &setup)
    {
        QDir root(m_dir.path());
        root.mkpath("bin");
        writeScript("bin/xdg-mime",
                    QStringLiteral("printf '%s\\n' \"$3\" >> '%1'\n/bin/sleep %2\n"
                                   "case ' %3 ' in *\" $3 \"*) echo stand-in.desktop;; esac\n")
                        .arg(log("lookups.log"))
                        .arg(setup.lookupSeconds)
                        .arg(setup.handled.join(' ')));
        if (setup.opener)
            writeScript("bin/xdg-open",
                        QStringLiteral("printf '%s\\n' \"$1\" >> '%1'\n"
                                       "printf '%s\\n' \"$XDG_DATA_DIRS\" >> '%2'\n")
                            .arg(log("opened.log"), log("datadirs.log")));
        if (setup.ownPages)
            writeOwnPages();
        if (setup.pages)
            writeFile("system/help/C/noctavo2/index.page");
        if (setup.html)
            for (const QString &language : setup.languages + QStringList{"C"})
                writeFile(htmlPath(language));
        for (const char *name : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            m_saved << qgetenv(name);
        qputenv("PATH", root.filePath("bin").toLocal8Bit());
        qputenv("XDG_DATA_HOME", root.filePath("home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", root.filePath("system").toLocal8Bit());
    }
    ~StandInDesktop()
    {
        if (m_ownPages)
            QDir(ownData() + "/help").removeRecursively();
        qputenv("PATH", m_saved[0]);
        qputenv("XDG_DATA_HOME", m_saved[1]);
        qputenv("XDG_DATA_DIRS", m_saved[2]);
    }

    QString htmlUrl(const QString &language = "C") const
    {
        return "file://" + QDir(m_dir.path()).filePath(htmlPath(language));
    }
    QString htmlFile(const QString &language = "C") const
    {
        return QDir(m_dir.path()).filePath(htmlPath(language));
    }
    QStringList opened() const { return linesOf("opened.log"); }
    // The data folders the opener was given, one line an opening.
    QStringList openersDataFolders() const { return linesOf("datadirs.log"); }
    // The program's own data folder: the test's build tree, as a program's.
    static QString ownData()
    {
        return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share");
    }
    // The types the handler lookup was asked about.
    QStringList lookedUp() const { return linesOf("lookups.log"); }

private:
    static QString htmlPath(const QString &language)
    {
        return QStringLiteral("home/noctavo2/help/%1/index.html").arg(language);
    }
    QString log(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QStringList linesOf(const QString &logName) const
    {
        QFile file(log(logName));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void writeOwnPages()
    {
        const QString index = ownData() + "/help/C/noctavo2/index.page";
        if (QFileInfo::exists(index))
            qFatal("%s is there already: a test left it, or a real guide", qPrintable(index));
        QDir().mkpath(QFileInfo(index).path());
        QFile file(index);
        if (!file.open(QIODevice::WriteOnly) || file.write("<page/>\n") < 0)
            qFatal("cannot write %s", qPrintable(index));
        m_ownPages = true;
    }
    void writeScript(const QString &path, const QString &body)
    {
        writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(QDir(m_dir.path()).filePath(path),
                              QFile::ReadOwner | QFile::ExeOwner);
    }
    void writeFile(const QString &path, const QString &text = "<page/>\n")
    {
        const QString full = QDir(m_dir.path()).filePath(path);
        QDir().mkpath(QFileInfo(full).path());
        writeBytes(full, text.toUtf8());
    }

    QTemporaryDir m_dir;
    QList<QByteArray> m_saved;
    bool m_ownPages = false;
};

} // namespace

Q_DECLARE_METATYPE(DesktopSetup)

void tst_Help::f1Opens_data()
{
    QTest::addColumn<DesktopSetup>("setup");
    QTest::addColumn<QString>("opened"); // "help", "html" or "" for nothing
    // Without one: the message says where the HTML copy is, when there is one.

    const QStringList both{"x-scheme-handler/help", "text/html"};
    QTest::newRow("help viewer and pages")
        << DesktopSetup{{"x-scheme-handler/help"}, true, true, false, 0, {}} << "help";
    QTest::newRow("help viewer preferred to the copy")
        << DesktopSetup{both, true, true, true, 0, {}} << "help";
    QTest::newRow("no help viewer: the HTML copy")
        << DesktopSetup{{"text/html"}, true, true, true, 0, {}} << "html";
    QTest::newRow("pages not installed: the HTML copy")
        << DesktopSetup{both, true, false, true, 0, {}} << "html";
    QTest::newRow("pages not installed, no copy")
        << DesktopSetup{both, true, false, false, 0, {}} << "";
    QTest::newRow("no copy, no help viewer")
        << DesktopSetup{{"text/html"}, true, true, false, 0, {}} << "";
    QTest::newRow("nothing handles either") << DesktopSetup{{}, true, true, true, 0, {}} << "";
    QTest::newRow("no opener") << DesktopSetup{both, false, true, true, 0, {}} << "";
}

void tst_Help::f1Opens()
{
    QFETCH(DesktopSetup, setup);
    QFETCH(QString, opened);
    TimerDlgFixture f;
    StandInDesktop desktop(setup);

    QTest::keyClick(&f.dialog(), Qt::Key_F1);
    if (opened.isEmpty()) {
        QCOMPARE(f.messages().texts,
                 QStringList{setup.html ? failedWithGuide(desktop.htmlFile()) : Failed});
        QTest::qWait(200); // an opener started by mistake would have written by now
        QCOMPARE(desktop.opened(), QStringList{});
    } else {
        QTRY_COMPARE(desktop.opened(),
                     QStringList{opened == "help" ? "help:noctavo2" : desktop.htmlUrl()});
        QCOMPARE(f.messages().texts, QStringList{});
    }
}

void tst_Help::htmlCopyInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("opened");

    const QStringList five{"de", "es", "fr", "it", "pt_BR"};
    QTest::newRow("German") << "de_DE" << five << "de";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << five << "pt_BR";
    QTest::newRow("Austrian German: the language without its country") << "de_AT" << five << "de";
    QTest::newRow("European Portuguese: not Brazil's, English") << "pt_PT" << five << "C";
    QTest::newRow("a language without a copy: English") << "nl_NL" << five << "C";
    QTest::newRow("English") << "en_US" << five << "C";
    QTest::newRow("French, no copies but English") << "fr_FR" << QStringList{} << "C";
}

// Without a help viewer, F1 opens the HTML copy of the user's own language.
void tst_Help::htmlCopyInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, languages);
    QFETCH(QString, opened);
    TimerDlgFixture f;
    DesktopSetup setup{{"text/html"}, true, true, true, 0, {}};
    setup.languages = languages;
    StandInDesktop desktop(setup);
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));

    QTest::keyClick(&f.dialog(), Qt::Key_F1);
    QLocale::setDefault(saved);
    QTRY_COMPARE(desktop.opened(), QStringList{desktop.htmlUrl(opened)});
    QCOMPARE(f.messages().texts, QStringList{});
}

// A build tree (or a private prefix) holds the viewer's pages where the
// desktop does not look: the viewer is started with that folder first among
// its data folders, and the desktop's after it.
void tst_Help::pagesOfTheProgramsOwnDataFolderGoToTheViewer()
{
    TimerDlgFixture f;
    DesktopSetup setup{{"x-scheme-handler/help", "text/html"}, true, false, true, 0, {}};
    setup.ownPages = true;
    StandInDesktop desktop(setup);
    const QString desktops = qEnvironmentVariable("XDG_DATA_DIRS");

    QTest::keyClick(&f.dialog(), Qt::Key_F1);
    QTRY_COMPARE(desktop.opened(), QStringList{"help:noctavo2"});
    QTRY_COMPARE(
        desktop.openersDataFolders(),
        QStringList{QFileInfo(StandInDesktop::ownData()).canonicalFilePath() + ":" + desktops});
    QCOMPARE(f.messages().texts, QStringList{});
}

// Nothing can show the guide: the message names the copy a user can read,
// in their language.
void tst_Help::messageNamesTheGuideInTheUsersLanguage()
{
    TimerDlgFixture f;
    DesktopSetup setup{{}, true, true, true, 0, {"de"}};
    StandInDesktop desktop(setup);
    const QLocale saved;
    QLocale::setDefault(QLocale("de_DE"));
    QTest::keyClick(&f.dialog(), Qt::Key_F1);
    QLocale::setDefault(saved);
    QCOMPARE(f.messages().texts, QStringList{failedWithGuide(desktop.htmlFile("de"))});
}

void tst_Help::stuckHandlerLookupIsBoundedAndWindowAnswers()
{
    TimerDlgFixture f;
    StandInDesktop desktop({{}, true, true, true, HangingLookup, {}});
    int answered = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] { ++answered; });
    beat.start(100);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&f.dialog(), Qt::Key_F1);
    // Two lookups of 2 s each, with room for a loaded machine.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(answered >= 5, qPrintable(QString::number(answered)));
    QCOMPARE(f.messages().texts, QStringList{failedWithGuide(desktop.htmlFile())});
    QCOMPARE(desktop.opened(), QStringList{});
}

void tst_Help::actionBeginningWhileTheDesktopIsAskedEndsIt_data()
{
    QTest::addColumn<QStringList>("handled");
    QTest::addColumn<bool>("pages"); // the help viewer's pages installed
    QTest::addColumn<QString>("asked");
    QTest::newRow("help cannot start") << QStringList{} << true << "x-scheme-handler/help";
    QTest::newRow("help viewer found")
        << QStringList{"x-scheme-handler/help", "text/html"} << true << "x-scheme-handler/help";
    QTest::newRow("no viewer's pages, a web browser found")
        << QStringList{"text/html"} << false << "text/html";
}

// F1, and zero comes while the desktop is still asked for a help viewer: the
// action begins, and then nothing more is shown, neither the help nor a
// message that it failed, and the window's end waits for nothing else.
void tst_Help::actionBeginningWhileTheDesktopIsAskedEndsIt()
{
    QFETCH(QStringList, handled);
    QFETCH(bool, pages);
    QFETCH(QString, asked);
    TimerDlgFixture f(countdownSettings("1", settings::unit::Seconds, settings::mode::Suspend, "0",
                                        {{"WarnBefore", "0"}}));
    StandInDesktop desktop({handled, true, pages, true, 1, {}});
    f.click(platform::IDOK);
    QTimer::singleShot(200, [&] { f.tick(); });
    QTest::keyClick(&f.dialog(), Qt::Key_F1);

    QCOMPARE(f.powerCalls(), QStringList{"Suspend"});
    QVERIFY(f.closed());
    QCOMPARE(f.messages().texts, QStringList{});
    // The lookup under way when the action began was the last.
    QCOMPARE(desktop.lookedUp(), QStringList{asked});
    QTest::qWait(200); // an opener started by mistake would have written by now
    QCOMPARE(desktop.opened(), QStringList{});
}

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
