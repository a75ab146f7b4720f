/*
 * Checks how winpath::directoryPart cuts the folder from a file path, and how UserDirPaths keeps
 * its folder keys, the window geometry and the recent profile folders in a JSON file named by the
 * relative kFileName. Each test runs in a temporary working directory and writes through
 * setAndSave. A second UserDirPaths that calls loadUserDirPaths stands for another window or the
 * next run. The expected texts pin key order, escaping and line ends byte for byte. Later tests
 * check the five-entry recent list, merging of another instance's writes, and that a write with
 * the same bytes leaves the file untouched.
 */
#include "store/userdirpaths.h"

#include "base/fileio.h"
#include "base/winpath.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DirectoryPart, keepsDriveAndRootSeparator) {
    // A root keeps its separator: "C:/x.bin" gives "C:/", not "C:", "/x.bin" gives "/", and a
    // share keeps its trailing slash. A bare name gives a null string. A non-ASCII letter before
    // the colon is not read as a drive.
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
    // The path is streamed with each failure so the failing case is named.
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(winpath::directoryPart(path), expected) << path.toStdString();
}

// cwd is declared before dirs, so it is built first and destroyed last; kFileName resolves inside
// it.
class DirPaths : public ::testing::Test {
  protected:
    TemporaryWorkingDir cwd;
    UserDirPaths dirs;
};

TEST_F(DirPaths, firstOpenWritesTheThreeKeysThenTheRecentProfiles) {
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p/\u00e9"_s));
    EXPECT_EQ(readFile(UserDirPaths::kFileName), platformLineEnds("{\n"
                                                                  "    \"openProfileDir\": \"/p/\\u00e9\",\n"
                                                                  "    \"importSlotDir\": \"\",\n"
                                                                  "    \"exportSlotDir\": \"\",\n"
                                                                  "    \"recentProfileDirs\": \"/p/\\u00e9\"\n"
                                                                  "}"));
    // A fresh instance stands for the next run; what it loads must equal what the first held.
    UserDirPaths again;
    ASSERT_TRUE(again.loadUserDirPaths());
    EXPECT_EQ(again.userDirPaths(), dirs.userDirPaths());
}

TEST_F(DirPaths, windowsPathsAndNonAsciiAreEscapedAndReadBackIdentical) {
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"C:\\Games\\NFSMW\\Profil \u00e9t\u00e9"_s));
    // directoryPart of "C:\x.bin" is "C:\", so a drive root round-trips with its separator.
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
    // Saving after a load keeps "mine" and exportSlotDir in place and appends openProfileDir and
    // the recent list. importSlotDir, absent from the file, is not added back.
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p"_s));
    EXPECT_EQ(readFile(UserDirPaths::kFileName), platformLineEnds("{\n"
                                                                  "    \"mine\": \"kept\",\n"
                                                                  "    \"exportSlotDir\": \"C:\\\\x\",\n"
                                                                  "    \"openProfileDir\": \"/p\",\n"
                                                                  "    \"recentProfileDirs\": \"/p\"\n"
                                                                  "}"));
}

TEST_F(DirPaths, unusableFileKeepsDefaultsAndIsKeptAside) {
    writeFile(UserDirPaths::kFileName, "{\"openProfileDir\": ");
    const Status loaded = dirs.loadUserDirPaths();
    // The failed Status converts to false, and its message names the file.
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().contains(UserDirPaths::kFileName));
    // The three default keys remain after the failed load.
    EXPECT_EQ(dirs.userDirPaths().size(), 3);
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p"_s));
    // The first save after a failed load keeps the broken file under a ".unusable-" name, exactly
    // one such copy.
    EXPECT_EQ(QDir().entryList({UserDirPaths::kFileName + u".unusable-*"_s}).size(), 1);
}

// The window's place is a key of its own: written beside the folders, kept by a window that changes only those.
TEST_F(DirPaths, windowGeometryIsAFifthKeyThatTheFolderWritesKeep) {
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, u"/p"_s));
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kWindowGeometry, u"10,20,640,480"_s));
    UserDirPaths otherWindow;
    ASSERT_TRUE(otherWindow.loadUserDirPaths());
    // otherWindow loaded the geometry and changes only folder keys. The geometry stays last, and
    // the recent list is newline-joined, newest first: "/q\n/p".
    ASSERT_TRUE(otherWindow.setAndSave(UserDirPaths::kImportSlotDir, u"/i"_s));
    ASSERT_TRUE(otherWindow.setAndSave(UserDirPaths::kOpenProfileDir, u"/q"_s));
    EXPECT_EQ(readFile(UserDirPaths::kFileName), platformLineEnds("{\n"
                                                                  "    \"openProfileDir\": \"/q\",\n"
                                                                  "    \"importSlotDir\": \"/i\",\n"
                                                                  "    \"exportSlotDir\": \"\",\n"
                                                                  "    \"recentProfileDirs\": \"/q\\n/p\",\n"
                                                                  "    \"windowGeometry\": \"10,20,640,480\"\n"
                                                                  "}"));
}

