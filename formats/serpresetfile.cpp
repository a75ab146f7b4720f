/*
 * Reads and rewrites serialized preset files, which start with "gMp". parseSerPreset takes the
 * little-endian 16-bit size field at kFilesizeOffset. It then cuts the bytes after kHeaderSize at
 * NULs into presetChunk: a lead piece, the XNAME, the frontend, the pvehicle and the rest. Only
 * those three strings are decoded, and strictly as UTF-8. rewriteSerPreset takes a header and that
 * parse and builds new bytes in order: the header, the lead piece with the XNAME replaced, the
 * three new strings each ending in a NUL, and the rest with the XNAME replaced. A longer XNAME
 * also raises the size field by kFilesizeIncrease.
 */
#include "formats/serpresetfile.h"

#include "formats/asciitext.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace serpreset {
namespace {

// Holds no data; it gives tr() the translation context "SerPreset" for the failure messages below.
class SerPresetText {
    Q_DECLARE_TR_FUNCTIONS(SerPreset)
};

// ConvertInitialBom keeps a leading byte order mark as U+FEFF in the text instead of dropping it.
std::optional<QString> strictUtf8(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the end is an error, not something to wait for.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Single left-to-right pass without overlap; inserted bytes are not searched again.
QByteArray replaceAll(const QByteArray& piece, const QByteArray& from, const QByteArray& to) {
    // An empty pattern would be found again at the same position each pass, since pos would not
    // move, so the piece is returned as it is.
    if (from.isEmpty())
        return piece;
    QByteArray out;
    qsizetype pos = 0;
    // The search resumes after each whole match. For example, "aa" in "aaa" matches once, at 0,
    // and the last "a" is copied unchanged.
    for (qsizetype hit = piece.indexOf(from); hit >= 0; hit = piece.indexOf(from, pos)) {
        out.append(piece.constData() + pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(piece.constData() + pos, piece.size() - pos);
    return out;
}

} // namespace

bool isSerPreset(const QByteArray& data) {
    return data.startsWith("gMp");
}

Result<SerPreset> parseSerPreset(const QByteArray& data) {
    // The two bytes of the size field must exist before they are read.
    if (data.size() < kFilesizeOffset + 2)
        return Result<SerPreset>::failure(SerPresetText::tr("The file is too short to be a serialized preset."));

    SerPreset preset;
    preset.filesizeData = qFromLittleEndian<qint16>(data.constData() + kFilesizeOffset);

    // If the data ends at or before kHeaderSize, the area is empty and the string check below
    // fails.
    const QByteArray area = data.mid(kHeaderSize);
    qsizetype start = 0;
    while (preset.presetChunk.size() < 4) {
        const qsizetype nul = area.indexOf('\0', start);
        if (nul < 0)
            break;
        preset.presetChunk.append(area.mid(start, nul - start));
        start = nul + 1;
    }
    // Three NULs give the lead piece, XNAME and frontend; the append below then supplies
    // presetChunk[3], which is read next.
    if (preset.presetChunk.size() < 3)
        return Result<SerPreset>::failure(
            SerPresetText::tr("The file's string area does not hold the XNAME, frontend and pvehicle strings."));
    // With four NULs the rest is the tail; with three, the rest is the unterminated pvehicle.
    preset.presetChunk.append(area.mid(start));

    // The lead piece, presetChunk[0], is not decoded and stays as bytes.
    const auto xname = strictUtf8(preset.presetChunk[1]);
    const auto frontend = strictUtf8(preset.presetChunk[2]);
    const auto pvehicle = strictUtf8(preset.presetChunk[3]);
    if (!xname || !frontend || !pvehicle)
        return Result<SerPreset>::failure(
            SerPresetText::tr("The file's XNAME, frontend or pvehicle is not valid UTF-8 text."));
    preset.xname = *xname;
    preset.frontend = *frontend;
    preset.pvehicle = *pvehicle;
    return Result<SerPreset>::success(preset);
}

Result<QByteArray> rewriteSerPreset(const QByteArray& header, const SerPreset& preset, const QString& newXname,
                                    const QString& newFrontend, const QString& newPvehicle) {
    using R = Result<QByteArray>;
    // The header comes separately from the parse, so its length and magic are checked again here.
    if (header.size() < kHeaderSize || !isSerPreset(header))
        return R::failure(
            SerPresetText::tr("The file has changed since it was opened and is no longer a serialized preset."));
    if (!preset.hasTail())
        return R::failure(
            SerPresetText::tr("The file has nothing after its pvehicle string, so it cannot be rewritten."));
    // The search pattern is made with toLatin1, which matches the file's UTF-8 bytes only when the
    // XNAME is ASCII.
    if (!isAscii(preset.xname))
        return R::failure(SerPresetText::tr("The file's current XNAME is not ASCII text, so it cannot be replaced."));
    if (!isAscii(newXname) || !isAscii(newFrontend) || !isAscii(newPvehicle))
        return R::failure(
            SerPresetText::tr("The new XNAME/MODEL, frontend and pvehicle may only hold ASCII characters."));

    // Lengths count UTF-16 units, which equal byte counts here because every string has passed the
    // ASCII checks. A new XNAME of equal or shorter length leaves the size field as it was.
    const bool longer = newXname.size() > preset.xname.size();
    // The limit is compared against max minus the increase, so the check itself cannot overflow
    // qint16.
    if (longer && preset.filesizeData > std::numeric_limits<qint16>::max() - kFilesizeIncrease)
        return R::failure(SerPresetText::tr("The file's size field (%1) cannot be raised by %2 for a longer XNAME.")
                              .arg(preset.filesizeData)
                              .arg(kFilesizeIncrease));

    const QByteArray from = preset.xname.toLatin1();
    const QByteArray to = newXname.toLatin1();

    QByteArray out = header.left(kHeaderSize);
    if (longer) {
        const auto raised = static_cast<qint16>(preset.filesizeData + kFilesizeIncrease);
        qToLittleEndian<qint16>(raised, out.data() + kFilesizeOffset);
    }
    const char nul = '\0';
    // The lead piece is rewritten too. For example, "lead XN" with XN replaced by XNLONGER becomes
    // "lead XNLONGER".
    out += replaceAll(preset.presetChunk[0], from, to) + nul;
    out += to + nul;
    out += newFrontend.toLatin1() + nul;
    out += newPvehicle.toLatin1() + nul;
    // The rest gets no NUL after it, so its bytes keep their own ending.
    out += replaceAll(preset.presetChunk[4], from, to);
    return R::success(out);
}

} // namespace serpreset
