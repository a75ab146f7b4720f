// Slot preset file: the reading rule, the fingerprint and the writing rule on a copy.
#include "formats/slotpresetfile.h"

#include "fuzzcheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>

using namespace slotfile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Up to 40 bytes, so names over the 32-character limit occur too.
    const std::string nameBytes = input.ConsumeRandomLengthString(40);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), static_cast<qsizetype>(rest.size()));

    const QString xname = readXname(file);
    check(xname.size() <= kFieldSize && readName(file).size() <= kFieldSize);
    const QString print = fingerprint(file);
    // An MD5 in hex is always 32 digits, even of an empty region.
    check(print.size() == 32);

    // fromLatin1 makes one character per byte, so any byte above 0x7F gives a non-ASCII character,
    // which from() must refuse.
    const auto name =
        StorableName::from(QString::fromLatin1(nameBytes.data(), static_cast<qsizetype>(nameBytes.size())));
    if (!name) {
        check(nameBytes.size() > kFieldSize || std::any_of(nameBytes.begin(), nameBytes.end(), [](char c) {
                  return static_cast<unsigned char>(c) > 0x7f;
              }));
        return 0;
    }
    const QByteArray named = withName(file, *name);
    // Only bytes 40..71 change; a shorter file grows to 72 bytes with NULs.
    check(named.size() == std::max<qsizetype>(file.size(), kNameOffset + kFieldSize));
    for (qsizetype i = 0; i < named.size(); ++i) {
        if (i >= kNameOffset && i < kNameOffset + kFieldSize)
            continue;
        // Bytes past the old end, which only padding can fill, must read as NUL.
        check(named[i] == (i < file.size() ? file[i] : '\0'));
    }
    // The name's own trailing NULs are stripped, as the reading rule strips them.
    QByteArray expectedName = name->bytes();
    while (!expectedName.isEmpty() && expectedName.back() == '\0')
        expectedName.chop(1);
    check(readName(named) == QString::fromLatin1(expectedName));
    // The write stays in 40..71, clear of the XNAME at 8..39 and of the region from 72.
    check(fingerprint(named) == print);
    check(readXname(named) == xname);
    return 0;
}
