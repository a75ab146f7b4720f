#include "store/jsonmapfile.h"

#include "store/jsonstringmap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

Result<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result<QByteArray>::failure(file.errorString());
    return Result<QByteArray>::success(bytes);
}

} // namespace

QString JsonMapFile::displayPath() const {
    return QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath());
}

JsonMapFile::Loaded JsonMapFile::load() const {
    if (!QFileInfo(m_path).isFile())
        return {};
    const auto bytes = readWhole(m_path);
    if (!bytes)
        return {State::Unusable, {}, u"Cannot read file %1:\n%2."_s.arg(displayPath(), bytes.error())};
    auto map = jsonmap::decode(*bytes);
    if (!map)
        return {State::Unusable, {}, u"The file %1 cannot be used: %2."_s.arg(displayPath(), map.error())};
    return {State::Loaded, map.value(), {}};
}

Status JsonMapFile::keepUnusableFile() const {
    if (load().state != State::Unusable)
        return Status::success();
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    QString aside = u"%1.unusable-%2"_s.arg(m_path, stamp);
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = u"%1.unusable-%2-%3"_s.arg(m_path, stamp).arg(n);
    QFile file(m_path);
    if (!file.rename(aside))
        return Status::failure(u"Cannot keep the unusable file %1 as %2:\n%3."_s.arg(
            displayPath(), QDir::toNativeSeparators(QFileInfo(aside).absoluteFilePath()), file.errorString()));
    return Status::success();
}

Status JsonMapFile::save(const OrderedStringMap& map) const {
    if (Status kept = keepUnusableFile(); !kept)
        return kept;
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(jsonmap::encode(map));
        if (file.commit())
            return Status::success();
    }
    return Status::failure(u"Cannot write file %1:\n%2."_s.arg(displayPath(), file.errorString()));
}
