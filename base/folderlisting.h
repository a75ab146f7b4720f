#pragma once

#include "base/result.h"

#include <QString>

#include <optional>
#include <vector>

// What kind of entry a name in a folder is, as far as the listing itself tells (no look-up per name). A link
// and an entry of unknown kind need a look-up (kindOf) to tell what they stand for.
enum class EntryKind : unsigned char { Regular, Directory, Symlink, Other, Unknown };

struct FolderEntry {
    QString name;
    EntryKind kind = EntryKind::Unknown;
};

// The entries of a folder, in no particular order. On failure, the reason names the folder.
Result<std::vector<FolderEntry>> listFolder(const QString& path);

// The entry of that exact name in its folder, as a listing would give its kind (a link is a link), or none when
// there is no such entry. On a file system that ignores letter case, only the name as spelled on disk counts.
std::optional<EntryKind> entryAt(const QString& path);

// What the path stands for, links followed; Unknown when it cannot be looked up (`why` then says why).
EntryKind kindOf(const QString& path, QString* why = nullptr);

// True when the system refuses the path itself as too long (the whole path, or one of its names).
bool pathTooLong(const QString& path);
