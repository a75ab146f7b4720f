/*
 * Checks the preset format functions: isSerPreset looks only at the magic, parseSerPreset splits
 * what follows the header at NULs and decodes three of the pieces, and rewriteSerPreset builds a
 * new file from a separate header, the parsed pieces and new names. The helpers build headers and
 * files byte by byte, so each case states the exact bytes it expects. A rewrite is compared in
 * hex, byte for byte, and then built a second time to show the same inputs give the same bytes.
 */
#include "formats/serpresetfile.h"

#include <QtEndian>

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace serpreset;

namespace {

QByteArray header(qint16 filesize) {
    // The header is 36 bytes: the magic, then filler of 0x11, so no byte in it is zero. The size
    // is then written over two of these bytes at kFilesizeOffset.
    QByteArray h = QByteArray("gMp") + QByteArray(33, '\x11');
    // The size is a signed 16-bit little-endian value: header(-5) stores FB FF, which the parser
    // must read back as -5.
    qToLittleEndian<qint16>(filesize, h.data() + kFilesizeOffset);
    return h;
}

// A file: header, then leading string, XNAME, frontend, pvehicle (each NUL-terminated), then the tail.
QByteArray file(qint16 filesize, const QByteArray& lead, const QByteArray& xname, const QByteArray& frontend,
                const QByteArray& pvehicle, const QByteArray& tail) {
    const char nul = '\0';
    // Each of the four fields ends with one NUL, but the tail does not, so the tail may hold NULs
    // of its own and runs to the end of the array.
    return header(filesize) + lead + nul + xname + nul + frontend + nul + pvehicle + nul + tail;
}

TEST(IsSerPreset, needsExactMagic) {
    EXPECT_TRUE(isSerPreset("gMp"));
    // The explicit length keeps the NUL and 0xff; only the first three bytes decide the answer.
    EXPECT_TRUE(isSerPreset(QByteArray("gMp\0\xff", 5)));
    EXPECT_FALSE(isSerPreset("GMP...."));
    EXPECT_FALSE(isSerPreset("gmp...."));
    EXPECT_FALSE(isSerPreset("gM"));
    EXPECT_FALSE(isSerPreset(QByteArray()));
}

TEST(ParseSerPreset, splitsAtFirstFourNuls) {
    // The tail holds NULs of its own and must come back whole as the fifth piece, because only the
    // first four NULs split.
    const QByteArray tail("T\0\x01\xff\0end", 8);
    const auto parsed = parseSerPreset(file(-5, "lead", "XN", "front", "pveh", tail));
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    EXPECT_EQ(parsed->filesizeData, -5);
    EXPECT_EQ(parsed->presetChunk, (QList<QByteArray>{"lead", "XN", "front", "pveh", tail}));
    EXPECT_EQ(parsed->xname, u"XN"_s);
    EXPECT_EQ(parsed->frontend, u"front"_s);
    EXPECT_EQ(parsed->pvehicle, u"pveh"_s);
    EXPECT_TRUE(parsed->hasTail());
}

TEST(ParseSerPreset, exactlyThreeNulsGiveNoTail) {
    // The 26 bytes are counted by hand: after the third NUL the rest becomes pvehicle, and with no
    // fourth NUL there is no tail.
    const QByteArray data = header(1) + QByteArray("lead\0XN\0fe\0pv-unterminated", 26);
    const auto parsed = parseSerPreset(data);
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->hasTail());
    EXPECT_EQ(parsed->pvehicle, u"pv-unterminated"_s);
}

TEST(ParseSerPreset, refusesWhatCannotBeSplitOrDecoded) {
    EXPECT_FALSE(parseSerPreset(QByteArray("gMp") + QByteArray(26, 'a')));          // no value at 28
    EXPECT_FALSE(parseSerPreset(header(0) + QByteArray("lead\0XN\0only two", 16))); // fewer than three NULs
    EXPECT_FALSE(parseSerPreset(file(0, "lead", "X\xC3", "f", "p", "")));           // XNAME not UTF-8
    EXPECT_FALSE(parseSerPreset(file(0, "lead", "X", "f", "\xFF", "")));            // pvehicle not UTF-8
    EXPECT_TRUE(parseSerPreset(file(0, "\xFF\xFE", "X", "f", "p", "")));            // leading string is not text
}

// One row of the rewrite table: a source file, the three new names and the exact bytes expected.
struct RewriteCase {
    const char* what;
    QByteArray source;
    QString newXname, newFrontend, newPvehicle;
    QByteArray expected; // empty: the rewrite must fail
};

class Rewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrite, buildsExactBytes) {
    const RewriteCase& c = GetParam();
    const auto parsed = parseSerPreset(c.source);
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    // The header is passed separately, taken from the source's first kHeaderSize bytes;
    // headerComesFromTheFileAsReadAgain shows that the output header comes from this argument.
    const auto out = rewriteSerPreset(c.source.left(kHeaderSize), *parsed, c.newXname, c.newFrontend, c.newPvehicle);
    if (c.expected.isEmpty()) {
        EXPECT_FALSE(out) << c.what;
        EXPECT_FALSE(out.error().isEmpty());
        return;
    }
    ASSERT_TRUE(out) << c.what << ": " << out.error().toStdString();
    EXPECT_EQ(out->toHex(' ').toStdString(), c.expected.toHex(' ').toStdString()) << c.what;
    // Built again from the same inputs: the same bytes.
    EXPECT_EQ(*rewriteSerPreset(c.source.left(kHeaderSize), *parsed, c.newXname, c.newFrontend, c.newPvehicle), *out);
}

