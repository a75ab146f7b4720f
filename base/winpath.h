#pragma once

#include <QString>

// Windows-style path pieces, with "/" and "\" both taken as separators.
namespace winpath {

inline bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

// The drive at the front of a path: "C:" or a UNC share ("//server/share"); empty when there is none.
QString drive(const QString& path);

// The path up to its last separator, trailing separators removed unless only a root would remain;
// the drive stays in front. "C:/x.bin" gives "C:/", "C:/a/b/x.bin" gives "C:/a/b".
QString directoryPart(const QString& path);

} // namespace winpath

// A path as the user sees it: with the system's own separators ("\" on Windows).
QString nativePath(const QString& path);

#ifdef Q_OS_WIN
#include <string>
// The path as the Windows API takes it: absolute, with "\" separators, and beyond the old limit of 260
// characters in its long form ("\\?\C:\..." or "\\?\UNC\server\share\..."), which every version of Windows
// takes. Qt's own file classes do the same by themselves.
std::wstring win32Path(const QString& path);
#endif