// The profile folders opened last, for the Open folder button's menu.
class RecentProfiles : public DirPaths {
  protected:
    // EXPECT is used, not ASSERT, because ASSERT cannot be used in a function that returns a
    // value.
    QString made(const QString& name) const {
        EXPECT_TRUE(QDir().mkpath(cwd.file(name)));
        return cwd.file(name);
    }
    // In this void helper, a failed ASSERT ends only the helper, not the test.
    void open(UserDirPaths& window, const QString& folder) {
        ASSERT_TRUE(window.setAndSave(UserDirPaths::kOpenProfileDir, folder));
    }
};

TEST_F(RecentProfiles, keepsTheFiveLastNewestFirstEachFolderOnce) {
    const QString a = made(u"a"_s), b = made(u"b"_s), c = made(u"c"_s), d = made(u"d"_s), e = made(u"e"_s),
                  f = made(u"f"_s);
    for (const QString& folder : {a, b, c, a, d, e, f})
        open(dirs, folder);
    // The second "a" moves to the front instead of repeating, and d, e and f push it back. The cap
    // of five then drops b, the oldest: f, e, d, a, c.
    EXPECT_EQ(dirs.recentProfileDirs(), (QStringList{f, e, d, a, c}));
    // Another spelling of a folder in the list moves it to the front as it was spelled now.
    open(dirs, c + u"/"_s);
    // "c/" is taken as the same folder as c. It replaces c at the front, and the count stays at
    // five.
    EXPECT_EQ(dirs.recentProfileDirs(), (QStringList{c + u"/"_s, f, e, d, a}));
    // A reload opens the open folder again: the list stays as it is.
    open(dirs, c + u"/"_s);
    UserDirPaths nextRun;
    ASSERT_TRUE(nextRun.loadUserDirPaths());
    // The repeated open left the list as it was, and the next run reads that list and the open
    // folder back.
    EXPECT_EQ(nextRun.recentProfileDirs(), (QStringList{c + u"/"_s, f, e, d, a}));
    EXPECT_EQ(nextRun.value(UserDirPaths::kOpenProfileDir), c + u"/"_s);
}

TEST_F(RecentProfiles, anotherWindowsOpensAreKept) {
    const QString a = made(u"a"_s), b = made(u"b"_s), c = made(u"c"_s);
    UserDirPaths other;
    open(dirs, a);
    open(other, b);
    open(dirs, c);
    // dirs's save merged b from the file that other wrote, although dirs itself never opened b.
    EXPECT_EQ(dirs.recentProfileDirs(), (QStringList{c, b, a}));
    ASSERT_TRUE(other.setAndSave(UserDirPaths::kImportSlotDir, a)); // another key leaves the list as it is
    UserDirPaths nextRun;
    ASSERT_TRUE(nextRun.loadUserDirPaths());
    EXPECT_EQ(nextRun.recentProfileDirs(), (QStringList{c, b, a}));
}

TEST_F(RecentProfiles, aHandEditedLongListGivesFiveAndAPathWithALineEndIsNotListed) {
    // Six entries with an empty line: the empty line is dropped and only the first five are kept.
    writeFile(UserDirPaths::kFileName, "{\"recentProfileDirs\": \"/1\\n/2\\n/3\\n\\n/4\\n/5\\n/6\"}");
    ASSERT_TRUE(dirs.loadUserDirPaths());
    EXPECT_EQ(dirs.recentProfileDirs(), (QStringList{u"/1"_s, u"/2"_s, u"/3"_s, u"/4"_s, u"/5"_s}));
    open(dirs, u"/odd\nname"_s);
    EXPECT_EQ(dirs.value(UserDirPaths::kOpenProfileDir), u"/odd\nname"_s);
    // A folder whose name holds a line end becomes the open folder but is not listed, because a
    // line end separates entries.
    EXPECT_EQ(dirs.recentProfileDirs(), (QStringList{u"/1"_s, u"/2"_s, u"/3"_s, u"/4"_s, u"/5"_s}));
}

} // namespace

namespace {

// A reload of the folder opened last, with the file as this program left it, writes nothing: the file keeps its
// time and identity. The same for any write whose bytes would be the same.
TEST(UnchangedWrites, leaveTheFileAsItIs) {
    TemporaryWorkingDir cwd;
    UserDirPaths dirs;
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, cwd.file(u"profile"_s)));
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kImportSlotDir, cwd.file(u"imports"_s)));
    // The stamp is taken after the first writes; writing the same two values again must leave it
    // unchanged.
    const FileStamp written = FileStamp::of(UserDirPaths::kFileName);
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, cwd.file(u"profile"_s)));
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kImportSlotDir, cwd.file(u"imports"_s)));
    EXPECT_EQ(FileStamp::of(UserDirPaths::kFileName), written);
    // Another window's write is still read and merged, and a new value is written.
    UserDirPaths other;
    ASSERT_TRUE(other.loadUserDirPaths());
    ASSERT_TRUE(other.setAndSave(UserDirPaths::kExportSlotDir, cwd.file(u"copies"_s)));
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kImportSlotDir, cwd.file(u"imports"_s)));
    // A new open folder is written, and other's exportSlotDir, read from the file, is kept beside
    // it.
    ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, cwd.file(u"other"_s)));
    UserDirPaths reader;
    ASSERT_TRUE(reader.loadUserDirPaths());
    EXPECT_EQ(reader.value(UserDirPaths::kExportSlotDir), cwd.file(u"copies"_s));
    EXPECT_EQ(reader.value(UserDirPaths::kOpenProfileDir), cwd.file(u"other"_s));
}

} // namespace
