// The name entry rule and the path shortening rule on arbitrary texts.
#include "base/pathshortening.h"
#include "ui/nameentryrule.h"

#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

// Arbitrary bytes, up to 200 of them: fromUtf8 turns ill-formed sequences into replacement
// characters, so any text can appear.
QString fuzzedText(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(200);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int threshold = input.ConsumeIntegralInRange(0, 100);
    const QString changed = fuzzedText(input);
    const QString proposed = fuzzedText(input);
    const QString path = fuzzedText(input);

    // Lengths are counted in code points through toUcs4, so a character outside the BMP counts
    // once.
    if (inputCallback(changed, proposed))
        check(!changed.isEmpty() && proposed.toUcs4().size() <= 32 && changed.toUcs4().size() <= 32);

    const QString shown = shortenPath(path, threshold, u'\\');
    // A path shorter than the threshold comes back unchanged; otherwise the result must show the
    // elided middle and keep at least four separators.
    if (path.toUcs4().size() < threshold)
        check(shown == path);
    else
        check(shown.contains(QStringLiteral("\\...\\")) && shown.count(u'\\') >= 4);
    return 0;
}
