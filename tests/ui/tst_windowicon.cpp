#include "ui/Resource.h"
#include "ui/ResourceData.h"

#include <QIcon>
#include <QImage>
#include <QTest>

#include <dlfcn.h>

// The window icon is drawn once, as SVG; the sizes the X platform hands the
// window manager come rendered at build time.
class tst_WindowIcon : public QObject
{
    Q_OBJECT

private slots:
    // First: nothing in this process may have drawn an SVG before it.
    void windowManagerSizesNeedNoSvgEngine();
    void everySizeAndModeIsTheDrawing_data();
    void everySizeAndModeIsTheDrawing();
};

namespace {
const QString Drawing = QStringLiteral(":/icons/noctavo2.svg");
// What Qt's X platform asks of an icon that has no sizes of its own.
const QList<int> WindowManagerSizes{16, 32, 64, 128};

bool svgLibraryLoaded()
{
    void *library = dlopen("libQt6Svg.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

QImage imageOf(const QIcon &icon, int size, QIcon::Mode mode)
{
    return icon.pixmap(QSize(size, size), 1.0, mode)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}
} // namespace

void tst_WindowIcon::windowManagerSizesNeedNoSvgEngine()
{
    QVERIFY(!svgLibraryLoaded());
    const QIcon icon = loadIcon(IDR_MAINFRAME);
    QVERIFY(icon.availableSizes().isEmpty()); // so the platform asks for its own sizes
    for (int size : WindowManagerSizes) {
        const QImage image = imageOf(icon, size, QIcon::Normal);
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.pixel(size / 2, size / 2) != 0u);
    }
    QVERIFY2(!svgLibraryLoaded(), "the SVG engine was loaded for a pre-rendered size");
}

void tst_WindowIcon::everySizeAndModeIsTheDrawing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QIcon::Mode>("mode");

    for (int size : WindowManagerSizes)
        QTest::addRow("rendered %d", size) << size << QIcon::Normal;
    for (int size : {24, 48, 256})
        QTest::addRow("drawn %d", size) << size << QIcon::Normal;
    QTest::newRow("disabled 32") << 32 << QIcon::Disabled;
    QTest::newRow("selected 16") << 16 << QIcon::Selected;
}

void tst_WindowIcon::everySizeAndModeIsTheDrawing()
{
    QFETCH(int, size);
    QFETCH(QIcon::Mode, mode);

    const QImage shown = imageOf(loadIcon(IDR_MAINFRAME), size, mode);
    const QImage drawn = imageOf(QIcon(Drawing), size, mode);
    QVERIFY2(!drawn.isNull(), "no drawing: the Qt SVG plugins are missing");
    QCOMPARE(shown.size(), drawn.size());
    QCOMPARE(shown, drawn);
}

QTEST_MAIN(tst_WindowIcon)
#include "tst_windowicon.moc"
