/*
 * Reads and writes the slot preset fields: names enter only through StorableName::from, readField
 * decodes what rawField cuts out, and withName lays down the bytes namePatch chooses. The
 * fingerprint hashes bytes from 72 on, so a name write leaves it unchanged.
 */
#include "formats/slotpresetfile.h"

#include "formats/asciitext.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace slotfile {

// Length is tested first; an ASCII text's UTF-16 units then become one Latin-1 byte each, so at
// most 32 bytes.
std::optional<StorableName> StorableName::from(const QString& text) {
    if (text.size() > kFieldSize)
        return std::nullopt;
    if (!isAscii(text))
        return std::nullopt;
    return StorableName(text.toLatin1());
}

namespace {

class SlotFileText {
    Q_DECLARE_TR_FUNCTIONS(SlotFile)
};

} // namespace

QString notStorableReason() {
    return SlotFileText::tr("A preset name can hold at most 32 characters, and only ASCII characters "
                            "(English letters, digits and common punctuation).");
}

QByteArray rawField(const QByteArray& file, qsizetype offset) {
    if (file.size() <= offset)
        return {};
    return file.mid(offset, kFieldSize);
}

// Only trailing NULs go: "AB\0C\0\0" reads as four characters, with the inner NUL as U+0000.
QString readField(const QByteArray& file, qsizetype offset) {
    QByteArray field = rawField(file, offset);
    while (!field.isEmpty() && field.back() == '\0')
        field.chop(1);
    QString text;
    text.reserve(field.size());
    for (char byte : field) {
        const auto value = static_cast<unsigned char>(byte);
        text.append(value < 0x80 ? QChar(char16_t(value)) : QChar(QChar::ReplacementCharacter));
    }
    return text;
}

// A byte of 0x80 or above fails one test or the other, whether char is signed or not.
bool xnameIsText(const QByteArray& file) {
    const QByteArray field = rawField(file, kXnameOffset);
    for (const char byte : field) {
        if (byte == '\0')
            return true;
        if (byte < 0x20 || byte > 0x7E)
            return false;
    }
    return true;
}

// A 30-byte file gives offset 30 with 10 NULs and then the field, ending at 72; a 100-byte file
// gives offset 40.
NamePatch namePatch(qsizetype fileSize, const StorableName& name) {
    QByteArray field = name.bytes();
    field.append(QByteArray(kFieldSize - field.size(), '\0'));
    if (fileSize >= kNameOffset)
        return {kNameOffset, field};
    return {fileSize, QByteArray(kNameOffset - fileSize, '\0') + field};
}

// Every byte that resize adds lies inside the patch, so none is left unwritten.
QByteArray withName(QByteArray file, const StorableName& name) {
    const NamePatch patch = namePatch(file.size(), name);
    const qsizetype end = patch.offset + patch.bytes.size();
    if (file.size() < end)
        file.resize(end);
    file.replace(patch.offset, patch.bytes.size(), patch.bytes);
    return file;
}

QByteArrayView fingerprintRegionOf(QByteArrayView file) {
    if (file.size() <= kRegionOffset)
        return {};
    return file.sliced(kRegionOffset, std::min(file.size() - kRegionOffset, kRegionSize));
}

QString md5Hex(QByteArrayView data) {
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

} // namespace slotfile
