#include "store/jsonstringmap.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace jsonmap {
namespace {

class JsonText {
    Q_DECLARE_TR_FUNCTIONS(JsonMap)
};

// UTF-8 (already checked by the reader) that keeps a U+FEFF at the start of a text, which QString::fromUtf8 would
// drop as a byte-order mark. Stateless: every text is decoded on its own.
class Utf8Texts {
  public:
    QString operator()(const std::string& text) {
        return m_decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    }

  private:
    QStringDecoder m_decoder{QStringConverter::Utf8,
                             QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom};
};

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
    QStringList* doubled = nullptr;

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
        m_key = m_text(name);
        return true;
    }
    bool string(string_t& value) override {
        if (m_depth == 0)
            return refuseTopLevel();
        if (!map.set(m_key, m_text(value)) && doubled && !m_doubled.contains(m_key)) {
            m_doubled.insert(m_key);
            doubled->append(m_key);
        }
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
        error = JsonText::tr("it is not valid JSON (%1)").arg(parseReason(e.what()));
        return false;
    }

  private:
    bool refuseTopLevel() {
        error = JsonText::tr("it does not hold a JSON object");
        return false;
    }
    bool refuseValue() {
        if (m_depth == 0)
            return refuseTopLevel();
        error = JsonText::tr("the value of \"%1\" is not a text").arg(m_key);
        return false;
    }
    int m_depth = 0;
    QString m_key;
    QSet<QString> m_doubled;
    Utf8Texts m_text;
};

} // namespace

QByteArray encode(const OrderedStringMap& map) {
    // nlohmann writes the layout and the escapes (four-space indent, ensure_ascii with lowercase \uXXXX). The
    // members go straight into its order-keeping object, which would otherwise look each key up by a linear walk;
    // the map's keys are unique already.
    OrderedJson object = OrderedJson::object();
    auto& members = static_cast<OrderedJson::object_t::Container&>(object.get_ref<OrderedJson::object_t&>());
    members.reserve(static_cast<size_t>(map.size()));
    for (const auto& [key, value] : map.entries())
        members.emplace_back(key.toStdString(), value.toStdString());
    QByteArray text = QByteArray::fromStdString(object.dump(4, ' ', true, OrderedJson::error_handler_t::replace));
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

QByteArray encodeText(const QString& text) {
    return QByteArray::fromStdString(
        OrderedJson(text.toStdString()).dump(-1, ' ', true, OrderedJson::error_handler_t::replace));
}

QByteArrayView lineEnd() {
#ifdef Q_OS_WIN
    return "\r\n";
#else
    return "\n";
#endif
}

Result<OrderedStringMap> decode(const QByteArray& text, QStringList* doubled) {
    using R = Result<OrderedStringMap>;
    // The reader would take a NUL byte for the end of the text and ignore what follows it.
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0)
        return R::failure(JsonText::tr("it is not valid JSON (a NUL byte at offset %1)").arg(nul));
    MapReader reader;
    reader.doubled = doubled;
    reader.map.reserve(text.size() / 64); // about one member per 64 bytes in a names file
    if (!Json::sax_parse(text.cbegin(), text.cend(), &reader)) {
        if (reader.error.isEmpty())
            reader.error = JsonText::tr("it is not valid JSON");
        return R::failure(reader.error);
    }
    return R::success(std::move(reader.map));
}

} // namespace jsonmap
