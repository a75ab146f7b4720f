#include "store/jsonstringmap.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;
using OrderedJson = nlohmann::ordered_json;

namespace jsonmap {
namespace {

class JsonText {
    Q_DECLARE_TR_FUNCTIONS(JsonMap)
};

// Why a text is not such a table.
enum class Problem {
    Empty,
    NotObject,
    NotText,
    NoClosingQuote,
    EndsEarly,
    TextExpected,
    ColonExpected,
    CommaOrBraceExpected,
    CommaAfterLast,
    AfterEnd,
    ControlCharacter,
    BadEscape,
    NotUtf8,
    Nul,
};

// Each reason whole in one text, so that every language can order its words.
QString describe(Problem problem, qsizetype lineNumber, qsizetype columnNumber, const QString& key) {
    const QString line = QString::number(lineNumber);
    const QString column = QString::number(columnNumber);
    switch (problem) {
    case Problem::Empty:
        return JsonText::tr("it is empty");
    case Problem::NotObject:
        return JsonText::tr("it does not hold a JSON object");
    case Problem::NotText:
        return JsonText::tr("at line %1, column %2, the value of \"%3\" is not a text in quotes")
            .arg(line, column, shortForMessage(key));
    case Problem::NoClosingQuote:
        return JsonText::tr("at line %1, column %2, a text has no closing quote").arg(line, column);
    case Problem::EndsEarly:
        return JsonText::tr("at line %1, column %2, the file ends before its closing brace").arg(line, column);
    case Problem::TextExpected:
        return JsonText::tr("at line %1, column %2, a text in quotes is expected").arg(line, column);
    case Problem::ColonExpected:
        return JsonText::tr("at line %1, column %2, a colon is expected after \"%3\"")
            .arg(line, column, shortForMessage(key));
    case Problem::CommaOrBraceExpected:
        return JsonText::tr("at line %1, column %2, a comma or the closing brace is expected").arg(line, column);
    case Problem::CommaAfterLast:
        return JsonText::tr("at line %1, column %2, a comma follows the last entry, which JSON does not allow")
            .arg(line, column);
    case Problem::AfterEnd:
        return JsonText::tr("at line %1, column %2, something follows the closing brace").arg(line, column);
    case Problem::ControlCharacter:
        return JsonText::tr("at line %1, column %2, a text holds a control character, which must be written as an "
                            "escape")
            .arg(line, column);
    case Problem::BadEscape:
        return JsonText::tr("at line %1, column %2, a backslash starts an escape that JSON does not know (a "
                            "backslash itself is written \\\\)")
            .arg(line, column);
    case Problem::NotUtf8:
        return JsonText::tr("at line %1, column %2, a text holds bytes that are not UTF-8").arg(line, column);
    case Problem::Nul:
        return JsonText::tr("at line %1, column %2, there is a NUL byte, which no text file holds").arg(line, column);
    }
    return {};
}

// The first byte from `p` that ends a run of plain text in a string: a quote, a backslash, a control character or
// a byte of a UTF-8 sequence; `end` when there is none. Sixteen bytes at a time where the processor can.
const char* nextSpecial(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(' ');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Compared as signed bytes, those from 0x80 up are below the space, as the control characters are.
        const __m128i special = _mm_or_si128(
            _mm_cmplt_epi8(bytes, space), _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        if (const int found = _mm_movemask_epi8(special))
            return p + std::countr_zero(static_cast<unsigned>(found));
    }
#endif
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
            return p;
    }
    return end;
}

#ifdef Q_OS_WIN
constexpr char kLineEnd[] = "\r\n";
#else
constexpr char kLineEnd[] = "\n";
#endif
constexpr qsizetype kLineEndSize = sizeof kLineEnd - 1;

// The line end of the files at `p` (there are at least that many bytes).
bool isLineEnd(const char* p) {
    return std::memcmp(p, kLineEnd, kLineEndSize) == 0;
}

bool isBlank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A character that starts a JSON value other than a string.
bool startsOtherValue(char c) {
    return c == '{' || c == '[' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n';
}

// The four hexadecimal digits of a \u escape at `p`.
std::optional<char16_t> hexUnit(const char* p) {
    unsigned short unit = 0;
    const auto [end, error] = std::from_chars(p, p + 4, unit, 16);
    if (error != std::errc() || end != p + 4)
        return std::nullopt;
    return static_cast<char16_t>(unit);
}

// Reads the text in one pass, its members straight into the map's arrays: a text without escapes stays where it is
// in the file's bytes.
class Reader {
  public:
    Reader(const QByteArray& text, std::vector<qsizetype>* memberLines, const std::atomic<bool>* stop)
        : m_stop(stop), m_text(text), m_begin(text.constData()), m_end(m_begin + text.size()),
          m_reading(text, text.size() / 40 + 1), m_lines(memberLines) {}

