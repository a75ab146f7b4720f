#include "store/jsonmapfile.h"

#include "store/fileio.h"
#include "store/jsonstringmap.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

JsonMapFile::JsonMapFile(const QString& path) : m_path(QFileInfo(path).absoluteFilePath()) {}

JsonMapFile::Loaded JsonMapFile::load() const {
    if (!QFileInfo(m_path).isFile())
        return {};
    const auto bytes = readWholeFile(m_path);
    if (!bytes)
        return {State::Unusable, {}, bytes.error()};
    auto map = jsonmap::decode(*bytes);
    if (!map)
        return {State::Unusable, {}, u"The file %1 cannot be used: %2."_s.arg(nativePath(m_path), map.error())};
    rememberKnownGood();
    return {State::Loaded, map.value(), {}};
}

void JsonMapFile::rememberKnownGood() const {
    const QFileInfo info(m_path);
    m_knownSize = info.size();
    m_knownModified = info.lastModified();
}

bool JsonMapFile::isKnownGood() const {
    const QFileInfo info(m_path);
    return m_knownSize >= 0 && info.isFile() && info.size() == m_knownSize && info.lastModified() == m_knownModified;
}

Status JsonMapFile::keepUnusableFile() const {
    if (isKnownGood() || load().state != State::Unusable)
        return Status::success();
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = u"%1.unusable-%2"_s.arg(m_path, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = u"%1.unusable-%2-%3"_s.arg(m_path, stamp).arg(n);
    QFile file(m_path);
    if (!file.rename(aside))
        return Status::failure(u"Cannot keep the unusable file %1 as %2:\n%3."_s.arg(
            nativePath(m_path), nativePath(aside), file.errorString()));
    return Status::success();
}

Status JsonMapFile::save(const OrderedStringMap& map) const {
    if (Status kept = keepUnusableFile(); !kept)
        return kept;
    Status written = writeFileAtomically(m_path, jsonmap::encode(map));
    if (written)
        rememberKnownGood();
    return written;
}
