#pragma once

#include "slots/session/outcomes.h"

#include <QFrame>
#include <QHash>

class QLabel;
class QVBoxLayout;

// An inline strip above the slot list for problems found while following the files, which nobody asked about and
// so get no box: one line per problem, each with a close button, replaced when its problem changes and gone when
// it is over. Hidden while it holds nothing.
class MessageBar final : public QFrame {
    Q_OBJECT
  public:
    explicit MessageBar(QWidget* parent);

    // Shows, replaces or (with an empty text) removes the message of `message.topic`.
    void post(const BarMessage& message);
    void clear();
    // The texts shown, in order.
    QStringList texts() const;

  signals:
    // The user closed the message of `topic`.
    void closed(const QString& topic);

  private:
    void remove(const QString& topic);

    QVBoxLayout* m_lines = nullptr;
    QHash<QString, QWidget*> m_byTopic;
};
