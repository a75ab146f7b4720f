/*
 * Keeps one MessageLine per topic in a hash and stacks the lines in a vertical layout. post()
 * builds a line for a new topic or hands the message to the existing line's display(), and
 * remove() and clear() hide lines and delete them later. Each line has its own single-shot timer,
 * started only for information; its timeout and the close button both call remove() and emit
 * closed(). The bar shows itself when a line is added and hides once the hash is empty.
 */
#include "ui/messagebar.h"

#include "ui/pathbreaks.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The colour of each kind, as the inline messages of well-known Qt desktop tools have them.
QColor kindColour(BarMessage::Kind kind) {
    switch (kind) {
    case BarMessage::Kind::Information:
        return QColor(61, 174, 233);
    case BarMessage::Kind::Warning:
        return QColor(246, 116, 0);
    case BarMessage::Kind::Error:
        return QColor(218, 68, 83);
    }
    // Reached only for a value outside the three kinds; the default QColor is invalid.
    return {};
}

QStyle::StandardPixmap kindIcon(BarMessage::Kind kind) {
    switch (kind) {
    case BarMessage::Kind::Information:
        return QStyle::SP_MessageBoxInformation;
    case BarMessage::Kind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case BarMessage::Kind::Error:
        return QStyle::SP_MessageBoxCritical;
    }
    // A value outside the three kinds gets the warning icon.
    return QStyle::SP_MessageBoxWarning;
}

// One message: a rounded box in the kind's colour, filled with a mix of it and the window's colour, so that it
// reads in light and dark themes and looks the same in every style.
class MessageLine final : public QWidget {
  public:
    MessageLine(const BarMessage& message, QWidget* parent) : QWidget(parent) {
        setObjectName(u"messageLine"_s);
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(8, 6, 4, 6);
        grid->setHorizontalSpacing(8);
        m_icon = new QLabel(this);
        m_icon->setObjectName(u"messageIcon"_s);
        m_icon->setAlignment(Qt::AlignTop);
        m_text = new QLabel(this);
        m_text->setObjectName(u"messageText"_s);
        m_text->setTextFormat(Qt::PlainText); // it quotes paths and file names
        m_text->setWordWrap(true);
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // However long a word, the window does not widen: the text wraps at its paths' separators.
        m_text->setMinimumWidth(fontMetrics().averageCharWidth() * 10);
        m_action = new QPushButton(this);
        m_action->setObjectName(u"messageAction"_s);
        auto* close = new QToolButton(this);
        close->setObjectName(u"messageClose"_s);
        close->setAutoRaise(true);
        close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        close->setToolTip(MessageBar::tr("Close this message"));
        close->setAccessibleName(MessageBar::tr("Close this message"));
        m_close = close;
        m_timer = new QTimer(this);
        m_timer->setObjectName(u"messageTimer"_s);
        m_timer->setSingleShot(true);
        grid->addWidget(m_icon, 0, 0, Qt::AlignTop);
        grid->addWidget(m_text, 0, 1);
        grid->addWidget(m_action, 0, 2, Qt::AlignTop);
        grid->addWidget(close, 0, 3, Qt::AlignTop);
        grid->setColumnStretch(1, 1);
        // Called last because display() uses every child widget built above.
        display(message);
    }

    // Also serves a replaced message of the same topic. Restarting the timer gives a new
    // information a full reading time for its own text, and a warning or error that replaces an
    // information stops its pending hide.
    void display(const BarMessage& message) {
        m_message = message;
        m_text->setText(withPathBreaks(message.text));
        const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        m_icon->setPixmap(style()->standardIcon(kindIcon(message.kind), nullptr, this).pixmap(size, size));
        m_action->setText(message.actionLabel);
        // The label is set in any case, but the button shows only when the message names an
        // action.
        m_action->setVisible(!message.action.isEmpty());
        if (message.kind == BarMessage::Kind::Information)
            m_timer->start(MessageBar::autoHideMilliseconds(message.text));
        else
            m_timer->stop();
        // Repaints, since the border and fill depend on the kind, which may have changed.
        update();
    }

