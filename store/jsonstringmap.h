#pragma once

#include "base/result.h"
#include "store/orderedstringmap.h"

#include <QByteArray>
#include <QStringList>

#include <atomic>
#include <vector>

// The layout of both JSON files: one object of string members, four-space indent, ASCII only with
// lowercase \uXXXX escapes (DEL and everything above included), no line end after the closing brace,
// CR LF line ends on Windows. An empty map is "{}".
namespace jsonmap {

QByteArray encode(const OrderedStringMap& map);

// One text as a JSON string, escaped exactly as encode() escapes it, quotes included.
QByteArray encodeText(const QString& text);

// A text read from a file, short enough to stand in a message (a hand-made file may hold a key of megabytes): its
// first 40 characters and an ellipsis. A character outside the Basic Multilingual Plane is never cut in two.
QString shortForMessage(const QString& text);

// The platform's line end in the files: "\r\n" on Windows, "\n" elsewhere.
QByteArrayView lineEnd();

// Accepts what encode() writes and any other JSON text (RFC 8259, UTF-8, a byte-order mark at the start allowed)
// of one object whose values are all strings. Anything else (not JSON, cut off, empty, another top-level value, a
// non-string value) gives the reason it is unusable in the user's words, saying at which line and column (counted
// as an editor counts them, from 1) the text goes wrong.
// A key given more than once (a hand edit) keeps its first place and takes its last value; `doubled` then gets
// each such key once, in the order of their second appearance.
// `memberLines`, when given, gets where each member's line starts and then where the closing brace's line starts,
// when the text is exactly in encode()'s layout with the platform's line ends, holds at least one member and no
// key twice; it is left empty otherwise.
// `stop`, when given, is looked at every few ten thousand members: once it is true the decode ends, as a failure
// with no reason (the caller that asked knows why).
Result<OrderedStringMap> decode(const QByteArray& text, QStringList* doubled = nullptr,
                                std::vector<qsizetype>* memberLines = nullptr, const std::atomic<bool>* stop = nullptr);

} // namespace jsonmap
