#include "ui/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using namespace Qt::StringLiterals;

// The resources live in a static library, so they must be registered by hand before the first use.
static void registerIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace icons {
namespace {

void ensureRegistered() {
    static const bool registered = (registerIcons(), true);
    Q_UNUSED(registered);
}

// "name.png" at its size and "name@2x.png" at twice it, read only when a pixmap of that size is first drawn: a
// QIcon given files decodes every one of them at once, also those never shown (the high-DPI ones on a normal
// screen, the menu's before it opens). The @2x file is used whenever more pixels are asked for than the small one
// has, since Qt looks for @2x files by itself only when the whole application runs at a ratio above 1.
class ArtworkEngine final : public QIconEngine {
  public:
    ArtworkEngine(QString stem, int size) : m_stem(std::move(stem)), m_size(size) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool large = size.width() > m_size || size.height() > m_size;
        QPixmap& file = large ? m_large : m_small;
        if (file.isNull())
            file.load(u":/icons/"_s + m_stem + (large ? u"@2x.png"_s : u".png"_s));
        QPixmap shown = file.size() == size || size.isEmpty()
                            ? file
                            : file.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        }
        return shown;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(2 * m_size, 2 * m_size));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(m_size, m_size), QSize(2 * m_size, 2 * m_size)};
    }
    QIconEngine* clone() const override { return new ArtworkEngine(*this); }
    QString key() const override { return u"SlotmarkArtwork"_s; }

  private:
    QString m_stem;
    int m_size;
    QPixmap m_small;
    QPixmap m_large;
};

} // namespace

QIcon windowIcon() {
    ensureRegistered();
    QIcon icon;
    icon.addFile(u":/icons/slotmark-32.png"_s, QSize(32, 32));
    icon.addFile(u":/icons/slotmark-16.png"_s, QSize(16, 16));
    return icon;
}

QIcon named(const QString& stem) {
    ensureRegistered();
    static const QStringList toolbar{u"open"_s, u"reload"_s, u"tools"_s, u"changexname"_s, u"about"_s};
    return QIcon(new ArtworkEngine(stem, toolbar.contains(stem) ? 24 : 22));
}

} // namespace icons
