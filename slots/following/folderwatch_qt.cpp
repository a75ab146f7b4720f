/*
 * Uses QFileSystemWatcher, which only says that a folder changed: directoryChanged is passed
 * straight on as changedUnknown, so changed() is never emitted here.
 */
#include "slots/following/folderwatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

using namespace Qt::StringLiterals;

// Elsewhere Qt's watch tells that a folder changed, not what in it.
struct FolderWatch::Backend {
    QFileSystemWatcher watcher;
};

FolderWatch::FolderWatch(QObject* parent) : QObject(parent), m_backend(std::make_unique<Backend>()) {
    connect(&m_backend->watcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatch::changedUnknown);
}

FolderWatch::~FolderWatch() = default;

// Each path is added once; paths that are not folders are skipped.
void FolderWatch::watch(const QStringList& folders) {
    const QStringList watched = m_backend->watcher.directories();
    for (const QString& folder : watched)
        if (!folders.contains(folder))
            m_backend->watcher.removePath(folder);
    for (const QString& folder : folders)
        if (!watched.contains(folder) && QFileInfo(folder).isDir())
            m_backend->watcher.addPath(folder);
}

void FolderWatch::stop() {
    watch({});
}

QStringList FolderWatch::folders() const {
    return m_backend->watcher.directories();
}
