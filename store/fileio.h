#pragma once

#include "formats/result.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Whole-file reads and writes whose failures name the file and the reason.

Result<QByteArray> readWholeFile(const QString& path);

// Creates or replaces the file atomically: the old content stays whole until every byte of the new one has been
// written. On failure the file is as it was (a new file is not created) and the reason names the file.
// `permissions`, when given, are set on the new file (as a copy keeps its source's).
Status writeFileAtomically(const QString& path, const QByteArray& bytes,
                           std::optional<QFileDevice::Permissions> permissions = std::nullopt);

QString nativePath(const QString& path);

// Writes every byte at the device's position and flushes. False on any failure; the device's errorString() then
// gives the system's reason. Open the device Unbuffered, so that the reason is the first failure's.
bool writeAll(QFileDevice& file, const QByteArray& bytes);
