#include "store/userdirpaths.h"

#include "base/winpath.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DirectoryPart, keepsDriveAndRootSeparator) {
    const std::pair<QString, QString> cases[] = {
        {u"C:/x.bin"_s, u"C:/"_s},
        {u"C:\\x.bin"_s, u"C:\\"_s},
        {u"C:/Games/Presets/x.bin"_s, u"C:/Games/Presets"_s},
        {u"D:\\a\\\\b\\x.bin"_s, u"D:\\a\\\\b"_s},
        {u"/home/me/x.bin"_s, u"/home/me"_s},
        {u"/x.bin"_s, u"/"_s},
        {u"//server/share/x.bin"_s, u"//server/share/"_s},
        {u"//server/share/dir/x.bin"_s, u"//server/share/dir"_s},
        {u"x.bin"_s, QString()},
        {u"\u00e9:/x.bin"_s, u"\u00e9:"_s}, // not a drive: a folder named "é:"
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(winpath::directoryPart(path), expected) << path.toStdString();
}

class DirPaths : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    UserDirPaths dirs;
};

TEST_F(DirPaths, firstSaveWritesAllThreeKeys) {
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p/\u00e9"_s));
    EXPECT_EQ(readFile(UserDirPaths::kFileName), platformLineEnds("{\n"
                                                                  "    \"openProfileDir\": \"/p/\\u00e9\",\n"
                                                                  "    \"importSlotDir\": \"\",\n"
                                                                  "    \"exportSlotDir\": \"\"\n"
                                                                  "}"));
    UserDirPaths again;
    ASSERT_TRUE(again.loadUserDirPaths());
    EXPECT_EQ(again.userDirPaths(), dirs.userDirPaths());
}

TEST_F(DirPaths, windowsPathsAndNonAsciiAreEscapedAndReadBackIdentical) {
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"C:\\Games\\NFSMW\\Profil \u00e9t\u00e9"_s));
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kImportSlotDir, winpath::directoryPart(u"C:\\x.bin"_s)));
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kExportSlotDir, winpath::directoryPart(u"/home/player/presets/a.bin"_s)));
    EXPECT_EQ(readFile(UserDirPaths::kFileName), expectedText(u"userDirPaths_windows.txt"_s));
    UserDirPaths nextRun;
    ASSERT_TRUE(nextRun.loadUserDirPaths());
    EXPECT_EQ(nextRun.userDirPaths(), dirs.userDirPaths());
}

TEST_F(DirPaths, missingKeysComeBackAtTheEndAndUnknownKeysStay) {
    writeFile(UserDirPaths::kFileName, "{\"mine\": \"kept\", \"exportSlotDir\": \"C:\\\\x\"}");
    ASSERT_TRUE(dirs.loadUserDirPaths());
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p"_s));
    EXPECT_EQ(readFile(UserDirPaths::kFileName), platformLineEnds("{\n"
                                                                  "    \"mine\": \"kept\",\n"
                                                                  "    \"exportSlotDir\": \"C:\\\\x\",\n"
                                                                  "    \"openProfileDir\": \"/p\"\n"
                                                                  "}"));
}

TEST_F(DirPaths, unusableFileKeepsDefaultsAndIsKeptAside) {
    writeFile(UserDirPaths::kFileName, "{\"openProfileDir\": ");
    const Status loaded = dirs.loadUserDirPaths();
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().contains(UserDirPaths::kFileName));
    EXPECT_EQ(dirs.userDirPaths().size(), 3);
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p"_s));
    EXPECT_EQ(QDir().entryList({UserDirPaths::kFileName + u".unusable-*"_s}).size(), 1);
}

} // namespace
