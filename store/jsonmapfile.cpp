#include "store/jsonmapfile.h"

#include "base/backgroundwork.h"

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
    static QString tooLarge() {
        return tr("it is larger than %1 MB, far more than Slotmark ever writes into it")
            .arg(JsonMapFile::kMaxSize / 1024 / 1024);
    }
    static QString cannotKeepAside(const QString& path, const QString& aside, const QString& reason) {
        return tr("Cannot keep the unusable file %1 as %2:\n%3.")
            .arg(nativePath(path), nativePath(aside), reasonText(reason));
    }
    static QString doubled(const QString& path, const QStringList& keys, const OrderedStringMap& map) {
        const QString& key = keys.first();
        const QString used = map.value(key).value_or(QString());
        const QString later = tr("Before the file is next written, its text as it is now is kept beside it under "
                                 "another name.");
        if (keys.size() == 1)
            return tr("The file %1 gives \"%2\" more than once (edited by hand?); the last one, \"%3\", is used.")
                       .arg(nativePath(path), key, used) +
                   u' ' + later;
        return tr("The file %1 gives %n keys more than once (edited by hand?), the first of them \"%2\"; for each, "
                  "the last one is used (for \"%2\": \"%3\").",
                  nullptr, static_cast<int>(keys.size()))
                   .arg(nativePath(path), key, used) +
               u' ' + later;
    }
    static QString keptAside(const QString& path, const QString& aside) {
        return tr("The file %1 could not be used as it was, so before it was written again its text was kept as "
                  "%2.")
            .arg(nativePath(path), nativePath(aside));
    }
};

} // namespace

JsonMapFile::JsonMapFile(const QString& path, OrderedStringMap defaults)
    : m_path(QFileInfo(path).absoluteFilePath()), m_table(std::move(defaults)) {}

QString JsonMapFile::folder() const {
    return QFileInfo(m_path).absolutePath();
}

JsonMapFile::Content JsonMapFile::readContent(const QString& path, const std::atomic<bool>* cancelled) {
    Content content;
    if (!QFileInfo(path).isFile())
        return content;
    content.stamp = FileStamp::of(path);
    auto bytes = readRegularFile(path, kMaxSize, JsonFileText::tooLarge());
    if (!bytes) {
        // Not read (no permission, a disk error, another program holding it): nothing is known of its content.
        content.kind = Content::Kind::Unreadable;
        content.reason = bytes.error();
        return content;
    }
    if (cancelled && *cancelled)
        return Content{};
    std::vector<qsizetype> lines;
    auto map = jsonmap::decode(*bytes, &content.doubled, &lines, cancelled);
    if (cancelled && *cancelled)
        return Content{};
    if (!map) {
        content.kind = Content::Kind::Unusable;
        content.reason = JsonFileText::unusable(path, map.error());
        return content;
    }
    content.kind = Content::Kind::Loaded;
    // The text and the table share the file's bytes.
    if (!lines.empty())
        content.text = MapText::laidOut(std::move(bytes.value()), std::move(lines));
    content.map = std::move(map.value());
    return content;
}

Status JsonMapFile::takeIn(Content& content) {
    Status status = Status::success();
    switch (content.kind) {
    case Content::Kind::Unusable:
    case Content::Kind::Unreadable:
        status = Status::failure(content.reason);
        break;
    case Content::Kind::Absent:
        break;
    case Content::Kind::Loaded:
        std::swap(m_text, content.text);
        std::swap(m_table, content.map);
        for (const auto& [key, value] : m_unwritten.entries())
            m_table.set(key, value);
        m_known = content.stamp;
        if (!content.doubled.isEmpty()) {
            m_toKeepAside = content.stamp;
            m_notices.append(JsonFileText::doubled(m_path, content.doubled, m_table));
        }
        break;
    }
    m_lastLoad = LastLoad{content.stamp, content.kind, status};
    return status;
}

bool JsonMapFile::loadNeeded() const {
    // A file that could not be read is tried again: a change of its permissions leaves its stamp as it was.
    return !m_lastLoad || m_lastLoad->kind == Content::Kind::Unreadable || FileStamp::of(m_path) != m_lastLoad->stamp;
}

Status JsonMapFile::load() {
    if (!loadNeeded())
        return m_lastLoad->status;
    Content content = readContent(m_path);
    return takeIn(content);
}

QString JsonMapFile::takeNotice() {
    QString notice = m_notices.join(u"\n\n"_s);
    m_notices.clear();
    return notice;
}

Status JsonMapFile::keepAside(const FileStamp& stamp) {
    if (stamp == m_keptAside)
        return Status::success();
    const QString time = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = u"%1.unusable-%2"_s.arg(m_path, time);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = u"%1.unusable-%2-%3"_s.arg(m_path, time).arg(n);
    // A second name for the file as it is, so that at every moment the file keeps its name too; where the file
    // system has no links, a copy.
    bool nameTaken = false;
    Status kept = linkFile(m_path, aside, &nameTaken);
    if (!kept && !nameTaken) {
        const auto bytes = readRegularFile(m_path, kMaxSize, JsonFileText::tooLarge());
        kept = bytes ? writeFileAtomically(aside, *bytes) : Status::failure(bytes.error());
    }
    if (!kept)
        return Status::failure(JsonFileText::cannotKeepAside(m_path, aside, kept.error()));
    m_keptAside = stamp;
    m_notices.append(JsonFileText::keptAside(m_path, aside));
    return Status::success();
}

Status JsonMapFile::set(const QString& key, const QString& value) {
    // The file already holds it, as this program last read or wrote it: nothing to write (a reload of the same
    // folder, a name saved again).
    if (m_unwritten.size() == 0 && m_table.value(key) == value && m_known.exists() && !changedOnDisk())
        return Status::success();
    m_unwritten.set(key, value);
    m_table.set(key, value);
    return write();
}

Status JsonMapFile::refresh() {
    if (changedOnDisk()) {
        // Another program wrote the file (or removed it, and then the table is written back whole). A file that
        // was read and holds no table is kept aside; one that could not be read stops the write, so nothing it
        // holds is written over.
        Content content;
        if (QFileInfo(m_path).size() <= kReadAtOnce)
            content = readContent(m_path);
        else
            BackgroundWork::runAndWait([&] { content = readContent(m_path); }, BusyWait::For::Names);
        Status read = takeIn(content);
        if (content.kind == Content::Kind::Unusable)
            return keepAside(content.stamp);
        if (content.kind == Content::Kind::Unreadable)
            return read;
    }
    // The file as read gives a key twice: its text is kept before the write replaces it.
    if (m_toKeepAside.exists() && m_toKeepAside == m_known)
        return keepAside(m_toKeepAside);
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
    // The bytes the file holds now, when they are the text kept of it: a write that would give the same bytes
    // is not made (nothing would change on disk but its time).
    const bool unchangedOnDisk = m_known.exists() && !changedOnDisk() && m_text.has_value();
    const QByteArray before = unchangedOnDisk ? m_text->bytes() : QByteArray();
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
    if (unchangedOnDisk && m_text->bytes() == before && m_toKeepAside != m_known) {
        m_unwritten = {};
        return Status::success();
    }
    Status written = writeFileAtomically(m_path, m_text->bytes());
    if (written) {
        m_unwritten = {};
        m_known = FileStamp::of(m_path);
        m_toKeepAside = {};
        m_lastLoad = LastLoad{m_known, Content::Kind::Loaded, Status::success()};
    }
    return written;
}
