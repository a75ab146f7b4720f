#include "slots/folderwatch.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

FolderWatch::FolderWatch(QObject* parent) : QObject(parent) {
    m_settle.setParent(this); // so that it can be found by its name
    m_settle.setObjectName(u"folderWatchTimer"_s);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        m_files.insert(path);
        // A file replaced by another (a save, an import that kept the old one as its backup) is watched anew: the
        // system's watch stays with the old file.
        m_watcher.removePath(path);
        if (QFileInfo::exists(path))
            m_watcher.addPath(path);
        note();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        m_folders.insert(path);
        note();
    });
    connect(&m_settle, &QTimer::timeout, this, [this] {
        const QStringList files(m_files.cbegin(), m_files.cend());
        const QStringList folders(m_folders.cbegin(), m_folders.cend());
        m_files.clear();
        m_folders.clear();
        emit settled(files, folders);
    });
}

void FolderWatch::note() {
    // Every new change waits its moment again: a program writing many files is told of once.
    m_settle.start();
}

void FolderWatch::watch(const QStringList& folders, const QStringList& files) {
    QSet<QString> wanted;
    for (const QString& path : folders + files)
        if (QFileInfo::exists(path))
            wanted.insert(path);
    const QStringList watchedList = m_watcher.files() + m_watcher.directories();
    const QSet<QString> watched(watchedList.cbegin(), watchedList.cend());
    const QSet<QString> gone = watched - wanted;
    const QSet<QString> missing = wanted - watched;
    if (!gone.isEmpty())
        m_watcher.removePaths(QStringList(gone.cbegin(), gone.cend()));
    if (!missing.isEmpty())
        m_watcher.addPaths(QStringList(missing.cbegin(), missing.cend()));
}

void FolderWatch::stop() {
    const QStringList all = m_watcher.files() + m_watcher.directories();
    if (!all.isEmpty())
        m_watcher.removePaths(all);
    m_settle.stop();
    m_files.clear();
    m_folders.clear();
}
