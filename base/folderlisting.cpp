#include "base/folderlisting.h"

#include "base/fileio.h"
#include "base/winpath.h"

#include <QCoreApplication>
#include <QFile>

#include <system_error>

namespace {

class FolderListing {
    Q_DECLARE_TR_FUNCTIONS(FolderListing)
  public:
    static QString listFailure(const QString& path, const QString& reason) {
        return tr("Cannot list folder %1:\n%2.").arg(nativePath(path), reasonText(reason));
    }
};

QString systemText(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

EntryKind kindOfType(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
    case file_type::regular:
        return EntryKind::Regular;
    case file_type::directory:
        return EntryKind::Directory;
    case file_type::symlink:
        return EntryKind::Symlink;
    case file_type::none:
    case file_type::not_found:
    case file_type::unknown:
        return EntryKind::Unknown;
    default:
        return EntryKind::Other;
    }
}

} // namespace

std::filesystem::path nativeFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

Result<std::vector<FolderEntry>> listFolder(const QString& path) {
    using R = Result<std::vector<FolderEntry>>;
    std::error_code error;
    std::filesystem::directory_iterator it(nativeFsPath(path), error);
    std::vector<FolderEntry> entries;
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
#ifdef Q_OS_WIN
        QString name = QString::fromStdWString(it->path().filename().native());
#else
        QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().native()));
#endif
        // The kind the listing carries (d_type): a link or an unknown kind stays so, without a look-up here.
        EntryKind kind = EntryKind::Unknown;
        std::error_code kindError;
        if (it->is_symlink(kindError))
            kind = EntryKind::Symlink;
        else if (it->is_regular_file(kindError))
            kind = EntryKind::Regular;
        else if (it->is_directory(kindError))
            kind = EntryKind::Directory;
        else if (!kindError && it->exists(kindError))
            kind = EntryKind::Other;
        entries.push_back({std::move(name), kind});
    }
    if (error)
        return R::failure(FolderListing::listFailure(path, systemText(error)));
    return R::success(std::move(entries));
}

EntryKind kindOf(const QString& path, QString* why) {
    std::error_code error;
    const auto status = std::filesystem::status(nativeFsPath(path), error);
    if (error) {
        if (why)
            *why = systemText(error);
        return EntryKind::Unknown;
    }
    return kindOfType(status.type());
}

bool pathTooLong(const QString& path) {
    std::error_code error;
    [[maybe_unused]] const auto status = std::filesystem::status(nativeFsPath(path), error);
    return error == std::errc::filename_too_long;
}