// The literal is split in two because, written as one piece, the escape \xff would take the hex
// digits ABC after it into itself. The length of 10 keeps the NULs.
const QByteArray kBinaryTail("ABC\0\x01\xff"
                             "ABC\0",
                             10);

// The size field grows by 200 only when the new XNAME is longer (500 to 700, -5 to 195, an empty
// XNAME taking 1 to 201). Otherwise it stays, even if frontend grows, and the rewrite fails once
// adding 200 would pass 32767. Every non-overlapping occurrence of the current XNAME in the lead
// and the tail is replaced, so AA in AAA is replaced once, giving BA. A non-ASCII XNAME or
// pvehicle, or a file without a tail, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rewrite,
    ::testing::Values(
        RewriteCase{"longer XNAME replaced once in lead and tail, size +200",
                    file(500, "xABCyABC", "ABC", "f", "p", kBinaryTail), u"ABCD"_s, u"F2"_s, u"P2"_s,
                    file(700, "xABCDyABCD", "ABCD", "F2", "P2",
                         QByteArray("ABCD\0\x01\xff"
                                    "ABCD\0",
                                    12))},
        RewriteCase{"AA in AAA is one occurrence at the start", file(10, "AAA", "AA", "f", "p", "AAA"), u"B"_s, u"f"_s,
                    u"p"_s, file(10, "BA", "B", "f", "p", "BA")},
        RewriteCase{"same length keeps the size field", file(500, "ABC", "ABC", "f", "p", "t"), u"XYZ"_s, u"f"_s,
                    u"p"_s, file(500, "XYZ", "XYZ", "f", "p", "t")},
        RewriteCase{"shorter keeps it too, though the file grows", file(500, "ABC", "ABC", "f", "p", "t"), u"X"_s,
                    u"a very long frontend"_s, u"p"_s, file(500, "X", "X", "a very long frontend", "p", "t")},
        RewriteCase{"-5 becomes 195", file(-5, "l", "A", "f", "p", "t"), u"AB"_s, u"f"_s, u"p"_s,
                    file(195, "l", "AB", "f", "p", "t")},
        RewriteCase{"32567 becomes 32767", file(32567, "l", "A", "f", "p", "t"), u"AB"_s, u"f"_s, u"p"_s,
                    file(32767, "l", "AB", "f", "p", "t")},
        RewriteCase{"32568 cannot grow", file(32568, "l", "A", "f", "p", "t"), u"AB"_s, u"f"_s, u"p"_s, {}},
        RewriteCase{"32568 may keep its length", file(32568, "l", "A", "f", "p", "t"), u"B"_s, u"f"_s, u"p"_s,
                    file(32568, "l", "B", "f", "p", "t")},
        RewriteCase{"empty frontend and pvehicle give three NULs in a row", file(1, "l", "A", "front", "pveh", "t"),
                    u"B"_s, QString(), QString(), header(1) + QByteArray("l\0B\0\0\0t", 7)},
        RewriteCase{"empty current XNAME replaces nothing", file(1, "lead", "", "f", "p", "tail"), u"NEW"_s, u"f"_s,
                    u"p"_s, file(201, "lead", "NEW", "f", "p", "tail")},
        RewriteCase{"empty tail", file(1, "l", "A", "f", "p", ""), u"A"_s, u"f"_s, u"p"_s,
                    file(1, "l", "A", "f", "p", "")},
        RewriteCase{"non-ASCII new XNAME", file(1, "l", "A", "f", "p", "t"), u"\u00c9"_s, u"f"_s, u"p"_s, {}},
        RewriteCase{"non-ASCII new pvehicle", file(1, "l", "A", "f", "p", "t"), u"B"_s, u"f"_s, u"\u00e9"_s, {}},
        RewriteCase{"non-ASCII current XNAME", file(1, "l", "\xC3\xA9", "f", "p", "t"), u"B"_s, u"f"_s, u"p"_s, {}},
        RewriteCase{"no tail", header(1) + QByteArray("l\0A\0f\0p", 7), u"B"_s, u"f"_s, u"p"_s, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Rewrite, headerComesFromTheFileAsReadAgain) {
    const QByteArray source = file(7, "l", "A", "f", "p", "t");
    const auto parsed = parseSerPreset(source);
    QByteArray changed = source.left(kHeaderSize);
    // Byte 10 is header filler; changing it shows that the output header is the one passed in.
    changed[10] = 'Q';
    const auto out = rewriteSerPreset(changed, *parsed, u"A"_s, u"f"_s, u"p"_s);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->at(10), 'Q');
    // Twenty bytes are shorter than the 36-byte header.
    EXPECT_FALSE(rewriteSerPreset(source.left(20), *parsed, u"A"_s, u"f"_s, u"p"_s));           // now too short
    // The same 36 bytes, but with the magic in capitals.
    EXPECT_FALSE(rewriteSerPreset("GMP" + source.mid(3, 33), *parsed, u"A"_s, u"f"_s, u"p"_s)); // magic gone
}

} // namespace
