/*
 * Tests shortenPath and displayPath, which shorten a long folder path for a label. A path at or
 * above the threshold in characters keeps its root (a drive letter A to Z, a UNC server and share,
 * or none) and its last components, with "..." in place of the rest, written with the chosen
 * separator. A shorter path is shown as it is. The tables fix the exact output, separators
 * included, for empty components, a non-BMP character and roots that are not drives.
 */
#include "base/pathshortening.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PathShortening, windowsFormKeepsShortPathsAndShortensFromTheThreshold) {
    struct Case {
        QString path;
        int threshold;
        QString shown;
    };
    // p31 and p32 differ by one character, so the first two cases pin the threshold: 31 characters
    // stay whole at threshold 32, while 32 are shortened.
    const QString p31 = u"/home/player/games/nfsmw/prof31"_s;
    const QString p32 = u"/home/player/games/nfsmw/profl32"_s;
    ASSERT_EQ(p31.size(), 31);
    ASSERT_EQ(p32.size(), 32);
    // A worked case: for "C:/Users/me/Documents/Games/Saves/Profile1" the drive and the last three
    // components remain, giving "C:\...\Games\Saves\Profile1". Length is counted in characters, so
    // a path of 31 characters that holds 32 UTF-16 units is not shortened.
    const Case cases[] = {
        {p31, 32, p31},
        {p32, 32, u"\\...\\games\\nfsmw\\profl32"_s},
        {u"C:/a/b/c/averyveryverylongfoldername"_s, 32, u"C:\\...\\b\\c\\averyveryverylongfoldername"_s},
        {u"C:/Users/me/Documents/Games/Saves/Profile1"_s, 32, u"C:\\...\\Games\\Saves\\Profile1"_s},
        {u"C:/aaaaaaaaaaaaaaaaaaaa/bbbbbbbbbbbbbbbbbbbb"_s, 32,
         u"C:\\...\\\\aaaaaaaaaaaaaaaaaaaa\\bbbbbbbbbbbbbbbbbbbb"_s},
        {u"C:/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"_s, 32, u"C:\\...\\\\\\aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"_s},
        {u"//server/share/x/y/zzzzzzzzzzzzzzzzzzzz"_s, 32, u"//server/share\\...\\x\\y\\zzzzzzzzzzzzzzzzzzzz"_s},
        {u"D:\\one\\\\two\\three\\four-is-long-enough"_s, 32, u"D:\\...\\two\\three\\four-is-long-enough"_s},
        {QString(71, u'a'), 72, QString(71, u'a')},
        // 31 characters, one of them outside the BMP (two UTF-16 units): still below the threshold.
        {u"/home/player/games/nfsmw/pr\U0001F3CE31"_s, 32, u"/home/player/games/nfsmw/pr\U0001F3CE31"_s},
        // Only A to Z make a drive.
        {u"\u00e9:/aaaaaaaaaaaa/bbbbbbbbbbbbbb/ccccccc"_s, 32, u"\\...\\aaaaaaaaaaaa\\bbbbbbbbbbbbbb\\ccccccc"_s},
        {u"z:/aaaaaaaaaaaa/bbbbbbbbbbbbbb/ccccccc"_s, 32, u"z:\\...\\aaaaaaaaaaaa\\bbbbbbbbbbbbbb\\ccccccc"_s},
        {u"/"_s + QString(71, u'a'), 72, u"\\...\\\\\\"_s + QString(71, u'a')},
    };
    // In the backslash form, forward slashes in the input split components too and come out as
    // backslashes, but a UNC root such as "//server/share" is kept as written.
    for (const Case& c : cases)
        EXPECT_EQ(shortenPath(c.path, c.threshold, u'\\'), c.shown) << c.path.toStdString();
}

// In the slash form only '/' separates, so "my\games" is a single component and a trailing slash
// stays in the shown path.
TEST(PathShortening, slashFormSplitsAtSlashesOnly) {
    struct Case {
        QString path;
        QString shown;
    };
    const Case cases[] = {
        {u"/home/player/games/nfsmw/profl32"_s, u"/.../games/nfsmw/profl32"_s},
        // "\" is a character of a name here, not a separator.
        {u"/home/player/my\\games/nfsmw/Profile1"_s, u"/.../my\\games/nfsmw/Profile1"_s},
        {u"/home/player/games//nfsmw/Profile1/"_s, u"/.../nfsmw/Profile1/"_s},
        {u"/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"_s, u"/.../"
                                                     u"/"
                                                     u"/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortenPath(c.path, 32, u'/'), c.shown) << c.path.toStdString();
}

#ifndef Q_OS_WIN
// These two paths differ by one character, so on these systems kFolderLabelThreshold sits between
// them: 31 characters are shown whole, 32 are shortened with slashes.
TEST(PathShortening, linuxAndMacOsShowShortenedPathsWithSlashes) {
    EXPECT_EQ(displayPath(u"/home/player/games/nfsmw/profl32"_s, kFolderLabelThreshold), u"/.../games/nfsmw/profl32"_s);
    EXPECT_EQ(displayPath(u"/home/player/games/nfsmw/prof31"_s, kFolderLabelThreshold),
              u"/home/player/games/nfsmw/prof31"_s);
}
#endif

} // namespace
