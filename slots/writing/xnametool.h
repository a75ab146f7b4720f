#pragma once

#include "base/result.h"
#include "formats/serpresetfile.h"

#include <QString>

// The file work of the XNAME change tool: it reads the serialized preset the user chose and writes the rewrite
// to the file the user chose. It touches no slot, name or remembered folder.
namespace xnametool {

// The chosen file, parsed; the reason when it is not a serialized preset that can be rewritten.
Result<serpreset::SerPreset> openSerPreset(const QString& path);

// Reads the source again (its first 36 bytes are the header) and builds the rewrite from the parse made when it
// was opened.
Result<QByteArray> buildRewrite(const QString& source, const serpreset::SerPreset& preset, const QString& newXname,
                                const QString& newFrontend, const QString& newPvehicle);

// Writes the rewrite atomically to `target`, which may be the source itself: the source was read whole before. A
// slot file of the open profile (`openProfile`, "" while none is open) is never written: a serialized preset is not
// a slot's preset, and a slot is written only by the slot operations (under the locks, with a backup).
Status saveRewrite(const QString& target, const QByteArray& rewrite, const QString& openProfile);

} // namespace xnametool