    const BarMessage& message() const { return m_message; }
    QPushButton* action() const { return m_action; }
    QToolButton* closeButton() const { return m_close; }
    QTimer* timer() const { return m_timer; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor border = kindColour(m_message.kind);
        QColor fill = palette().color(QPalette::Window);
        // Each channel is 80% window colour and 20% kind colour. With a white window and a red
        // channel of 0.2 in the kind colour, the fill's red is 0.8 + 0.04 = 0.84.
        fill.setRgbF(fill.redF() * 0.8f + border.redF() * 0.2f, fill.greenF() * 0.8f + border.greenF() * 0.2f,
                     fill.blueF() * 0.8f + border.blueF() * 0.2f);
        painter.setPen(QPen(border, 1.5));
        painter.setBrush(fill);
        // Inset by one pixel so the 1.5-pixel pen is not clipped at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }

  private:
    BarMessage m_message;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QPushButton* m_action = nullptr;
    QToolButton* m_close = nullptr;
    QTimer* m_timer = nullptr;
};

} // namespace

MessageBar::MessageBar(QWidget* parent) : QWidget(parent) {
    setObjectName(u"messageBar"_s);
    m_lines = new QVBoxLayout(this);
    m_lines->setContentsMargins(0, 0, 0, 6);
    m_lines->setSpacing(4);
    // Stays hidden until the first post().
    setVisible(false);
}

// Grows with the text's length in UTF-16 units. For example, a 100-unit text stays 6000 + 60 × 100
// = 12000 ms.
int MessageBar::autoHideMilliseconds(const QString& text) {
    // Time to find the bar and read the text at a slow pace.
    return 6000 + 60 * static_cast<int>(text.size());
}

void MessageBar::post(const BarMessage& message) {
    // An empty text removes the topic. For an unknown topic this only rechecks whether the bar
    // should hide.
    if (message.text.isEmpty()) {
        remove(message.topic);
        return;
    }
    // The cast holds because only MessageLine widgets are put in m_byTopic.
    if (auto* line = static_cast<MessageLine*>(m_byTopic.value(message.topic))) {
        line->display(message);
        return;
    }
    auto* line = new MessageLine(message, this);
    m_lines->addWidget(line);
    line->show(); // at once, not when the layout gets to it
    m_byTopic.insert(message.topic, line);
    // The topic is copied for the lambdas, which run long after `message` is gone.
    const QString topic = message.topic;
    connect(line->closeButton(), &QToolButton::clicked, this, [this, topic] {
        remove(topic);
        emit closed(topic);
    });
    // An information that hid by itself is over, as one the user closed.
    connect(line->timer(), &QTimer::timeout, this, [this, topic] {
        remove(topic);
        emit closed(topic);
    });
    // The action is read at click time, so a line whose message was replaced triggers its current
    // action.
    connect(line->action(), &QPushButton::clicked, this,
            [this, line] { emit actionTriggered(line->message().action); });
    setVisible(true);
}

void MessageBar::remove(const QString& topic) {
    // The line is hidden at once so the layout frees its space. Deletion waits for the event loop
    // because remove() is reached from the line's own close button and timer signals.
    if (QWidget* line = m_byTopic.take(topic)) {
        line->hide();
        line->deleteLater();
    }
    if (m_byTopic.isEmpty())
        setVisible(false);
}

void MessageBar::clear() {
    // Goes through a const view, so the hash is not detached just to iterate it.
    for (QWidget* line : std::as_const(m_byTopic)) {
        line->hide();
        line->deleteLater();
    }
    m_byTopic.clear();
    setVisible(false);
}

QStringList MessageBar::texts() const {
    QStringList list;
    // Walks the layout for display order, which the hash lacks. A removed line stays in the layout
    // until its deferred deletion, so the check that the hash still maps its topic to this very
    // line skips it.
    for (int i = 0; i < m_lines->count(); ++i)
        if (auto* line = static_cast<MessageLine*>(m_lines->itemAt(i)->widget());
            line && m_byTopic.value(line->message().topic) == line)
            list.append(line->message().text);
    return list;
}
