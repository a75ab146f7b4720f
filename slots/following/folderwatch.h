#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

// Watches folders and tells which of their entries changed: came, went, were renamed or written in place. One
// watch per folder, whatever number of files it holds. Linux (inotify) and Windows (ReadDirectoryChangesW) name
// the entries; where the system cannot, or when it lost count (too many changes at once), the watch says that the
// folder changed without saying where. What a change means is for the change follower to decide.
class FolderWatch final : public QObject {
    Q_OBJECT
  public:
    explicit FolderWatch(QObject* parent = nullptr);
    ~FolderWatch() override;

    // Watches exactly these folders from now on (folders that do not exist are left out).
    void watch(const QStringList& folders);
    void stop();
    // The folders watched now (the tests check that a folder gone is no longer watched).
    QStringList folders() const;

  signals:
    // Entries of `folder` (as given to watch()) that came, went or were written.
    void changed(const QString& folder, const QStringList& names);
    // Something in `folder`, or the folder itself, changed, and the watch cannot say what.
    void changedUnknown(const QString& folder);

  private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
};
