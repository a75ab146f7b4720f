/*
 * Helpers for the XNAME tool, used in order: openSerPreset reads a file and accepts it only as a
 * serialized preset that has bytes after its pvehicle string; buildRewrite reads the source again
 * and rebuilds it from its header and the new strings; saveRewrite refuses a target that is a slot
 * file of the open profile, then writes atomically.
 */
#include "slots/writing/xnametool.h"

#include "base/fileio.h"
#include "base/samefolder.h"
#include "base/winpath.h"
#include "slots/listing/slottable.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace xnametool {
namespace {

// Exists only to give tr the XnameTool translation context.
class XnameToolText {
    Q_DECLARE_TR_FUNCTIONS(XnameTool)
};

} // namespace

Result<serpreset::SerPreset> openSerPreset(const QString& path) {
    using R = Result<serpreset::SerPreset>;
    const auto bytes = readRegularFile(path);
    if (!bytes)
        return R::failure(bytes.error());
    if (!serpreset::isSerPreset(*bytes))
        return R::failure(XnameToolText::tr("Not a serialized Binary preset .bin file"));
    auto parsed = serpreset::parseSerPreset(*bytes);
    if (!parsed)
        return parsed;
    if (!parsed->hasTail())
        return R::failure(
            XnameToolText::tr("The file has nothing after its pvehicle string, so its XNAME cannot be changed."));
    return parsed;
}

Result<QByteArray> buildRewrite(const QString& source, const serpreset::SerPreset& preset, const QString& newXname,
                                const QString& newFrontend, const QString& newPvehicle) {
    const auto file = readRegularFile(source);
    if (!file)
        return Result<QByteArray>::failure(file.error());
    // The header comes from the source as it is at this call; the rest is rebuilt from `preset`
    // and the new strings.
    return serpreset::rewriteSerPreset(file->left(serpreset::kHeaderSize), preset, newXname, newFrontend, newPvehicle);
}

Status saveRewrite(const QString& target, const QByteArray& rewrite, const QString& openProfile) {
    if (!openProfile.isEmpty()) {
        // What is written: the file a link points to. Its folder however it is spelled (a link, another case).
        const QFileInfo info(target);
        // An existing target is resolved through links; a new one is checked by its absolute path.
        const QFileInfo written(info.exists() ? info.canonicalFilePath() : info.absoluteFilePath());
        const auto slot = slotNumberOf(written.fileName());
        // A file whose name gives no slot number passes, and with no open profile the check is
        // skipped.
        if (slot && folderIdentity(written.absolutePath()) == folderIdentity(presetsFolder(openProfile)))
            return Status::failure(XnameToolText::tr("%1 is the file of slot %2 of the open profile. The XNAME tool "
                                                     "writes serialized preset files, never a slot's file; choose "
                                                     "another name or folder.")
                                       .arg(nativePath(target), QString::number(*slot)));
    }
    return writeFileAtomically(target, rewrite);
}

} // namespace xnametool
