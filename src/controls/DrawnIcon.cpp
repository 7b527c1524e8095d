#include "controls/DrawnIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <map>
#include <tuple>

namespace sonavex {
namespace {

// Paints the icon when a size is first asked for and keeps that picture: the
// sizes a screen never shows (the double one on a normal screen) are never
// drawn, and start-up draws only the icons its first paint shows.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::function<void(QPainter &)> paint) : m_paint(std::move(paint)) {}

    QIconEngine *clone() const override { return new DrawnIconEngine(m_paint); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16), QSize(32, 32)}; }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return QPixmap();
        const auto key = std::make_tuple(size.width(), size.height(), mode);
        if (const auto cached = m_pictures.find(key); cached != m_pictures.end())
            return cached->second;
        QPixmap picture = mode == QIcon::Normal ? draw(size) : styled(pixmap(size, QIcon::Normal, state), mode);
        m_pictures.emplace(key, picture);
        return picture;
    }

private:
    QPixmap draw(const QSize &size) const
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size.width() / 16.0, size.height() / 16.0);
        m_paint(painter);
        return picture;
    }

    // Disabled and selected looks come from the style, as for icons made of pictures.
    static QPixmap styled(const QPixmap &normal, QIcon::Mode mode)
    {
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap picture = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        return picture.isNull() ? normal : picture;
    }

    std::function<void(QPainter &)> m_paint;
    std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> m_pictures;
};

} // namespace

QIcon drawnIcon(const std::function<void(QPainter &)> &paint)
{
    return QIcon(new DrawnIconEngine(paint));
}

} // namespace sonavex
