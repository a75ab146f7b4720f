// The reader of both JSON files: any bytes give a table or a reason, and a table written again reads back equal.
#include "store/jsonstringmap.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto map = jsonmap::decode(text);
    if (!map) {
        if (map.error().isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = jsonmap::encode(*map);
    for (char c : written)
        if (static_cast<unsigned char>(c) > 0x7e || (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r'))
            std::abort(); // the file holds printable ASCII and line ends only
    const auto back = jsonmap::decode(written);
    if (!back || !(*back == *map) || jsonmap::encode(*back) != written)
        std::abort();
    return 0;
}
