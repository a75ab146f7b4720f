#include "slots/following/changefollower.h"

#include "slots/following/folderwatch.h"

#include <QElapsedTimer>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Keys of the queue that are not names in "Presets" (a name never holds a "/").
const QString kUnknownKey = u"/presets"_s;
const QString kNamesFileKey = u"/names"_s;
const QString kNamesLoadedKey = u"/names loaded"_s;

} // namespace

qint64 ChangeFollower::steadyNow() {
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

ChangeFollower::ChangeFollower(FolderWatch& watch, Clock clock, QObject* parent)
    : QObject(parent), m_watch(watch), m_clock(std::move(clock)) {
    m_timer.setParent(this); // so that it can be found by its name
    m_timer.setObjectName(u"changeFollowerTimer"_s);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ChangeFollower::wake);
    connect(&m_watch, &FolderWatch::changed, this, &ChangeFollower::noteNames);
    connect(&m_watch, &FolderWatch::changedUnknown, this, &ChangeFollower::noteUnknown);
}

void ChangeFollower::namesLoaded() {
    // Shown as a change would be: at once, or once no dialog is open.
    m_queue.note(kNamesLoadedKey, m_clock() - SettleQueue::kCeilingMilliseconds);
    schedule();
}

void ChangeFollower::followProfile(const QString& presets, const QString& namesFile) {
    const QFileInfo names(namesFile);
    m_presets = QFileInfo(presets).absoluteFilePath();
    m_namesDir = names.absolutePath();
    m_namesFile = names.fileName();
    m_watch.watch({m_presets, m_namesDir});
}

void ChangeFollower::stop() {
    m_watch.stop();
    m_timer.stop();
    m_queue = SettleQueue();
}

void ChangeFollower::noteNames(const QString& folder, const QStringList& names) {
    const qint64 now = m_clock();
    if (folder == m_presets)
        for (const QString& name : names)
            m_queue.note(name, now);
    // The names file is replaced whole by every writer: only its own name counts in its folder.
    if (folder == m_namesDir && names.contains(m_namesFile))
        m_queue.note(kNamesFileKey, now);
    schedule();
}

void ChangeFollower::noteUnknown(const QString& folder) {
    const qint64 now = m_clock();
    if (folder == m_presets)
        m_queue.note(kUnknownKey, now);
    if (folder == m_namesDir)
        m_queue.note(kNamesFileKey, now);
    schedule();
}

void ChangeFollower::schedule() {
    const auto next = m_queue.nextRipe();
    if (!next) {
        m_timer.stop();
        return;
    }
    m_timer.start(static_cast<int>(std::max<qint64>(0, *next - m_clock())));
}

void ChangeFollower::wake() {
    if (held()) {
        if (m_queue.empty() || m_toldHeldBack)
            return;
        if (m_queue.nextRipe().value_or(0) > m_clock()) {
            schedule(); // woken a little early
            return;
        }
        m_toldHeldBack = true;
        emit heldBack();
        return;
    }
    FolderChanges changes;
    for (const QString& key : m_queue.takeRipe(m_clock())) {
        if (key == kUnknownKey)
            changes.presetsUnknown = true;
        else if (key == kNamesFileKey)
            changes.namesFile = true;
        else if (key == kNamesLoadedKey)
            changes.namesLoaded = true;
        else
            changes.presetsNames.append(key);
    }
    if (changes.presetsUnknown)
        changes.presetsNames.clear();
    if (changes.presetsUnknown || changes.namesFile || changes.namesLoaded || !changes.presetsNames.isEmpty())
        emit ripe(changes);
    schedule();
}

void ChangeFollower::release() {
    if (--m_holds > 0)
        return;
    m_toldHeldBack = false;
    // Followed once control is back in the event loop, after the operation that held it has shown its result.
    if (!m_queue.empty())
        m_timer.start(0);
}
