#pragma once

#include <QByteArray>
#include <QString>

// Slot preset files made in a test, a benchmark or the Windows smoke test, and their bytes on disk.

// A slot preset file: `size` bytes, XNAME at 8, name at 40, and a fingerprint region filled from `seed`
// (different seeds give different fingerprints).
QByteArray presetBytes(const QByteArray& xname, const QByteArray& name, int seed, qsizetype size = 700);

// The bytes with the name field (bytes 40..71) set to `name`, as Save slot writes it.
QByteArray withNameField(const QByteArray& bytes, const char* name);

// Writes the bytes as the whole file; false when that failed.
bool saveBytes(const QString& path, const QByteArray& bytes);
// The file's bytes, or "<missing>" when it cannot be read.
QByteArray readFile(const QString& path);
