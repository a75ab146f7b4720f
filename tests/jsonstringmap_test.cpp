#include "store/jsonstringmap.h"
#include "store/maptext.h"
#include "support/fixtures.h"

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

TEST(JsonLayout, decodeRefusesAnythingButAnObjectOfStrings) {
    for (const char* text :
         {"", "{", "{\"a\": \"b\"", "[]", "\"text\"", "{\"a\": 1}", "{\"a\": 1.5}", "{\"a\": null}",
          "{\"a\": {\"b\": \"c\"}}", "{\"a\": \"b\"} trailing", "\xff", "{\"a\": [\"b\"]}", "{\"a\": \"\xc3\"}"}) {
        const auto decoded = jsonmap::decode(text);
        EXPECT_FALSE(decoded) << text;
        EXPECT_FALSE(decoded.error().isEmpty());
    }
    // Bytes after a NUL are trailing garbage like any other.
    const auto afterNul = jsonmap::decode(QByteArray("{\"a\":\"1\"}\0garbage", 18));
    ASSERT_FALSE(afterNul);
    EXPECT_TRUE(afterNul.error().contains(u"NUL"_s));
}

TEST(JsonLayout, byteOrderMarkCharacterInsideTextsReadsBackAsWritten) {
    const auto map = mapOf({{u"\ufeffkey"_s, u"\ufeff"_s}, {u"k2"_s, u"a\ufeff"_s}});
    const auto back = jsonmap::decode(jsonmap::encode(map));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, map);
    EXPECT_EQ(jsonmap::decode("{\"a\":\"\\ufeff\"}")->value(u"a"_s), u"\ufeff"_s);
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
    EXPECT_TRUE(MapText::read(jsonmap::encode(map), map));
    EXPECT_FALSE(MapText::read("{\"a\": \"one\", \"b\": \"two\"}", map));
    EXPECT_FALSE(MapText::read(platformLineEnds("{\n    \"b\": \"two\",\n    \"a\": \"one\"\n}"), map));
    EXPECT_FALSE(MapText::encoded({}).set(0, u"a"_s, u"one"_s)); // an empty map has no line to start from
    // A member given again on another member's line (a hand edit): the file holds "a" twice, and the later one
    // counts, so its first line is not the whole truth about "a".
    const QByteArray twice = platformLineEnds("{\n    \"a\": \"one\",\n    \"b\": \"two\", \"a\": \"Z\"\n}");
    const auto decoded = jsonmap::decode(twice);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(MapText::read(twice, *decoded));
    // Escaped quotes and backslashes inside a value are part of it.
    const OrderedStringMap escaped = mapOf({{u"a"_s, u"quote \" and backslash \\"_s}, {u"b"_s, u"two"_s}});
    EXPECT_TRUE(MapText::read(jsonmap::encode(escaped), escaped));
}

} // namespace
