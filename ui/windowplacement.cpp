/*
 * Saves and restores the main window's geometry as Placement text. The filter restarts one
 * single-shot quiet timer on the first Show and on each later Move, Resize or state change; its
 * timeout calls saveNow. The first timeout only records the system's placing in m_saved. Later
 * ones save only changed text and retry after another quiet time when saving fails.
 */
#include "ui/windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString kMaximized = u"maximized"_s;

// The screen that shows enough of `rect` to take hold of the window (the whole of a small window), if any.
QScreen* screenShowing(const QRect& rect) {
    // A screen takes the window once 100 by 50 pixels of it lie there, or all of it when smaller:
    // a 60x40 rect needs the whole 60x40 visible.
    const QSize enough(std::min(rect.width(), 100), std::min(rect.height(), 50));
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(rect);
        if (shown.width() >= enough.width() && shown.height() >= enough.height())
            return screen;
    }
    return nullptr;
}

} // namespace

QString Placement::text() const {
    QString text = u"%1,%2,%3,%4"_s.arg(normal.x()).arg(normal.y()).arg(normal.width()).arg(normal.height());
    if (maximized)
        text += u',' + kMaximized;
    return text;
}

std::optional<Placement> Placement::fromText(const QString& text) {
    const QStringList parts = text.split(u',');
    // Four fields, or five where the fifth is exactly "maximized"; "1,2,3" or "1,2,3,4,max" give
    // none.
    if (parts.size() != 4 && !(parts.size() == 5 && parts[4] == kMaximized))
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    // A width or height of zero or less gives none, so a parsed rectangle is never empty.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return Placement{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), parts.size() == 5};
}

WindowPlacement::WindowPlacement(QWidget* window, std::function<bool(const QString&)> save)
    : QObject(window), m_window(window), m_save(std::move(save)), m_quiet(new QTimer(this)) {
    setObjectName(u"windowPlacement"_s);
    m_quiet->setObjectName(u"placementTimer"_s);
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMilliseconds);
    connect(m_quiet, &QTimer::timeout, this, &WindowPlacement::saveNow);
    window->installEventFilter(this);
}

void WindowPlacement::restore(const QString& remembered, const QSize& firstSize) {
    m_saved = remembered;
    const std::optional<Placement> placement = Placement::fromText(remembered);
    if (!placement) {
        m_window->resize(firstSize);
        return;
    }
    QRect normal = placement->normal;
    QScreen* screen = screenShowing(normal);
    const QSize room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().size();
    // Shrunk to the screen's available size first, then grown to the window's minimum, so the
    // minimum wins when the screen is smaller.
    normal.setSize(normal.size().boundedTo(room).expandedTo(m_window->minimumSize()));
    if (screen)
        m_window->setGeometry(normal);
    else
        m_window->resize(normal.size());
    if (placement->maximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

QSize WindowPlacement::firstSize(QWidget* window, QWidget* list, int listWidth) {
    // The minimum width with the list at `listWidth`, as the layout gives it.
    const int listMinimum = list->minimumWidth();
    // Example: listWidth 400 with the list's minimum at 220 gives wider 180, and the window grows
    // by (1260 + 5) / 6 = 210; the height then becomes at least three quarters of the width.
    const int wider = std::max(0, listWidth - listMinimum);
    QSize size = window->minimumSize();
    // The list's column takes six parts of seven of any extra width.
    size.rwidth() += (wider * 7 + 5) / 6;
    size.setHeight(std::max(size.height(), size.width() * 3 / 4));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size()).expandedTo(window->minimumSize());
    return size;
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        m_quiet->start(); // for the system's own placing of the new window
    } else if (watched == m_window && m_window->isVisible()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            m_quiet->start(); // again: written once the player has finished
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

Placement WindowPlacement::current() const {
    const bool maximized = m_window->isMaximized();
    const QRect normal = m_window->normalGeometry();
    // normalGeometry is used only for a maximized window, and only when it is valid; otherwise the
    // present geometry is stored.
    return {maximized && normal.isValid() ? normal : m_window->geometry(), maximized};
}

void WindowPlacement::saveNow() {
    const QString text = current().text();
    if (!m_settled) {
        // Where the system put the window as it was shown: not the player's doing, so not written.
        m_settled = true;
        m_saved = text;
        return;
    }
    if (text == m_saved)
        return;
    // On a failed write m_saved keeps the old text, so the next timeout compares and writes again.
    if (!m_save(text)) {
        m_quiet->start();
        return;
    }
    m_saved = text;
}
