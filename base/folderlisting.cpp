/*
 * Lists a folder's entries, each with the kind the listing itself reports, and looks up one path's
 * kind either as a listing would give it (links not followed) or with links followed. On Windows
 * this is done with FindFirstFileExW/FindNextFileW and the entry's attributes; elsewhere with
 * opendir/readdir and d_type, plus std::filesystem status calls. Both listings skip "." and "..".
 * A failed listing becomes one translated message through FolderListing::listFailure that names
 * the folder by its native path.
 */
#include "base/folderlisting.h"

#include "base/fileio.h"
#include "base/winpath.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <system_error>

#ifndef Q_OS_WIN
#include <dirent.h>
#endif

namespace {

// Exists only to give tr() its own translation context; the message joins the folder's native path
// and the system's reason into one sentence.
class FolderListing {
    Q_DECLARE_TR_FUNCTIONS(FolderListing)
  public:
    static QString listFailure(const QString& path, const QString& reason) {
        return tr("Cannot list folder %1:\n%2.").arg(nativePath(path), reasonText(reason));
    }
};

#ifndef Q_OS_WIN
QString systemText(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

// none, not_found and unknown become Unknown; block and character devices, fifos, sockets and any
// other type fall to Other.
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
#endif

} // namespace

#ifdef Q_OS_WIN
// On Windows the system's own listing: it takes paths of any length (win32Path), gives each entry's kind from the
// same call, and tells a folder that cannot be read, where Qt's listing would give an empty one.
Result<std::vector<FolderEntry>> listFolder(const QString& path) {
    using R = Result<std::vector<FolderEntry>>;
    WIN32_FIND_DATAW data{};
    // The "\*" pattern matches every name inside the folder rather than the folder itself.
    const std::wstring pattern = win32Path(path) + L"\\*";
    HANDLE find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
    // Nothing was opened yet, so there is no handle to close; the reason is read before any other
    // call can overwrite the last error.
    if (find == INVALID_HANDLE_VALUE)
        return R::failure(FolderListing::listFailure(path, qt_error_string(static_cast<int>(GetLastError()))));
    std::vector<FolderEntry> entries;
    do {
        const QString name = QString::fromWCharArray(data.cFileName);
        if (name == u"." || name == u"..")
            continue;
        const DWORD attributes = data.dwFileAttributes;
        // The reparse-point test comes first because a link to a folder also carries the directory
        // attribute, and it must be reported as Symlink.
        const EntryKind kind = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? EntryKind::Symlink
                               : (attributes & FILE_ATTRIBUTE_DIRECTORY)   ? EntryKind::Directory
                                                                           : EntryKind::Regular;
        entries.push_back({name, kind});
    } while (FindNextFileW(find, &data));
    // The last error is read before FindClose can change it. ERROR_NO_MORE_FILES is the normal
    // end; any other error means the listing stopped early, and the entries gathered so far are
    // dropped.
    const DWORD error = GetLastError();
    FindClose(find);
    if (error != ERROR_NO_MORE_FILES)
        return R::failure(FolderListing::listFailure(path, qt_error_string(static_cast<int>(error))));
    return R::success(std::move(entries));
}

std::optional<EntryKind> entryAt(const QString& path) {
    WIN32_FIND_DATAW data{};
    // No wildcard is appended, so the path itself is the pattern and at most one entry is read (no
    // large fetch).
    HANDLE find = FindFirstFileExW(win32Path(path).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FindClose(find);
    // The system finds "05.BIN" for "05.bin": only the spelling on disk is that entry.
    if (QString::fromWCharArray(data.cFileName) != QFileInfo(path).fileName())
        return std::nullopt;
    const DWORD attributes = data.dwFileAttributes;
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? EntryKind::Symlink
           : (attributes & FILE_ATTRIBUTE_DIRECTORY)   ? EntryKind::Directory
                                                       : EntryKind::Regular;
}

// QFileInfo follows links, so this never returns Symlink. Anything that exists but is neither a
// folder nor a file is Other.
EntryKind kindOf(const QString& path, QString* why) {
    const QFileInfo info(path);
    if (!info.exists()) {
        if (why)
            *why = systemErrorText(ENOENT);
        return EntryKind::Unknown;
    }
    return info.isDir() ? EntryKind::Directory : info.isFile() ? EntryKind::Regular : EntryKind::Other;
}

bool pathTooLong(const QString&) {
    // Paths of any length are taken in their long form (win32Path).
    return false;
}
#else
namespace {

// encodeName gives the bytes of the local file-name encoding, the same bytes that opendir
// receives.
std::filesystem::path nativeFsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

Result<std::vector<FolderEntry>> listFolder(const QString& path) {
    using R = Result<std::vector<FolderEntry>>;
    // The system's own listing: each entry's kind comes with its name (d_type), with no look-up per name.
    DIR* folder = ::opendir(QFile::encodeName(path).constData());
    if (!folder)
        return R::failure(FolderListing::listFailure(path, systemErrorText(errno)));
    std::vector<FolderEntry> entries;
    for (;;) {
        // readdir returns null both at the end and on error; only errno, reset before each call,
        // tells them apart.
        errno = 0;
        // readdir() is safe on a stream that no other thread reads (readdir_r() is deprecated for it).
        const dirent* entry = ::readdir(folder); // NOLINT(concurrency-mt-unsafe)
        if (!entry)
            break;
        const char* name = entry->d_name;
        // Skips exactly "." and "..". Names such as ".hidden" or "..x" fail the terminator checks
        // and are kept.
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        EntryKind kind = EntryKind::Unknown;
        switch (entry->d_type) {
        case DT_REG:
            kind = EntryKind::Regular;
            break;
        case DT_DIR:
            kind = EntryKind::Directory;
            break;
        case DT_LNK:
            kind = EntryKind::Symlink;
            break;
        // File systems that do not fill d_type leave the kind Unknown, which a caller resolves
        // with kindOf.
        case DT_UNKNOWN:
            break;
        default:
            kind = EntryKind::Other;
        }
        entries.push_back({QFile::decodeName(name), kind});
    }
    // errno is captured before closedir can change it; on error, the entries read so far are
    // discarded.
    const int error = errno;
    ::closedir(folder);
    if (error != 0)
        return R::failure(FolderListing::listFailure(path, systemErrorText(error)));
    return R::success(std::move(entries));
}

std::optional<EntryKind> entryAt(const QString& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link is reported as Symlink. Any lookup error
    // gives none, as not_found does.
    const auto status = std::filesystem::symlink_status(nativeFsPath(path), error);
    if (error || status.type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    return kindOfType(status.type());
}

EntryKind kindOf(const QString& path, QString* why) {
    std::error_code error;
    // status follows links, so the kind is the link target's kind. A failed lookup gives Unknown
    // plus the error's message.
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
    // Only the error code matters. Any other error, or success, gives false.
    [[maybe_unused]] const auto status = std::filesystem::status(nativeFsPath(path), error);
    return error == std::errc::filename_too_long;
}
#endif
