#include "store/jsonmapfile.h"
#include "store/jsonstringmap.h"
#include "store/maptext.h"
#include "support/fixtures.h"
#include "translations/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

OrderedStringMap mapOf(std::initializer_list<std::pair<QString, QString>> entries) {
    OrderedStringMap map;
    for (const auto& [key, value] : entries)
        map.set(key, value);
    return map;
}

TEST(JsonLayout, emptyMapIsTwoBraces) {
    EXPECT_EQ(jsonmap::encode({}), QByteArray("{}"));
}

TEST(JsonLayout, writesOneIndentedMemberPerLineAndNoFinalLineEnd) {
    const auto map = mapOf({{u"fae6f5587feb39f55be72ad7db315acd"_s, u"first"_s}, {u"0a"_s, u""_s}});
    EXPECT_EQ(jsonmap::encode(map), platformLineEnds("{\n"
                                                     "    \"fae6f5587feb39f55be72ad7db315acd\": \"first\",\n"
                                                     "    \"0a\": \"\"\n"
                                                     "}"));
}

TEST(JsonLayout, escapesEverythingOutsidePrintableAscii) {
    const QString name = QString::fromUtf16(u"a\0b\"c\\d/e\b\f\n\r\t\x01\x1f\x7f\u00e9\U0001F600", 20);
    const QByteArray expected =
        platformLineEnds("{\n"
                         "    \"k\": \"a\\u0000b\\\"c\\\\d/e\\b\\f\\n\\r\\t\\u0001\\u001f\\u007f"
                         "\\u00e9\\ud83d\\ude00\"\n"
                         "}");
    const QByteArray text = jsonmap::encode(mapOf({{u"k"_s, name}}));
    EXPECT_EQ(text, expected);
    const auto back = jsonmap::decode(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->value(u"k"_s), name);
}

TEST(JsonLayout, decodeKeepsFileOrder) {
    const auto map = jsonmap::decode("{\"z\": \"1\", \"a\": \"2\", \"m\": \"3\"}");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->entries(), (QList<OrderedStringMap::Entry>{{u"z"_s, u"1"_s}, {u"a"_s, u"2"_s}, {u"m"_s, u"3"_s}}));
}

// A hand edit that spoils a file, and the reason told: Slotmark's own words, at the line and column where an
// editor shows the place to mend (lines from 1, columns from 1 in characters).
struct Spoilt {
    Spoilt(QByteArray text, QString reason, const char* words, int line = 0, int column = 0, QString key = {})
        : text(std::move(text)), reason(std::move(reason)), words(words), line(line), column(column),
          key(std::move(key)) {}
    QByteArray text;
    QString reason;    // in English
    const char* words; // as tr() takes them
    int line;          // 0: the reason names no place
    int column;
    QString key;
};

