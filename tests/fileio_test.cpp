#include "base/fileio.h"
#include "support/fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The cap bounds what is read, not what is set aside for it: a terabyte cap reads a small file as it is.
TEST(ReadRegularFile, readsTheFileAndRefusesWhatIsNotOneOrTooLarge) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"preset.bin"_s);
    writeFile(path, "twelve bytes");
    const auto read = readRegularFile(path, qint64(1) << 40);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, QByteArray("twelve bytes"));

    const auto tooLarge = readRegularFile(path, 11);
    ASSERT_FALSE(tooLarge);
    EXPECT_TRUE(tooLarge.error().contains(u"larger than"_s)) << tooLarge.error();
    EXPECT_TRUE(readRegularFile(path, 12));

    QDir(dir.path()).mkdir(u"folder.bin"_s);
    const auto folder = readRegularFile(dir.filePath(u"folder.bin"_s));
    ASSERT_FALSE(folder);
    EXPECT_TRUE(folder.error().startsWith(u"Cannot read file "_s)) << folder.error();
    EXPECT_FALSE(folder.error().endsWith(u".."_s)) << folder.error();
}

} // namespace
