// The reader of both JSON files against nlohmann's, the reader the program had before: any bytes give the same
// verdict and the same table (a key given twice keeps its first place and takes its last value); a refusal names
// a line and column inside the text; a table written again reads back equal; the member lines it finds are those
// of the writer's layout.
#include "fuzzcheck.h"
#include "store/jsonstringmap.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using OrderedJson = nlohmann::ordered_json;

namespace {

std::optional<OrderedJson> referenceTable(const QByteArray& text) {
    // nlohmann's reader takes a NUL byte for the end of the text; the program refused one before reading.
    if (text.contains('\0'))
        return std::nullopt;
    try {
        OrderedJson json = OrderedJson::parse(text.cbegin(), text.cend());
        if (!json.is_object())
            return std::nullopt;
        for (const auto& member : json.items())
            if (!member.value().is_string())
                return std::nullopt;
        return json;
    } catch (const OrderedJson::exception&) {
        return std::nullopt;
    }
}

// The reason's place is in the text: a line it has, a column of that line or just after its end.
void checkPlace(const QByteArray& text, const QString& reason) {
    static const QRegularExpression place(u"^at line (\\d+), column (\\d+), "_s);
    const auto match = place.match(reason);
    if (!match.hasMatch()) {
        check(reason == u"it is empty"_s || reason == u"it does not hold a JSON object"_s);
        return;
    }
    const qsizetype line = match.captured(1).toLongLong();
    const qsizetype column = match.captured(2).toLongLong();
    const QList<QByteArray> lines = text.split('\n');
    check(line >= 1 && line <= lines.size() && column >= 1 && column <= lines[line - 1].size() + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<qsizetype> memberLines;
    const auto map = jsonmap::decode(text, nullptr, &memberLines);
    const std::optional<OrderedJson> reference = referenceTable(text);
    check(map.ok() == reference.has_value());
    if (!map) {
        check(!map.error().isEmpty());
        checkPlace(text, map.error());
        check(memberLines.empty());
        return 0;
    }
    check(map->size() == static_cast<qsizetype>(reference->size()));
    qsizetype i = 0;
    for (const auto& member : reference->items()) {
        const std::string& value = member.value().get_ref<const std::string&>();
        check(map->keyUtf8(i) == QByteArrayView(member.key().data(), static_cast<qsizetype>(member.key().size())));
        check(map->valueUtf8(i) == QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
        ++i;
    }
    if (!memberLines.empty()) {
        // Each member's line starts after a line end with its indent and key; the last is the closing brace's.
        check(static_cast<qsizetype>(memberLines.size()) == map->size() + 1);
        const QByteArrayView end = jsonmap::lineEnd();
        for (qsizetype at : memberLines)
            check(at >= 1 + end.size() && text.mid(at - end.size(), end.size()) == end);
        for (std::size_t line = 0; line + 1 < memberLines.size(); ++line)
            check(text.mid(memberLines[line], 5) == "    \"");
        check(memberLines.back() == text.size() - 1 && text.endsWith('}'));
    }

    const QByteArray written = jsonmap::encode(*map);
    for (char c : written)
        check(static_cast<unsigned char>(c) <= 0x7e &&
              (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\r'));
    const auto back = jsonmap::decode(written, nullptr, &memberLines);
    check(back.ok() && *back == *map && jsonmap::encode(*back) == written);
    // The writer's own text is taken line by line whenever it has a member.
    check(memberLines.empty() == (map->size() == 0));
    return 0;
}
