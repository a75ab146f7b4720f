#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

// Watches the open profile's "Presets" folder, its slot files and the names file, and tells once the changes
// have settled (nothing new for a moment) which of them changed. What a change means is for the operations
// (ProfileOperations::followChanges) to decide.
class FolderWatch final : public QObject {
    Q_OBJECT
  public:
    explicit FolderWatch(QObject* parent = nullptr);

    // Watches exactly these folders and files from now on (paths that no longer exist are left out).
    void watch(const QStringList& folders, const QStringList& files);
    void stop();
    bool watching() const { return !m_watcher.files().isEmpty() || !m_watcher.directories().isEmpty(); }

    // How long the changes must rest before they are told.
    static constexpr int kSettleMilliseconds = 300;

  signals:
    // The files that changed (or vanished) and the folders whose names changed, since the last time.
    void settled(const QStringList& files, const QStringList& folders);

  private:
    void note();
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QSet<QString> m_files;
    QSet<QString> m_folders;
};
