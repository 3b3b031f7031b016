// Build tool: renders an SVG icon at the given sizes as Qt's SVG icon engine
// draws it at run time, into <prefix>-<size>.rgba: premultiplied RGBA bytes,
// row by row, which the program shows without decoding anything.
// Usage: render_icon <drawing.svg> <prefix> <size>...
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_icon <drawing.svg> <prefix> <size>...\n");
        return 2;
    }
    const QIcon drawing(args[1]);
    for (const QString &size : args.mid(3)) {
        const int extent = size.toInt();
        const QImage rendering = drawing.pixmap(QSize(extent, extent), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QFile file(args[2] + QLatin1Char('-') + size + QStringLiteral(".rgba"));
        // An empty rendering means the SVG icon engine is missing: the build fails.
        const bool rendered = extent > 0 && rendering.size() == QSize(extent, extent) &&
                              rendering.bytesPerLine() == extent * 4;
        if (!rendered || !file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(rendering.constBits()),
                       rendering.sizeInBytes()) != rendering.sizeInBytes()) {
            std::fprintf(stderr, "render_icon: cannot render %s at %s pixels into %s\n",
                         qPrintable(args[1]), qPrintable(size), qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
