/*
 * Feeds written limits to readPercent and readByteRate and compares each result with the expected
 * number, or with an empty optional where the text must be refused. Each _data function fills the
 * table for the test whose name it extends, and that test runs once for each row.
 */
#include "triggers/QuietLimitText.h"

#include <QTest>

#include <optional>

using namespace triggers;

// Makes the type known to Qt's meta types, by which a table's columns are declared and fetched.
Q_DECLARE_METATYPE(std::optional<double>)

// The limits as a person writes them on the command line.
class tst_QuietLimitText : public QObject
{
    Q_OBJECT

private slots:
    void readsPercent_data();
    void readsPercent();
    void readsByteRate_data();
    void readsByteRate();
};

void tst_QuietLimitText::readsPercent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("percent");
    // Empty, and so distinct from the 0.0 of "0%", which is a valid limit.
    const std::optional<double> refused;
    QTest::newRow("with its sign") << "10%" << std::optional(10.0);
    QTest::newRow("bare") << "10" << std::optional(10.0);
    QTest::newRow("a fraction") << "2.5%" << std::optional(2.5);
    QTest::newRow("none at all") << "0%" << std::optional(0.0);
    QTest::newRow("all") << "100%" << std::optional(100.0);
    QTest::newRow("beyond all") << "100.5%" << refused;
    QTest::newRow("negative") << "-5%" << refused;
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("only the sign") << "%" << refused;
    // A digit must come before the point, so "2.5%" is read and this is not.
    QTest::newRow("a point alone") << ".5" << refused;
    QTest::newRow("two points") << "1.2.3" << refused;
    QTest::newRow("a comma") << "2,5" << refused;
    QTest::newRow("a blank") << "10 %" << refused;
    QTest::newRow("twice the sign") << "10%%" << refused;
    QTest::newRow("a word") << "ten" << refused;
    // The value would be 10, within range; the length alone refuses it.
    QTest::newRow("too many digits") << "0000000000010" << refused;
}

void tst_QuietLimitText::readsPercent()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, percent);
    // Optionals compare exactly, without the tolerance that QCOMPARE gives plain doubles.
    QCOMPARE(readPercent(text.toStdString()), percent);
}

void tst_QuietLimitText::readsByteRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<double>>("bytesPerSecond");
    const std::optional<double> refused;
    QTest::newRow("kilobytes") << "50KB/s" << std::optional(50'000.0);
    QTest::newRow("kilobytes, SI's small k") << "50kB/s" << std::optional(50'000.0);
    QTest::newRow("megabytes, a fraction") << "1.5MB/s" << std::optional(1'500'000.0);
    QTest::newRow("gigabytes") << "2GB/s" << std::optional(2e9);
    QTest::newRow("bytes") << "800B/s" << std::optional(800.0);
    QTest::newRow("bare bytes") << "800" << std::optional(800.0);
    QTest::newRow("none at all") << "0" << std::optional(0.0);
    // With the "i" a step is 1024, without it 1000: 64 times 1024 is 65536.
    QTest::newRow("kibibytes") << "64KiB/s" << std::optional(65'536.0);
    QTest::newRow("mebibytes") << "1MiB/s" << std::optional(1'048'576.0);
    QTest::newRow("the most") << "100GB/s" << std::optional(100e9);
    QTest::newRow("beyond the most") << "101GB/s" << refused;
    // Case matters in the unit: a small b is refused, a small k is read like the large one, and a
    // small m is refused.
    QTest::newRow("bits") << "50Kb/s" << refused;
    QTest::newRow("bits, small") << "50kb/s" << refused;
    // "/s" may be left out only together with the unit, as in "800".
    QTest::newRow("without a second") << "50KB" << refused;
    QTest::newRow("a unit alone") << "KB/s" << refused;
    QTest::newRow("unknown unit") << "5TB/s" << refused;
    QTest::newRow("small m") << "1mB/s" << refused;
    QTest::newRow("a blank") << "50 KB/s" << refused;
    QTest::newRow("negative") << "-1KB/s" << refused;
    QTest::newRow("per minute") << "1MB/min" << refused;
}

void tst_QuietLimitText::readsByteRate()
{
    QFETCH(QString, text);
    QFETCH(std::optional<double>, bytesPerSecond);
    QCOMPARE(readByteRate(text.toStdString()), bytesPerSecond);
}

QTEST_GUILESS_MAIN(tst_QuietLimitText)
#include "tst_quietlimittext.moc"
