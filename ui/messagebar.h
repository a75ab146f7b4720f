#pragma once

#include "slots/session/outcomes.h"

#include <QHash>
#include <QWidget>

class QVBoxLayout;

// Inline messages above the slot list, for what nobody asked about (so no box) and for texts too long for the
// status line: one line per topic, each drawn in its kind's colour with its kind's icon (information, warning,
// error) by every style, its text wrapped whole, a button for the action it names and a close button. A new text
// for a topic replaces the old one; an empty one removes it. Information hides by itself after a while, long
// enough to read it; a problem stays until it is over or closed. Hidden while it holds nothing.
class MessageBar final : public QWidget {
    Q_OBJECT
  public:
    explicit MessageBar(QWidget* parent);

    // Shows, replaces or (with an empty text) removes the message of `message.topic`.
    void post(const BarMessage& message);
    void clear();
    // The texts shown, in order (for the tests).
    QStringList texts() const;

    // How long an information of this text stays.
    static int autoHideMilliseconds(const QString& text);

  signals:
    // The button of a message's action was pressed.
    void actionTriggered(const QString& action);
    // The user closed the message of `topic`.
    void closed(const QString& topic);

  private:
    void remove(const QString& topic);

    QVBoxLayout* m_lines = nullptr;
    QHash<QString, QWidget*> m_byTopic;
};
