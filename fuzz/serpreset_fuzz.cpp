// Serialized preset: recognise, parse and rewrite with new strings the fuzzer chooses.
#include "formats/serpresetfile.h"

#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

using namespace serpreset;

namespace {

// Texts the entries can hold: no NUL (it would end the string in the file).
QString fuzzedText(FuzzedDataProvider& input) {
    std::string bytes = input.ConsumeRandomLengthString(40);
    std::erase(bytes, '\0');
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool isAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString newXname = fuzzedText(input);
    const QString newFrontend = fuzzedText(input);
    const QString newPvehicle = fuzzedText(input);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), static_cast<qsizetype>(rest.size()));

    if (!isSerPreset(file))
        return 0;
    const auto parsed = parseSerPreset(file);
    if (!parsed)
        return 0;
    const QByteArray header = file.left(kHeaderSize);

    // The current strings written back give the file back.
    const auto same = rewriteSerPreset(header, *parsed, parsed->xname, parsed->frontend, parsed->pvehicle);
    if (same)
        check(*same == file);

    const auto rewritten = rewriteSerPreset(header, *parsed, newXname, newFrontend, newPvehicle);
    if (!rewritten) {
        // Refused only for a reason the rules give.
        const bool longer = newXname.size() > parsed->xname.size();
        check(file.size() < kHeaderSize || !parsed->hasTail() || !isAscii(parsed->xname) || !isAscii(newXname) ||
              !isAscii(newFrontend) || !isAscii(newPvehicle) || (longer && parsed->filesizeData > 32567));
        return 0;
    }
    check(rewritten->left(3) == "gMp");
    const auto again = parseSerPreset(*rewritten);
    check(again.ok());
    check(again->xname == newXname && again->frontend == newFrontend && again->pvehicle == newPvehicle);
    const int raise = newXname.size() > parsed->xname.size() ? kFilesizeIncrease : 0;
    check(again->filesizeData == parsed->filesizeData + raise);
    // Built again from the same inputs: the same bytes.
    check(*rewriteSerPreset(header, *parsed, newXname, newFrontend, newPvehicle) == *rewritten);
    return 0;
}
