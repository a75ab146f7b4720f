/*
 * Draws a plain-text label whose text is cut to its current contents width with "…" on the right.
 * paintEvent and event both use shownText, so the line as drawn and the choice to show a tooltip
 * always agree on whether the text fits.
 */
#include "ui/statusline.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

StatusLine::StatusLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // Asks for ten average characters and ignores its text's width, so a long message never widens the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(fontMetrics().averageCharWidth() * 10);
}

void StatusLine::setText(const QString& text) {
    QLabel::setText(text);
    update();
}

bool StatusLine::fits(const QString& text) const {
    return !text.contains(u'\n') && fontMetrics().horizontalAdvance(text) <= contentsRect().width();
}

QString StatusLine::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void StatusLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment()));
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shownText(), foregroundRole());
}

bool StatusLine::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // A tooltip shows only when something was cut; for a message that fits, any open tooltip
        // is hidden. The event is consumed either way, so QLabel never shows a tooltip of its own.
        if (shownText() != text())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
