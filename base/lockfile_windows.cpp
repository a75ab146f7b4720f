// The lock file on Windows: the system's lock is the open file itself, opened without deletion sharing, so that
// nobody can remove or replace it while its holder has it open. Making it (CREATE_NEW) is the one step that takes
// the lock.
#include "base/lockfile.h"

#include "base/lockfile_p.h"
#include "base/winpath.h"

#include <windows.h>

namespace lockfile {
namespace {

qint64 fileTimeOf(const FILETIME& time) {
    return static_cast<qint64>((quint64(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

QString lastErrorText(DWORD error) {
    return qt_error_string(static_cast<int>(error));
}

// The volume and the file's number on it, which stay the file's whatever its name.
struct FileIdentity {
    DWORD volume = 0;
    quint64 index = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::optional<FileIdentity> identityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber,
                        (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

} // namespace

Entry inspect(const QString& path) {
    Entry entry;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(win32Path(path).c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
            entry.kind = Entry::Kind::Other;
            entry.notAFile = lastErrorText(error);
        }
        return entry;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        entry.kind = Entry::Kind::Other;
        entry.notAFile = LockFileText::folder();
        return entry;
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        entry.kind = Entry::Kind::Other;
        entry.notAFile = LockFileText::link();
        return entry;
    }
    entry.kind = Entry::Kind::Regular;
    entry.stamp = FileStamp::of(path);
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    entry.age = std::chrono::milliseconds((fileTimeOf(now) - fileTimeOf(data.ftLastWriteTime)) / 10'000);
    return entry;
}

bool Held::stillHeld() const {
    if (m_path.isEmpty())
        return false;
    // Opened for no access at all, with every sharing, so that it disturbs nobody.
    HANDLE there = CreateFileW(win32Path(m_path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (there == INVALID_HANDLE_VALUE)
        return false;
    const auto mine = identityOf(m_handle);
    const bool same = mine && identityOf(there) == mine;
    CloseHandle(there);
    return same;
}

void Held::release() {
    if (m_path.isEmpty())
        return;
    // Nobody else can remove or replace the file while it is open here (no deletion sharing).
    CloseHandle(m_handle);
    DeleteFileW(win32Path(m_path).c_str());
    m_path.clear();
}

void touch(Handle handle) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    SetFileTime(handle, nullptr, nullptr, &now);
}

Made make(const QString& path) {
    Made made;
    const std::wstring name = win32Path(path);
    // Read sharing only: no other program can remove the file while it is held.
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        made.exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || error == ERROR_SHARING_VIOLATION ||
                      (error == ERROR_ACCESS_DENIED && GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES);
        if (!made.exists)
            made.cannotMake = lastErrorText(error);
        return made;
    }
    const QByteArray text = holderText();
    DWORD written = 0;
    if (!WriteFile(handle, text.constData(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != static_cast<DWORD>(text.size())) {
        made.cannotMake = lastErrorText(GetLastError());
        CloseHandle(handle);
        DeleteFileW(name.c_str());
        return made;
    }
    made.held.emplace(handle, path);
    return made;
}

TakeOver removeLeftOver(const QString& path, const FileStamp& seen, QString* reason) {
    if (FileStamp::of(path) != seen)
        return TakeOver::Changed;
    if (DeleteFileW(win32Path(path).c_str()))
        return TakeOver::Removed;
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION)
        return TakeOver::InUse;
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return TakeOver::Changed;
    *reason = lastErrorText(error);
    return TakeOver::Failed;
}

bool folderIsReadOnly(const QString&) {
    // Windows tells no such thing cheaply; a folder that takes no file fails make() already.
    return false;
}

} // namespace lockfile
