#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Layout of a slot preset file. Only three stretches are interpreted:
//   bytes  8..39   XNAME field, ASCII, NUL-padded
//   bytes 40..71   name field, ASCII, NUL-padded
//   bytes 72..655  fingerprint region (MD5 input)
// Everything else is carried along untouched. Any file, even an empty one, is a slot preset file.
namespace slotfile {

inline constexpr qsizetype kXnameOffset = 8;
inline constexpr qsizetype kNameOffset = 40;
inline constexpr qsizetype kFieldSize = 32;
inline constexpr qsizetype kRegionOffset = 72;
inline constexpr qsizetype kRegionSize = 584;
// What a reader of slot files needs of each: bytes 0..655, up to the end of the fingerprint region.
inline constexpr qsizetype kHeadSize = kRegionOffset + kRegionSize;

// A name that fits the name field unchanged: at most 32 characters, all ASCII.
// The only way to get one is from(), so a longer or non-ASCII name can never reach the writer.
class StorableName {
  public:
    static std::optional<StorableName> from(const QString& text);
    const QByteArray& bytes() const { return m_bytes; }

  private:
    explicit StorableName(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    QByteArray m_bytes;
};

// Why from() refused a text, for the user.
QString notStorableReason();

// The raw bytes of a 32-byte field at `offset`: fewer where the file ends inside it, none before it.
QByteArray rawField(const QByteArray& file, qsizetype offset);

// Reading rule: the field with NULs stripped from its end only, one character per byte.
// A byte above 0x7F is not ASCII and reads as U+FFFD, so it stays visible.
QString readField(const QByteArray& file, qsizetype offset);
inline QString readXname(const QByteArray& file) {
    return readField(file, kXnameOffset);
}
inline QString readName(const QByteArray& file) {
    return readField(file, kNameOffset);
}

// A preset's XNAME field holds text: printable ASCII up to its first NUL (or the field's end). A file whose bytes
// 8..39 are anything else (another kind of file named like a slot's) does not read as a preset.
bool xnameIsText(const QByteArray& file);

// The bytes an in-place update writes, and where: the 32-byte name field at offset 40, preceded by
// NUL padding when the file ends before offset 40.
struct NamePatch {
    qsizetype offset;
    QByteArray bytes;
};
NamePatch namePatch(qsizetype fileSize, const StorableName& name);

// Writing rule applied to a whole file's bytes: only bytes 40..71 change (a shorter file grows to 72).
QByteArray withName(QByteArray file, const StorableName& name);

// Bytes 72..655, or as many of them as the file has.
QByteArrayView fingerprintRegionOf(QByteArrayView file);
inline QByteArray fingerprintRegion(const QByteArray& file) {
    return fingerprintRegionOf(file).toByteArray();
}

// Lowercase hex MD5 of the given bytes (for a fingerprint, of a fingerprint region).
QString md5Hex(QByteArrayView data);
inline QString fingerprint(QByteArrayView file) {
    return md5Hex(fingerprintRegionOf(file));
}

} // namespace slotfile
