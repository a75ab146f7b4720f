#include "store/jsonstringmap.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace jsonmap {
namespace {

std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the useful part.
QString parseReason(const char* what) {
    QString reason = QString::fromUtf8(what);
    const qsizetype end = reason.indexOf(u"] "_s);
    if (reason.startsWith(u'[') && end > 0)
        reason.remove(0, end + 2);
    return reason;
}

} // namespace

QByteArray encode(const OrderedStringMap& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map.entries())
        object[toUtf8(key)] = toUtf8(value);
    QByteArray text = QByteArray::fromStdString(object.dump(4, ' ', true));
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

Result<OrderedStringMap> decode(const QByteArray& text) {
    using R = Result<OrderedStringMap>;
    Json parsed;
    try {
        parsed = Json::parse(text.cbegin(), text.cend());
    } catch (const Json::exception& e) {
        return R::failure(u"it is not valid JSON (%1)"_s.arg(parseReason(e.what())));
    }
    if (!parsed.is_object())
        return R::failure(u"it does not hold a JSON object"_s);
    OrderedStringMap map;
    for (const auto& [key, value] : parsed.items()) {
        if (!value.is_string())
            return R::failure(u"the value of \"%1\" is not a text"_s.arg(fromUtf8(key)));
        map.set(fromUtf8(key), fromUtf8(value.get<std::string>()));
    }
    return R::success(map);
}

} // namespace jsonmap
