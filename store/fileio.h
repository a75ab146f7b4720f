#pragma once

#include "formats/result.h"

#include <QByteArray>
#include <QString>

// Whole-file reads and writes whose failures name the file and the reason.

Result<QByteArray> readWholeFile(const QString& path);

// Creates or replaces the file atomically: the old content stays whole until the new one is on disk.
Status writeFileAtomically(const QString& path, const QByteArray& bytes);

QString nativePath(const QString& path);
