#include "platform/ui/PrerenderedIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <memory>
#include <optional>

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
        if (std::optional<QPixmap> rendered = renderingFor(size, mode, state))
            return *rendered;
        // Sizes here are device pixels already.
        return drawn().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize devicePixels = rect.size() * painter->device()->devicePixelRatio();
        if (const std::optional<QPixmap> rendered = renderingFor(devicePixels, mode, state))
            painter->drawPixmap(rect, *rendered);
        else
            drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    // None of its own, as the SVG engine has none: a platform asks for the sizes it wants.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return renderingFor(size, mode, state) ? size : drawn().actualSize(size, mode, state);
    }

    QString key() const override { return QStringLiteral("prerendered"); }
    QIconEngine *clone() const override { return new PrerenderedIconEngine(m_drawing); }

private:
    std::optional<QPixmap> renderingFor(const QSize &size, QIcon::Mode mode, QIcon::State state)
    {
        if (m_renderingName.isEmpty() || mode != QIcon::Normal || state != QIcon::Off ||
            size.width() != size.height())
            return std::nullopt;
        // A size without a rendering is remembered as a null pixmap.
        if (const auto found = m_renderings.constFind(size.width()); found != m_renderings.cend())
            return found->isNull() ? std::nullopt : std::optional(*found);
        // Raw pixels, not an image file: reading a file format would load
        // every image-format plugin before the window can show.
        const QResource resource(m_renderingName.arg(size.width()));
        const QByteArray pixels = resource.uncompressedData();
        QPixmap rendering;
        if (pixels.size() == qsizetype(size.width()) * size.height() * 4)
            rendering = QPixmap::fromImage(
                QImage(reinterpret_cast<const uchar *>(pixels.constData()), size.width(),
                       size.height(), QImage::Format_RGBA8888_Premultiplied));
        m_renderings.insert(size.width(), rendering);
        return rendering.isNull() ? std::nullopt : std::optional(rendering);
    }

    const QIcon &drawn()
    {
        if (!m_drawn)
            m_drawn = std::make_unique<QIcon>(m_drawing);
        return *m_drawn;
    }

    const QString m_drawing;
    const QString m_renderingName;
    QHash<int, QPixmap> m_renderings;
    std::unique_ptr<QIcon> m_drawn;
};

} // namespace

QIcon prerenderedIcon(const QString &drawing)
{
    return QIcon(new PrerenderedIconEngine(drawing));
}

} // namespace platform
