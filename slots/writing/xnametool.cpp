#include "slots/writing/xnametool.h"

#include "base/fileio.h"

#include <QCoreApplication>

namespace xnametool {
namespace {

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
    return serpreset::rewriteSerPreset(file->left(serpreset::kHeaderSize), preset, newXname, newFrontend, newPvehicle);
}

Status saveRewrite(const QString& target, const QByteArray& rewrite) {
    return writeFileAtomically(target, rewrite);
}

} // namespace xnametool
