#include "ui/messagebar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MessageBar::MessageBar(QWidget* parent) : QFrame(parent) {
    setObjectName(u"messageBar"_s);
    setFrameShape(QFrame::StyledPanel);
    // A soft warning colour from the palette's own, so that it suits light and dark themes.
    setAutoFillBackground(true);
    QPalette tinted = palette();
    const QColor base = tinted.color(QPalette::Window);
    tinted.setColor(QPalette::Window, base.lightness() > 128 ? QColor(255, 243, 205) : QColor(90, 72, 20));
    setPalette(tinted);
    m_lines = new QVBoxLayout(this);
    m_lines->setContentsMargins(6, 4, 4, 4);
    m_lines->setSpacing(4);
    setVisible(false);
}

void MessageBar::post(const BarMessage& message) {
    if (message.text.isEmpty()) {
        remove(message.topic);
        return;
    }
    if (QWidget* line = m_byTopic.value(message.topic)) {
        line->findChild<QLabel*>(u"messageText"_s)->setText(message.text);
        return;
    }
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto* icon = new QLabel(line);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    auto* text = new QLabel(message.text, line);
    text->setObjectName(u"messageText"_s);
    text->setTextFormat(Qt::PlainText); // it quotes paths and file names
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* close = new QToolButton(line);
    close->setObjectName(u"messageClose"_s);
    close->setAutoRaise(true);
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setToolTip(tr("Close this message"));
    close->setAccessibleName(tr("Close this message"));
    row->addWidget(icon);
    row->addWidget(text, 1);
    row->addWidget(close, 0, Qt::AlignTop);
    m_lines->addWidget(line);
    m_byTopic.insert(message.topic, line);
    connect(close, &QToolButton::clicked, this, [this, topic = message.topic] {
        remove(topic);
        emit closed(topic);
    });
    setVisible(true);
}

void MessageBar::remove(const QString& topic) {
    if (QWidget* line = m_byTopic.take(topic))
        line->deleteLater();
    if (m_byTopic.isEmpty())
        setVisible(false);
}

void MessageBar::clear() {
    for (QWidget* line : std::as_const(m_byTopic))
        line->deleteLater();
    m_byTopic.clear();
    setVisible(false);
}

QStringList MessageBar::texts() const {
    QStringList list;
    for (int i = 0; i < m_lines->count(); ++i)
        if (QWidget* line = m_lines->itemAt(i)->widget(); line && m_byTopic.values().contains(line))
            list.append(line->findChild<QLabel*>(u"messageText"_s)->text());
    return list;
}