    // False: the text is not such a table, and reason() says why.
    bool read();
    // The map, with the member lines kept only for a text in the layout encode() writes.
    OrderedStringMap finish(QStringList* doubled) {
        bool anyDoubled = false;
        OrderedStringMap map = m_reading.finish(doubled, &anyDoubled);
        if (m_lines && (!m_laidOut || anyDoubled || map.size() == 0))
            m_lines->clear();
        return map;
    }
    QString reason() const;
    // The read ended because the caller asked it to stop.
    bool stopped() const { return m_stopped; }

  private:
    const char* skipBlanks(const char* p) const {
        while (p < m_end && isBlank(*p))
            ++p;
        return p;
    }
    bool fail(Problem problem, const char* at, const QString& key = {}) {
        m_problem = problem;
        m_at = at - m_begin;
        m_key = key;
        return false;
    }
    // Something the text cannot have at `p`, told at `at`, where it needs mending; a NUL byte is told as such (a
    // file with a block of a damaged disk).
    bool unexpected(const char* p, Problem problem, const char* at, const QString& key = {}) {
        if (p < m_end && *p == '\0')
            return fail(Problem::Nul, p);
        return fail(problem, at, key);
    }
    // Reads the string whose opening quote is at `p`; `p` ends after its closing quote. Most texts are plain:
    // read here in one scan, and kept where they are in the file.
    bool readString(const char*& p, OrderedStringMap::Text& text) {
        const char* start = p + 1;
        const char* stop = nextSpecial(start, m_end);
        if (stop != m_end && *stop == '"') {
            text = m_reading.sourceText(start - m_begin, stop - start);
            p = stop + 1;
            return true;
        }
        return readOtherString(p, stop, text);
    }
    // The same for a string with an escape or a byte beyond ASCII at `stop`, or none that ends.
    bool readOtherString(const char*& p, const char* stop, OrderedStringMap::Text& text);
    bool readEscape(const char*& p);
    QString textOf(OrderedStringMap::Text text) const { return QString::fromUtf8(m_reading.textOf(text)); }
    // Keeps the member lines while each member has a line of its own as encode() writes it: the line end and four
    // spaces after the brace or comma before it, `"key": "value"`.
    void followLayout(const char* afterPrevious, const char* keyQuote, const char* keyEnd, const char* valueQuote) {
        m_laidOut = keyQuote - afterPrevious == kLineEndSize + 4 && isLineEnd(afterPrevious) &&
                    std::memcmp(afterPrevious + kLineEndSize, "    ", 4) == 0 && valueQuote - keyEnd == 2 &&
                    keyEnd[0] == ':' && keyEnd[1] == ' ';
        if (m_laidOut)
            m_lines->push_back(afterPrevious + kLineEndSize - m_begin);
    }

    // Asked every kStopCheck members: a decode stopped by the caller (a window closing) ends within milliseconds.
    static constexpr unsigned kStopCheck = 1U << 16;
    bool stopAsked() {
        if (!m_stop || ++m_sinceCheck < kStopCheck)
            return false;
        m_sinceCheck = 0;
        m_stopped = m_stop->load(std::memory_order_relaxed);
        return m_stopped;
    }

