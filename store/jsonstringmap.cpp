#include "store/jsonstringmap.h"

#include <QStringDecoder>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;

namespace jsonmap {
namespace {

// Strict UTF-8 that keeps a U+FEFF at the start of a text (QString::fromUtf8 would drop it as a byte-order mark).
QString fromUtf8(const std::string& text) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the useful part.
QString parseReason(const char* what) {
    QString reason = QString::fromUtf8(what);
    const qsizetype end = reason.indexOf(u"] "_s);
    if (reason.startsWith(u'[') && end > 0)
        reason.remove(0, end + 2);
    return reason;
}

// Builds the map while the text is read, so that each member costs one hash look-up: one object, string members
// only; a later member of the same name replaces the value and keeps the first one's place.
class MapReader final : public nlohmann::json_sax<Json> {
  public:
    OrderedStringMap map;
    QString error;

    bool start_object(std::size_t) override {
        if (m_depth++ == 0)
            return true;
        return refuseValue();
    }
    bool end_object() override {
        --m_depth;
        return true;
    }
    bool key(string_t& name) override {
        m_key = fromUtf8(name);
        return true;
    }
    bool string(string_t& value) override {
        if (m_depth == 0)
            return refuseTopLevel();
        map.set(m_key, fromUtf8(value));
        return true;
    }
    bool null() override { return refuseValue(); }
    bool boolean(bool) override { return refuseValue(); }
    bool number_integer(number_integer_t) override { return refuseValue(); }
    bool number_unsigned(number_unsigned_t) override { return refuseValue(); }
    bool number_float(number_float_t, const string_t&) override { return refuseValue(); }
    bool binary(binary_t&) override { return refuseValue(); }
    bool start_array(std::size_t) override { return refuseValue(); }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = u"it is not valid JSON (%1)"_s.arg(parseReason(e.what()));
        return false;
    }

  private:
    bool refuseTopLevel() {
        error = u"it does not hold a JSON object"_s;
        return false;
    }
    bool refuseValue() {
        if (m_depth == 0)
            return refuseTopLevel();
        error = u"the value of \"%1\" is not a text"_s.arg(m_key);
        return false;
    }
    int m_depth = 0;
    QString m_key;
};

} // namespace

QByteArray encode(const OrderedStringMap& map) {
    if (map.size() == 0)
        return "{}";
#ifdef Q_OS_WIN
    const QByteArray lineEnd = "\r\n";
#else
    const QByteArray lineEnd = "\n";
#endif
    // nlohmann writes each string with the file's escapes (ensure_ascii: \uXXXX in lowercase for everything
    // outside printable ASCII); the lines around them are joined here, in one pass.
    auto quoted = [](const QString& text) {
        return Json(text.toStdString()).dump(-1, ' ', true, Json::error_handler_t::replace);
    };
    QByteArray text = "{" + lineEnd;
    qsizetype left = map.size();
    for (const auto& [key, value] : map.entries()) {
        text += "    ";
        text += quoted(key);
        text += ": ";
        text += quoted(value);
        text += --left > 0 ? "," + lineEnd : lineEnd;
    }
    text += "}";
    return text;
}

Result<OrderedStringMap> decode(const QByteArray& text) {
    using R = Result<OrderedStringMap>;
    // The reader would take a NUL byte for the end of the text and ignore what follows it.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        return R::failure(u"it is not valid JSON (a NUL byte at offset %1)"_s.arg(nul));
    MapReader reader;
    if (!Json::sax_parse(text.cbegin(), text.cend(), &reader)) {
        if (reader.error.isEmpty())
            reader.error = u"it is not valid JSON"_s;
        return R::failure(reader.error);
    }
    return R::success(std::move(reader.map));
}

} // namespace jsonmap
