#pragma once

#include "base/result.h"
#include "store/orderedstringmap.h"

#include <QByteArray>
#include <QStringList>

// The layout of both JSON files: one object of string members, four-space indent, ASCII only with
// lowercase \uXXXX escapes (DEL and everything above included), no line end after the closing brace,
// CR LF line ends on Windows. An empty map is "{}".
namespace jsonmap {

QByteArray encode(const OrderedStringMap& map);

// One text as a JSON string, escaped exactly as encode() escapes it, quotes included.
QByteArray encodeText(const QString& text);

// The platform's line end in the files: "\r\n" on Windows, "\n" elsewhere.
QByteArrayView lineEnd();

// Accepts exactly what encode() writes: a JSON object whose values are all strings. Anything else
// (not JSON, cut off, empty, another top-level value, a non-string value) gives the reason it is unusable.
// A key given more than once (a hand edit) keeps its first place and takes its last value; `doubled` then gets
// each such key once, in the order of their second appearance.
Result<OrderedStringMap> decode(const QByteArray& text, QStringList* doubled = nullptr);

} // namespace jsonmap
