#include "store/jsonmapfile.h"

#include "base/sharedlock.h"
#include "base/winpath.h"
#include "store/jsonstringmap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class JsonFileText {
    Q_DECLARE_TR_FUNCTIONS(JsonMapFile)
  public:
    static QString unusable(const QString& path, const QString& why) {
        return tr("The file %1 cannot be used: %2.").arg(nativePath(path), why);
    }
    static QString cannotKeepAside(const QString& path, const QString& aside, const QString& reason) {
        return tr("Cannot keep the unusable file %1 as %2:\n%3.")
            .arg(nativePath(path), nativePath(aside), reasonText(reason));
    }
};

} // namespace

JsonMapFile::JsonMapFile(const QString& path, OrderedStringMap defaults)
    : m_path(QFileInfo(path).absoluteFilePath()), m_table(std::move(defaults)) {}

QString JsonMapFile::folder() const {
    return QFileInfo(m_path).absolutePath();
}

JsonMapFile::Read JsonMapFile::read(QString* reason) {
    if (!QFileInfo(m_path).isFile())
        return Read::Absent;
    const FileStamp stamp = FileStamp::of(m_path);
    // A names file of a million names is about 60 MB; the cap only keeps a device or a runaway file out.
    constexpr qint64 kMaxJsonFileSize = qint64(1) << 30;
    auto bytes = readRegularFile(m_path, kMaxJsonFileSize);
    if (!bytes) {
        // Not read (no permission, a disk error, another program holding it): nothing is known of its content.
        *reason = bytes.error();
        return Read::Unreadable;
    }
    auto map = jsonmap::decode(*bytes);
    if (!map) {
        *reason = JsonFileText::unusable(m_path, map.error());
        return Read::Unusable;
    }
    m_text = MapText::read(std::move(bytes.value()), *map);
    m_table = std::move(map.value());
    for (const auto& [key, value] : m_unwritten.entries())
        m_table.set(key, value);
    m_known = stamp;
    return Read::Loaded;
}

Status JsonMapFile::load() {
    QString reason;
    const Read result = read(&reason);
    if (result == Read::Unusable || result == Read::Unreadable)
        return Status::failure(reason);
    return Status::success();
}

Status JsonMapFile::keepUnusableFile() {
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = u"%1.unusable-%2"_s.arg(m_path, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = u"%1.unusable-%2-%3"_s.arg(m_path, stamp).arg(n);
    QFile file(m_path);
    if (!file.rename(aside))
        return Status::failure(JsonFileText::cannotKeepAside(m_path, aside, file.errorString()));
    return Status::success();
}

Status JsonMapFile::set(const QString& key, const QString& value) {
    m_unwritten.set(key, value);
    m_table.set(key, value);
    return write();
}

Status JsonMapFile::refresh() {
    if (!changedOnDisk())
        return Status::success();
    // Another program wrote the file (or removed it, and then the table is written back whole). Only a file that
    // was read and holds no table is kept aside; one that could not be read stops the write, so nothing it holds
    // is written over.
    QString reason;
    switch (read(&reason)) {
    case Read::Unusable:
        return keepUnusableFile();
    case Read::Unreadable:
        return Status::failure(reason);
    case Read::Absent:
    case Read::Loaded:
        break;
    }
    return Status::success();
}

Result<QStringList> JsonMapFile::addMissing(const QList<OrderedStringMap::Entry>& members) {
    using R = Result<QStringList>;
    const SharedLock::Hold hold = SharedLock::hold(folder());
    if (!hold.ok())
        return R::failure(hold.error());
    if (Status refreshed = refresh(); !refreshed)
        return R::failure(refreshed.error());
    QStringList added;
    for (const auto& [key, value] : members) {
        if (m_table.indexOf(key))
            continue;
        m_unwritten.set(key, value);
        m_table.set(key, value);
        added.append(key);
    }
    if (added.isEmpty())
        return R::success(added);
    if (Status written = write(); !written)
        return R::failure(written.error());
    return R::success(added);
}

Status JsonMapFile::writeCopy(const QString& target) {
    const SharedLock::Hold hold = SharedLock::hold(folder());
    if (!hold.ok())
        return Status::failure(hold.error());
    if (Status refreshed = refresh(); !refreshed)
        return refreshed;
    return writeFileAtomically(target, jsonmap::encode(m_table));
}

Status JsonMapFile::write() {
    const SharedLock::Hold hold = SharedLock::hold(folder());
    if (!hold.ok())
        return Status::failure(hold.error());
    if (Status refreshed = refresh(); !refreshed)
        return refreshed;
    // The unwritten changes go into the text line by line; anything else is encoded whole.
    bool spliced = m_text.has_value();
    for (const auto& [key, value] : m_unwritten.entries()) {
        if (!spliced)
            break;
        const auto index = m_table.indexOf(key);
        spliced = index && m_text->set(*index, key, value);
    }
    if (!spliced || m_text->members() != m_table.size())
        m_text = MapText::encoded(m_table);
    Status written = writeFileAtomically(m_path, m_text->bytes());
    if (written) {
        m_unwritten = {};
        m_known = FileStamp::of(m_path);
    }
    return written;
}
