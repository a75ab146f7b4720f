#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Serialized preset file:
//   bytes  0..2   magic "gMp"
//   bytes 28..29  filesizeData, signed 16-bit little-endian
//   bytes 36..    string area: leading string, XNAME, frontend, pvehicle (each NUL-terminated), then the tail
// Bytes 0..35 are the header; everything the rewrite does not name is copied unchanged.
namespace serpreset {

inline constexpr qsizetype kHeaderSize = 36;
inline constexpr qsizetype kFilesizeOffset = 28;
inline constexpr int kFilesizeIncrease = 200;

struct SerPreset {
    // The string area split at its first four NULs: leading string, XNAME, frontend, pvehicle, tail.
    // Only four pieces when the area holds exactly three NULs (then there is no tail).
    QList<QByteArray> presetChunk;
    qint16 filesizeData = 0;
    QString xname;
    QString frontend;
    QString pvehicle;

    bool hasTail() const { return presetChunk.size() == 5; }
};

// True when the data begins with the three bytes "gMp" (case-sensitive).
bool isSerPreset(const QByteArray& data);

// Splits the string area and decodes XNAME, frontend and pvehicle as strict UTF-8.
Result<SerPreset> parseSerPreset(const QByteArray& data);

// Builds the new file from a 36-byte header (read again just before saving), the parse made when the file
// was opened, and the three new values. Every occurrence of the current XNAME in the leading string and the
// tail is replaced in one left-to-right pass; filesizeData grows by 200 only when the XNAME gets longer.
Result<QByteArray> rewriteSerPreset(const QByteArray& header, const SerPreset& preset, const QString& newXname,
                                    const QString& newFrontend, const QString& newPvehicle);

} // namespace serpreset
