/*
 * Checks the byte rules of slot preset files. In these cases bytes 8 to 39 hold the XNAME and
 * bytes 40 to 71 hold the name, each a 32-byte field. Reading drops trailing NULs and reads a
 * short file's field from whatever bytes are there. Writing changes only the name field and pads
 * short files to 72 bytes, StorableName accepts at most 32 ASCII characters, and the fingerprint
 * is the MD5 of bytes 72 to 655 only.
 */
#include "formats/slotpresetfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace slotfile;

namespace {

// Pads with NULs or cuts to 32 bytes, the form a stored text field takes.
QByteArray field(const QByteArray& text) {
    return text.leftJustified(32, '\0', true);
}

struct ReadCase {
    const char* what;
    QByteArray file;
    QString xname;
    QString name;
};

class ReadingRule : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRule, readsBothTextFields) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(readXname(c.file), c.xname);
    EXPECT_EQ(readName(c.file), c.name);
}

// Eight filler bytes that come before the XNAME field.
const QByteArray k8(8, 'h');
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRule,
    ::testing::Values(ReadCase{"full fields have no terminator", k8 + QByteArray(32, 'X') + QByteArray(32, 'N'),
                               QString(32, u'X'), QString(32, u'N')},
                      ReadCase{"inner NUL stays, trailing NULs go",
                               k8 + field("A") + QByteArray("AB\0CD", 5) + QByteArray(27, '\0'), u"A"_s,
                               QString::fromLatin1("AB\0CD", 5)},
                      ReadCase{"all NULs read as empty", k8 + QByteArray(64, '\0'), QString(), QString()},
                      ReadCase{"60-byte file: name read from its 20 bytes",
                               k8 + field("XN") + QByteArray("NAME").leftJustified(20, '\0'), u"XN"_s, u"NAME"_s},
                      ReadCase{"5-byte file has neither field", QByteArray("abcde"), QString(), QString()},
                      ReadCase{"byte above 0x7F shows as replacement character", k8 + field("A\xE9") + field("n"),
                               u"A\uFFFD"_s, u"n"_s}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(WritingRule, changesOnlyTheNameFieldAndPadsShortFiles) {
    const auto name = StorableName::from(u"X"_s);
    ASSERT_TRUE(name);
    // Sizes around the field start, the field end and the end of the fingerprint region.
    for (qsizetype size : {0, 5, 39, 40, 60, 71, 72, 656, 700}) {
        SCOPED_TRACE(size);
        const QByteArray before = presetBytes("XN", "an old long name of twenty", 3, size);
        const QByteArray after = withName(before, *name);
        // A file shorter than 72 bytes grows to 72; a longer one keeps its size.
        ASSERT_EQ(after.size(), std::max<qsizetype>(size, 72));
        EXPECT_EQ(after.mid(40, 32), field("X"));
        EXPECT_EQ(after.left(std::min<qsizetype>(size, 40)), before.left(std::min<qsizetype>(size, 40)));
        // Bytes missing before the field are filled with NULs; for example, a 5-byte file gets 35
        // of them.
        EXPECT_EQ(after.mid(std::min<qsizetype>(size, 40), 40 - std::min<qsizetype>(size, 40)),
                  QByteArray(40 - std::min<qsizetype>(size, 40), '\0'));
        EXPECT_EQ(after.mid(72), before.mid(72));
        // The fingerprint region starts at 72, so renaming never changes it.
        EXPECT_EQ(fingerprint(after), fingerprint(before));
        EXPECT_EQ(readName(after), u"X"_s);
    }
}

TEST(WritingRule, inPlacePatchStartsAtFieldOrAtEndOfShortFile) {
    const auto name = StorableName::from(u"AB"_s);
    const NamePatch longFile = namePatch(700, *name);
    EXPECT_EQ(longFile.offset, 40);
    EXPECT_EQ(longFile.bytes, field("AB"));
    // For a 30-byte file the patch starts at the end of the file and brings 10 NULs before the
    // field.
    const NamePatch shortFile = namePatch(30, *name);
    EXPECT_EQ(shortFile.offset, 30);
    EXPECT_EQ(shortFile.bytes, QByteArray(10, '\0') + field("AB"));
}

TEST(StorableName, acceptsAtMost32AsciiCharacters) {
    EXPECT_TRUE(StorableName::from(QString()));
    EXPECT_TRUE(StorableName::from(QString(32, u'a')));
    EXPECT_EQ(StorableName::from(u"A~\x7f"_s)->bytes(), QByteArray("A~\x7f"));
    EXPECT_FALSE(StorableName::from(QString(33, u'a')));
    EXPECT_FALSE(StorableName::from(u"caf\u00e9"_s));
    EXPECT_FALSE(StorableName::from(u"\uFFFD"_s));
}

TEST(Fingerprint, isMd5OfBytes72To655Only) {
    const QString emptyMd5 = u"d41d8cd98f00b204e9800998ecf8427e"_s;
    EXPECT_EQ(fingerprint(QByteArray()), emptyMd5);
    // Files of at most 72 bytes have an empty region, so their fingerprint is the MD5 of no bytes.
    EXPECT_EQ(fingerprint(QByteArray(72, 'x')), emptyMd5);
    EXPECT_EQ(fingerprint(QByteArray(73, 'a')), md5Hex("a"));

    const QByteArray a = presetBytes("ONE", "first", 1);
    QByteArray b = presetBytes("TWO", "second", 1);
    // Changes outside bytes 72 to 655 leave the fingerprint as it was; a single flipped bit inside
    // the region changes it.
    b[3] = 'z';   // header
    b[680] = 'z'; // after the region
    EXPECT_EQ(fingerprint(a), fingerprint(b));
    b[100] = static_cast<char>(b[100] ^ 1);
    EXPECT_NE(fingerprint(a), fingerprint(b));
    EXPECT_EQ(fingerprint(a), md5Hex(a.mid(72, 584)));
}

} // namespace
