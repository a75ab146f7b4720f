#pragma once

#include <QHash>
#include <QString>

// What the user was told about a standing problem, by topic: a problem is told once, and again only when what
// there is to tell changes or the topic is forgotten (a folder opened anew tells its problems again).
class TellOnce {
  public:
    // True when `text` is news for `topic` (recorded as told); false when it was told last time.
    bool shouldTell(const QString& topic, const QString& text = {}) {
        const auto told = m_told.constFind(topic);
        if (told != m_told.cend() && *told == text)
            return false;
        m_told.insert(topic, text);
        return true;
    }
    // The topic's problem is over, or is to be told again.
    void forget(const QString& topic) { m_told.remove(topic); }

  private:
    QHash<QString, QString> m_told;
};
