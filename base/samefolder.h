#pragma once

#include <QString>

// What tells one folder from another however it is spelled: its path with links resolved (its absolute, cleaned
// path when it does not exist), in one letter case on Windows, whose file names ignore it. Two paths name the
// same folder when their identities are equal.
QString folderIdentity(const QString& path);