const Spoilt kSpoilt[] = {
    {"", u"it is empty"_s, "it is empty"},
    {" \r\n\t ", u"it is empty"_s, "it is empty"},
    {"[]", u"it does not hold a JSON object"_s, "it does not hold a JSON object"},
    {"\"text\"", u"it does not hold a JSON object"_s, "it does not hold a JSON object"},
    {"Rick's names", u"it does not hold a JSON object"_s, "it does not hold a JSON object"},
    {"{\n    \"a\": 12\n}", u"at line 2, column 10, the value of \"a\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 2, 10, u"a"_s},
    {"{\"a\": null}", u"at line 1, column 7, the value of \"a\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 1, 7, u"a"_s},
    {"{\"a\": {\"b\": \"c\"}}", u"at line 1, column 7, the value of \"a\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 1, 7, u"a"_s},
    {"{\"a\": [\"b\"]}", u"at line 1, column 7, the value of \"a\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 1, 7, u"a"_s},
    // Columns count characters: the key's two UTF-8 bytes are one; a byte-order mark is not counted.
    {"{\"\xc3\xa9\": -1.5}", u"at line 1, column 7, the value of \"\u00e9\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 1, 7, u"\u00e9"_s},
    // A long key is cut for the message, never inside a character of two UTF-16 units.
    {"{\"" + QByteArray(39, 'x') + "\xf0\x9f\x98\x80yz\": 1}",
     u"at line 1, column 48, the value of \""_s + QString(39, u'x') + u"\u2026\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 1, 48, QString(39, u'x') + u"\u2026"_s},
    {"\xef\xbb\xbf{\"a\": true}", u"at line 1, column 7, the value of \"a\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 1, 7, u"a"_s},
    {"{\r\n    \"a\": \"one\",\r\n    \"b\": false\r\n}",
     u"at line 3, column 10, the value of \"b\" is not a text in quotes"_s,
     "at line %1, column %2, the value of \"%3\" is not a text in quotes", 3, 10, u"b"_s},
    // A quote taken away: the text runs to the line's end.
    {"{\n    \"a\": \"one,\n    \"b\": \"two\"\n}", u"at line 2, column 10, a text has no closing quote"_s,
     "at line %1, column %2, a text has no closing quote", 2, 10},
    {"{\n    \"a\": \"one\",\n    \"b\": \"tw", u"at line 3, column 10, a text has no closing quote"_s,
     "at line %1, column %2, a text has no closing quote", 3, 10},
    {"{\"a\": \"b\\", u"at line 1, column 7, a text has no closing quote"_s,
     "at line %1, column %2, a text has no closing quote", 1, 7},
    // The end of the file cut off.
    {"{", u"at line 1, column 2, the file ends before its closing brace"_s,
     "at line %1, column %2, the file ends before its closing brace", 1, 2},
    {"{\n    \"a\": \"one\"\n", u"at line 3, column 1, the file ends before its closing brace"_s,
     "at line %1, column %2, the file ends before its closing brace", 3, 1},
    {"{\n    \"a\": ", u"at line 2, column 10, the file ends before its closing brace"_s,
     "at line %1, column %2, the file ends before its closing brace", 2, 10},
    // Quotes left out or of the wrong kind.
    {"{a: \"b\"}", u"at line 1, column 2, a text in quotes is expected"_s,
     "at line %1, column %2, a text in quotes is expected", 1, 2},
    {"{\"a\": 'b'}", u"at line 1, column 7, a text in quotes is expected"_s,
     "at line %1, column %2, a text in quotes is expected", 1, 7},
    {"{\"a\" \"b\"}", u"at line 1, column 5, a colon is expected after \"a\""_s,
     "at line %1, column %2, a colon is expected after \"%3\"", 1, 5, u"a"_s},
    // A comma left out: told where it goes, after the value.
    {"{\n    \"a\": \"one\"\n    \"b\": \"two\"\n}",
     u"at line 2, column 15, a comma or the closing brace is expected"_s,
     "at line %1, column %2, a comma or the closing brace is expected", 2, 15},
    {"{\n    \"a\": \"one\",\n}", u"at line 2, column 15, a comma follows the last entry, which JSON does not allow"_s,
     "at line %1, column %2, a comma follows the last entry, which JSON does not allow", 2, 15},
    {"{\"a\": \"b\"} x", u"at line 1, column 12, something follows the closing brace"_s,
     "at line %1, column %2, something follows the closing brace", 1, 12},
    {"{}}", u"at line 1, column 3, something follows the closing brace"_s,
     "at line %1, column %2, something follows the closing brace", 1, 3},
    {"{\"a\": \"b\tc\"}",
     u"at line 1, column 9, a text holds a control character, which must be written as an escape"_s,
     "at line %1, column %2, a text holds a control character, which must be written as an escape", 1, 9},
    // A Windows path typed with single backslashes; half of a surrogate pair.
    {"{\"dir\": \"C:\\Games\"}",
     u"at line 1, column 12, a backslash starts an escape that JSON does not know (a backslash itself is written \\\\)"_s,
     "at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written "
     "\\\\)",
     1, 12},
    {"{\"a\": \"x\\ud83d\"}",
     u"at line 1, column 9, a backslash starts an escape that JSON does not know (a backslash itself is written \\\\)"_s,
     "at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written "
     "\\\\)",
     1, 9},
    {"{\"a\": \"\\u00g9\"}",
     u"at line 1, column 8, a backslash starts an escape that JSON does not know (a backslash itself is written \\\\)"_s,
     "at line %1, column %2, a backslash starts an escape that JSON does not know (a backslash itself is written "
     "\\\\)",
     1, 8},
    // Saved by an editor in another character set.
    {"{\n  \"a\": \"caf\xe9\"\n}", u"at line 2, column 8, a text holds bytes that are not UTF-8"_s,
     "at line %1, column %2, a text holds bytes that are not UTF-8", 2, 8},
    // NUL bytes, as a damaged disk leaves them: wherever they are, they are told as such.
    {QByteArray("{\"a\":\"1\"}\0garbage", 18), u"at line 1, column 10, there is a NUL byte, which no text file holds"_s,
     "at line %1, column %2, there is a NUL byte, which no text file holds", 1, 10},
    {QByteArray("{\"a\":\"1\0\"}", 10), u"at line 1, column 8, there is a NUL byte, which no text file holds"_s,
     "at line %1, column %2, there is a NUL byte, which no text file holds", 1, 8},
    {QByteArray(512, '\0'), u"at line 1, column 1, there is a NUL byte, which no text file holds"_s,
     "at line %1, column %2, there is a NUL byte, which no text file holds", 1, 1},
};

QString reasonIn(const Spoilt& spoilt) {
    QString words = QCoreApplication::translate("JsonMap", spoilt.words);
    if (spoilt.line == 0)
        return words;
    const QString line = QString::number(spoilt.line), column = QString::number(spoilt.column);
    return spoilt.key.isEmpty() ? words.arg(line, column) : words.arg(line, column, spoilt.key);
}

TEST(SpoiltText, isRefusedWithItsReasonAndPlaceInSlotmarksWords) {
    for (const Spoilt& spoilt : kSpoilt) {
        const auto decoded = jsonmap::decode(spoilt.text);
        ASSERT_FALSE(decoded) << spoilt.text.toStdString();
        EXPECT_EQ(decoded.error(), spoilt.reason) << spoilt.text.toStdString();
    }
}

// Slotmark speaks a language while this lives.
class Speaking {
  public:
    explicit Speaking(const QString& language)
        : m_language(installTranslations(coreApplication(), QLocale(language))) {}
    ~Speaking() {
        for (QTranslator* translator : coreApplication().findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
    const QString& language() const { return m_language; }

  private:
    QString m_language;
};

// In every language the reason is the language's words with the place filled in: nothing of it comes from
// anywhere but Slotmark's translated texts.
TEST(SpoiltText, reasonIsInTheUsersLanguage) {
    for (const QString& language : translatedLanguages()) {
        const Speaking speaking(language);
        ASSERT_EQ(speaking.language(), language);
        for (const Spoilt& spoilt : kSpoilt) {
            const QString reason = jsonmap::decode(spoilt.text).error();
            EXPECT_EQ(reason, reasonIn(spoilt)) << language << ": " << spoilt.text.toStdString();
            EXPECT_NE(reason, spoilt.reason) << language << ": not translated";
        }
        // As the names file's message tells it, for a quote taken away.
        const Spoilt& quote = *std::find_if(std::begin(kSpoilt), std::end(kSpoilt), [](const Spoilt& spoilt) {
            return spoilt.reason.contains(u"no closing quote"_s);
        });
        TemporaryWorkingDir cwd;
        const QString path = cwd.file(u"names.txt"_s);
        writeFile(path, quote.text);
        EXPECT_EQ(JsonMapFile::readContent(path).reason,
                  QCoreApplication::translate("JsonMapFile", "The file %1 cannot be used: %2.")
                      .arg(QDir::toNativeSeparators(path), reasonIn(quote)))
            << language;
    }
}

TEST(JsonLayout, decodeTakesAnyJsonObjectOfStrings) {
    const QByteArray texts[] = {
        "{}",
        " \t\r\n{ } \n",
        "\xef\xbb\xbf{\"a\": \"1\"}", // a byte-order mark at the start
        "{\"a\"\n:\n\"1\"\t,\"b\":\"2\"}",
        "{\"\\u0061\": \"\\/\\u00E9\\uD83D\\uDE00\\u0000\"}", // escapes: upper-case hex, a pair, NUL
        "{\"caf\xc3\xa9\": \"\xf0\x9f\x98\x80\"}",            // UTF-8 as it is
    };
    for (const QByteArray& text : texts) {
        const auto decoded = jsonmap::decode(text);
        EXPECT_TRUE(decoded) << text.toStdString() << ": " << decoded.error();
    }
    const auto escaped = jsonmap::decode(texts[4]);
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->entries(), (QList<OrderedStringMap::Entry>{{u"a"_s, u"/\u00e9\U0001F600"_s + QChar(u'\0')}}));
    EXPECT_EQ(jsonmap::decode(texts[5])->value(u"caf\u00e9"_s), u"\U0001F600"_s);
}

TEST(JsonLayout, byteOrderMarkCharacterInsideTextsReadsBackAsWritten) {
    const auto map = mapOf({{u"\ufeffkey"_s, u"\ufeff"_s}, {u"k2"_s, u"a\ufeff"_s}});
    const auto back = jsonmap::decode(jsonmap::encode(map));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    EXPECT_EQ(jsonmap::decode("{\"a\":\"\\ufeff\"}")->value(u"a"_s), u"\ufeff"_s);
}

TEST(JsonLayout, keysGivenAgainLeaveTheOthersInOrderAndFoundWhereTheyAre) {
    QStringList doubled;
    const auto map =
        jsonmap::decode(R"({"a": "1", "a": "2", "b": "3", "c": "4", "b": "5", "a": "6", "d": "7"})", &doubled);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->entries(),
              (QList<OrderedStringMap::Entry>{{u"a"_s, u"6"_s}, {u"b"_s, u"5"_s}, {u"c"_s, u"4"_s}, {u"d"_s, u"7"_s}}));
    EXPECT_EQ(doubled, (QStringList{u"a"_s, u"b"_s}));
    for (const QString& key : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
        EXPECT_EQ(map->value(key), map->valueAt(*map->indexOf(key))) << key;
}

// A table read from a text and then changed (names recorded after a load) finds every member, old and new, as a
// table made by setting the same members does; the index grows far beyond what the text held.
TEST(OrderedMap, tableReadAndThenChangedMatchesOneBuiltBySetting) {
    OrderedStringMap built;
    for (int i = 0; i < 50; ++i)
        built.set(u"key %1"_s.arg(i), u"value %1"_s.arg(i));
    const auto decoded = jsonmap::decode(jsonmap::encode(built));
    ASSERT_TRUE(decoded);
    OrderedStringMap map = *decoded;
    for (int i = 0; i < 5000; ++i) {
        const QString key = u"key %1"_s.arg(i * 7 % 3000);
        const QString value = u"changed \u00e9 %1"_s.arg(i);
        EXPECT_EQ(map.set(key, value), built.set(key, value)) << key;
    }
    EXPECT_EQ(map, built);
    for (qsizetype i = 0; i < built.size(); ++i) {
        const QString key = built.key(i);
        ASSERT_EQ(map.indexOf(key), i) << key;
        EXPECT_EQ(map.value(key), built.valueAt(i)) << key;
    }
    EXPECT_EQ(map.value(u"key 3000"_s), std::nullopt);
    EXPECT_EQ(map.set(u"key 0"_s, map.valueAt(0)), false); // the same value again: nothing changes
    EXPECT_EQ(map, built);
}

TEST(JsonLayout, laterDuplicateWinsAndKeepsTheFirstPlace) {
    const auto map = jsonmap::decode("{\"a\": \"1\", \"b\": \"2\", \"a\": \"3\"}");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->entries(), (QList<OrderedStringMap::Entry>{{u"a"_s, u"3"_s}, {u"b"_s, u"2"_s}}));
}

// Changing members line by line gives exactly the text of encoding the whole map.
TEST(MapTextLines, settingMembersGivesTheWholeEncoding) {
    OrderedStringMap map = mapOf({{u"a"_s, u"one"_s}, {u"b"_s, u"two"_s}, {u"c"_s, u"three"_s}});
    MapText text = MapText::encoded(map);
    const std::pair<QString, QString> changes[] = {
        {u"b"_s, u"zwei \"quoted\" \u00e9"_s}, // a middle member
        {u"c"_s, QString()},                   // the last one
        {u"d"_s, u"new\nline"_s},              // a new one
        {u"a"_s, u"first"_s},
        {u"e"_s, u"another new"_s},
    };
    for (const auto& [key, value] : changes) {
        map.set(key, value);
        ASSERT_TRUE(text.set(*map.indexOf(key), key, value)) << key;
        EXPECT_EQ(text.bytes(), jsonmap::encode(map)) << key;
    }
}

TEST(MapTextLines, fileInAnotherLayoutIsEncodedWhole) {
    const OrderedStringMap map = mapOf({{u"a"_s, u"one"_s}, {u"b"_s, u"two"_s}});
    EXPECT_TRUE(MapText::read(jsonmap::encode(map)));
    EXPECT_FALSE(MapText::read("{\"a\": \"one\", \"b\": \"two\"}"));

    EXPECT_FALSE(MapText::encoded({}).set(0, u"a"_s, u"one"_s)); // an empty map has no line to start from
    // A member given again on another member's line (a hand edit): the file holds "a" twice, and the later one
    // counts, so its first line is not the whole truth about "a".
    const QByteArray twice = platformLineEnds("{\n    \"a\": \"one\",\n    \"b\": \"two\", \"a\": \"Z\"\n}");
    ASSERT_TRUE(jsonmap::decode(twice));
    EXPECT_FALSE(MapText::read(twice));
    // Escaped quotes and backslashes inside a value are part of it.
    const OrderedStringMap escaped = mapOf({{u"a"_s, u"quote \" and backslash \\"_s}, {u"b"_s, u"two"_s}});
    EXPECT_TRUE(MapText::read(jsonmap::encode(escaped)));
}

// Only a text exactly as encode() writes it is changed line by line; the lines found are the members' own.
TEST(MapTextLines, onlyTheWritersExactLayoutIsTakenLineByLine) {
    const QByteArray laidOut = platformLineEnds("{\n    \"a\": \"one\",\n    \"b\\\"c\": \"two\"\n}");
    auto text = MapText::read(laidOut);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->members(), 2);
    OrderedStringMap map = *jsonmap::decode(laidOut);
    map.set(u"b\"c"_s, u"zwei"_s);
    ASSERT_TRUE(text->set(1, u"b\"c"_s, u"zwei"_s));
    EXPECT_EQ(text->bytes(), jsonmap::encode(map));

    const QByteArray otherLayouts[] = {
        "{}",
        "\xef\xbb\xbf" + laidOut,                   // a byte-order mark
        laidOut + jsonmap::lineEnd().toByteArray(), // a line end after the brace
        " " + laidOut,
        platformLineEnds("{\n\t\"a\": \"one\"\n}"),
        platformLineEnds("{\n    \"a\":\"one\"\n}"),
        platformLineEnds("{\n    \"a\": \"one\" \n}"),
        platformLineEnds("{\n    \"a\": \"one\" ,\n    \"b\": \"two\"\n}"),
        platformLineEnds("{\n    \"a\": \"one\",\n\n    \"b\": \"two\"\n}"),
        platformLineEnds("{\n    \"a\": \"one\", \"b\": \"two\"\n}"),
        platformLineEnds("{\n    \"a\": \"one\",\n    \"a\": \"two\"\n}"), // a key given twice
        QByteArray(jsonmap::lineEnd() == "\n" ? "{\r\n    \"a\": \"one\"\r\n}" : "{\n    \"a\": \"one\"\n}"),
    };
    for (const QByteArray& other : otherLayouts) {
        ASSERT_TRUE(jsonmap::decode(other)) << other.toStdString();
        EXPECT_FALSE(MapText::read(other)) << other.toStdString();
    }
}

// A read asked to stop (the window closing while its names load) ends within a few tens of thousands of members,
// whatever the size of the file, and gives nothing to take in; not asked, the same text decodes whole.
TEST(StoppedRead, decodeEndsWithoutAReasonAndTheFileGivesNothing) {
    QByteArray text = "{";
    for (int i = 0; i < 200000; ++i)
        text += (i ? ",\"" : "\"") + QByteArray::number(i) + "\": \"n\"";
    text += "}";
    const std::atomic<bool> go{false}, stop{true};
    const auto whole = jsonmap::decode(text, nullptr, nullptr, &go);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->size(), 200000);
    const auto stopped = jsonmap::decode(text, nullptr, nullptr, &stop);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error(), QString()) << "a stop is not a fault of the file";

    TemporaryWorkingDir cwd;
    const QString path = cwd.file(u"names.txt"_s);
    writeFile(path, text);
    const JsonMapFile::Content read = JsonMapFile::readContent(path, &stop);
    EXPECT_EQ(read.kind, JsonMapFile::Content::Kind::Absent);
    EXPECT_EQ(read.map.size(), 0);
    EXPECT_EQ(JsonMapFile::readContent(path, &go).map.size(), 200000);
}

} // namespace
