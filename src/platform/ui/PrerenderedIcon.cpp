#include "platform/ui/PrerenderedIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <memory>

namespace platform {

namespace {

class PrerenderedIconEngine : public QIconEngine
{
public:
    explicit PrerenderedIconEngine(const QString &drawing)
        : m_drawing(drawing), m_renderingName(drawing.endsWith(QLatin1String(".svg"))
                                                  ? drawing.chopped(4) + QStringLiteral("-%1.rgba")
                                                  : QString())
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (hasRendering(size, mode, state))
            return rendering(size);
        // Sizes here are device pixels already.
        return drawn().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize devicePixels = rect.size() * painter->device()->devicePixelRatio();
        if (hasRendering(devicePixels, mode, state))
            painter->drawPixmap(rect, rendering(devicePixels));
        else
            drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // None of its own, as the SVG engine has none: a platform asks for the sizes it wants.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return hasRendering(size, mode, state) ? size : drawn().actualSize(size, mode, state);
    }

    QString key() const override { return QStringLiteral("prerendered"); }
    QIconEngine *clone() const override { return new PrerenderedIconEngine(m_drawing); }

private:
    // Which sizes have one is remembered; the pixels are not kept, as the
    // window manager takes each size once.
    bool hasRendering(const QSize &size, QIcon::Mode mode, QIcon::State state)
    {
        if (m_renderingName.isEmpty() || mode != QIcon::Normal || state != QIcon::Off ||
            size.width() != size.height())
            return false;
        const auto found = m_hasRendering.constFind(size.width());
        if (found != m_hasRendering.cend())
            return *found;
        const qint64 bytes = QResource(m_renderingName.arg(size.width())).uncompressedSize();
        return *m_hasRendering.insert(size.width(),
                                      bytes == qint64(size.width()) * size.height() * 4);
    }

    // Raw pixels, not an image file: reading a file format would load every
    // image-format plugin before the window can show.
    QPixmap rendering(const QSize &size) const
    {
        const QByteArray pixels = QResource(m_renderingName.arg(size.width())).uncompressedData();
        return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()),
                                         size.width(), size.height(),
                                         QImage::Format_RGBA8888_Premultiplied));
    }

    const QIcon &drawn()
    {
        if (!m_drawn)
            m_drawn = std::make_unique<QIcon>(m_drawing);
        return *m_drawn;
    }

    const QString m_drawing;
    const QString m_renderingName;
    QHash<int, bool> m_hasRendering;
    std::unique_ptr<QIcon> m_drawn;
};

} // namespace

QIcon prerenderedIcon(const QString &drawing)
{
    return QIcon(new PrerenderedIconEngine(drawing));
}

} // namespace platform