    const std::atomic<bool>* m_stop;
    unsigned m_sinceCheck = 0;
    bool m_stopped = false;
    const QByteArray& m_text;
    const char* m_begin;
    const char* m_end;
    OrderedStringMap::Reading m_reading;
    std::vector<qsizetype>* m_lines;
    bool m_laidOut = false;
    QByteArray m_decoded; // a text with escapes, decoded
    Problem m_problem = Problem::Empty;
    qsizetype m_at = 0;
    QString m_key;
};

bool Reader::read() {
    const char* p = m_begin;
    // A byte-order mark that some editors write at the start is not part of the text.
    if (m_end - p >= 3 && std::memcmp(p, "\xef\xbb\xbf", 3) == 0)
        p += 3;
    m_laidOut = m_lines && p == m_begin;
    if (m_lines)
        m_lines->reserve(static_cast<size_t>(m_text.size() / 40 + 2));
    p = skipBlanks(p);
    if (p == m_end)
        return fail(Problem::Empty, p);
    if (*p != '{')
        return unexpected(p, Problem::NotObject, p);
    m_laidOut = m_laidOut && p == m_begin;
    const char* afterPrevious = ++p; // after the brace or the comma before a member
    const char* comma = nullptr;
    p = skipBlanks(p);
    if (p < m_end && *p == '}') {
        ++p;
    } else {
        for (;;) {
            if (p == m_end)
                return fail(Problem::EndsEarly, p);
            if (*p != '"')
                return *p == '}' && comma ? fail(Problem::CommaAfterLast, comma)
                                          : unexpected(p, Problem::TextExpected, p);
            const char* keyQuote = p;
            OrderedStringMap::Text key;
            if (!readString(p, key))
                return false;
            const char* keyEnd = p;
            p = skipBlanks(p);
            if (p == m_end)
                return fail(Problem::EndsEarly, p);
            if (*p != ':')
                return unexpected(p, Problem::ColonExpected, keyEnd, textOf(key));
            p = skipBlanks(p + 1);
            if (p == m_end)
                return fail(Problem::EndsEarly, p);
            if (*p != '"')
                return unexpected(p, startsOtherValue(*p) ? Problem::NotText : Problem::TextExpected, p, textOf(key));
            const char* valueQuote = p;
            OrderedStringMap::Text value;
            if (!readString(p, value))
                return false;
            m_reading.add(key, value);
            if (stopAsked())
                return false;
            if (m_laidOut)
                followLayout(afterPrevious, keyQuote, keyEnd, valueQuote);
            const char* valueEnd = p;
            p = skipBlanks(p);
            if (p == m_end)
                return fail(Problem::EndsEarly, p);
            if (*p == ',') {
                m_laidOut = m_laidOut && p == valueEnd;
                comma = p;
                afterPrevious = ++p;
                p = skipBlanks(p);
                continue;
            }
            if (*p != '}')
                return unexpected(p, Problem::CommaOrBraceExpected, valueEnd);
            // The closing brace alone at the start of the last line, the end of the text.
            m_laidOut = m_laidOut && p - valueEnd == kLineEndSize && isLineEnd(valueEnd) && p + 1 == m_end;
            if (m_laidOut)
                m_lines->push_back(p - m_begin);
            ++p;
            break;
        }
    }
    p = skipBlanks(p);
    if (p != m_end)
        return unexpected(p, Problem::AfterEnd, p);
    return true;
}

bool Reader::readOtherString(const char*& p, const char* stop, OrderedStringMap::Text& text) {
    const char* const quote = p;
    const char* run = p + 1; // the bytes from here on are not yet taken into the text
    bool escaped = false;
    bool wide = false;
    for (p = stop;; p = nextSpecial(p, m_end)) {
        if (p == m_end)
            return fail(Problem::NoClosingQuote, quote);
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"')
            break;
        if (c >= 0x80) {
            wide = true;
            ++p;
            continue;
        }
        if (c == '\n' || c == '\r')
            return fail(Problem::NoClosingQuote, quote);
        if (c != '\\')
            return fail(c == 0 ? Problem::Nul : Problem::ControlCharacter, p);
        if (m_end - p < 2)
            return fail(Problem::NoClosingQuote, quote);
        if (!escaped)
            m_decoded.clear();
        escaped = true;
        m_decoded.append(run, p - run);
        if (!readEscape(p))
            return false;
        run = p;
    }
    QByteArrayView bytes(run, p - run);
    if (escaped) {
        m_decoded.append(bytes);
        bytes = m_decoded;
    }
    // A UTF-8 sequence is never cut by an escape, whose bytes are all ASCII.
    if (wide && !bytes.isValidUtf8())
        return fail(Problem::NotUtf8, quote);
    text = escaped ? m_reading.decodedText(bytes) : m_reading.sourceText(run - m_begin, bytes.size());
    ++p;
    return true;
}

bool Reader::readEscape(const char*& p) {
    const char* const backslash = p;
    const char shortEscapes[][2] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'b', '\b'},
                                    {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'}};
    for (const auto& [letter, character] : shortEscapes) {
        if (p[1] == letter) {
            m_decoded.append(character);
            p += 2;
            return true;
        }
    }
    if (p[1] != 'u')
        return fail(Problem::BadEscape, backslash);
    // \uXXXX, a character outside the Basic Multilingual Plane as two of them (a surrogate pair).
    const auto unit = m_end - p >= 6 ? hexUnit(p + 2) : std::nullopt;
    if (!unit || QChar::isLowSurrogate(*unit))
        return fail(Problem::BadEscape, backslash);
    p += 6;
    char32_t character = *unit;
    if (QChar::isHighSurrogate(*unit)) {
        const auto low = m_end - p >= 6 && p[0] == '\\' && p[1] == 'u' ? hexUnit(p + 2) : std::nullopt;
        if (!low || !QChar::isLowSurrogate(*low))
            return fail(Problem::BadEscape, backslash);
        character = QChar::surrogateToUcs4(*unit, *low);
        p += 6;
    }
    m_decoded.append(QStringView(QChar::fromUcs4(character)).toUtf8());
    return true;
}

QString Reader::reason() const {
    // Lines counted at each line feed, columns in characters (a UTF-8 sequence is one), both from 1; a byte-order
    // mark, which editors do not show, is not counted.
    const char* at = m_begin + m_at;
    const qsizetype line = 1 + std::count(m_begin, at, '\n');
    const char* lineStart = at;
    while (lineStart > m_begin && lineStart[-1] != '\n')
        --lineStart;
    if (lineStart == m_begin && m_end - m_begin >= 3 && std::memcmp(m_begin, "\xef\xbb\xbf", 3) == 0)
        lineStart = std::min(at, m_begin + 3);
    const qsizetype column =
        1 + std::count_if(lineStart, at, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
    return describe(m_problem, line, column, m_key);
}

} // namespace

QByteArray encode(const OrderedStringMap& map) {
    // nlohmann writes the layout and the escapes (four-space indent, ensure_ascii with lowercase \uXXXX). The
    // members go straight into its order-keeping object, which would otherwise look each key up by a linear walk;
    // the map's keys are unique already.
    OrderedJson object = OrderedJson::object();
    auto& members = static_cast<OrderedJson::object_t::Container&>(object.get_ref<OrderedJson::object_t&>());
    members.reserve(static_cast<size_t>(map.size()));
    for (qsizetype i = 0; i < map.size(); ++i) {
        const QByteArrayView key = map.keyUtf8(i);
        const QByteArrayView value = map.valueUtf8(i);
        members.emplace_back(std::string(key.data(), static_cast<size_t>(key.size())),
                             std::string(value.data(), static_cast<size_t>(value.size())));
    }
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

QString shortForMessage(const QString& text) {
    constexpr qsizetype kShown = 40;
    if (text.size() <= kShown)
        return text;
    const qsizetype cut = text[kShown - 1].isHighSurrogate() ? kShown - 1 : kShown;
    return text.left(cut) + u'\u2026';
}

QByteArrayView lineEnd() {
    return kLineEnd;
}

Result<OrderedStringMap> decode(const QByteArray& text, QStringList* doubled, std::vector<qsizetype>* memberLines,
                                const std::atomic<bool>* stop) {
    using R = Result<OrderedStringMap>;
    if (memberLines)
        memberLines->clear();
    Reader reader(text, memberLines, stop);
    if (!reader.read()) {
        if (memberLines)
            memberLines->clear();
        return R::failure(reader.stopped() ? QString() : reader.reason());
    }
    return R::success(reader.finish(doubled));
}

} // namespace jsonmap
