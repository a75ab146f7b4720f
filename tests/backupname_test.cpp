#include "slots/listing/backupname.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BackupName, writesThePatternAndReadsItBack) {
    const BackupStamp when{2024, 11, 5, 9, 3, 27, 81500};
    EXPECT_EQ(backupFileName(u"03"_s, when), u"03_2024-11-05 09-03-27.081500.bak"_s);
    EXPECT_EQ(backupStampOf(u"03_2024-11-05 09-03-27.081500.bak"_s, u"03"_s), when);
    EXPECT_EQ(backupTimeText(when), u"2024-11-05 09:03:27.081500"_s);
    // Zero microseconds: no point and no digits, in the name and in the text.
    const BackupStamp whole{2024, 11, 5, 9, 3, 27, 0};
    EXPECT_EQ(backupFileName(u"100"_s, whole), u"100_2024-11-05 09-03-27.bak"_s);
    EXPECT_EQ(backupStampOf(u"100_2024-11-05 09-03-27.bak"_s, u"100"_s), whole);
    EXPECT_EQ(backupTimeText(whole), u"2024-11-05 09:03:27"_s);
    EXPECT_TRUE(whole < when);
}

TEST(BackupName, refusesEveryOtherName) {
    const char* names[] = {
        "03_2024-11-05 09-03-27.081500.bak.bin", // not ".bak"
        "04_2024-11-05 09-03-27.bak",            // another slot's
        "03_backup.bak",
        "03_2024-11-05 09:03:27.bak",       // colons, as shown, not as written
        "03_2024-13-05 09-03-27.bak",       // no 13th month
        "03_2024-11-05 24-03-27.bak",       // no hour 24
        "03_2024-11-05 09-03-27.08150.bak", // five digits
        "03_2024-11-05 09-03-27,081500.bak",
        "03_2024-11-05T09-03-27.bak",
    };
    for (const char* name : names)
        EXPECT_EQ(backupStampOf(QString::fromLatin1(name), u"03"_s), std::nullopt) << name;
    // Digits of other scripts are not ASCII digits.
    EXPECT_EQ(backupStampOf(u"03_\u0662024-11-05 09-03-27.bak"_s, u"03"_s), std::nullopt);
}

TEST(BackupName, parseGivesTheSlotLabelOfARealBackupOnly) {
    const auto parsed = parseBackupName(u"100_2024-11-05 09-03-27.081500.bak"_s);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->label, u"100"_s);
    EXPECT_EQ(parsed->when, (BackupStamp{2024, 11, 5, 9, 3, 27, 81500}));
    // The shape of a backup without a real date is no backup, for the scan as for the restore list.
    for (const char* name : {"3_2024-11-05 09-03-27.bak", "003_2024-11-05 09-03-27.bak", "03_backup.bak",
                             "05_2024-13-45 10-00-00.bak", "05_2023-02-29 10-00-00.bak"})
        EXPECT_EQ(parseBackupName(QString::fromLatin1(name)), std::nullopt) << name;
}

TEST(BackupName, nowIsALocalStampThatNamesAFile) {
    const BackupStamp now = localNow();
    EXPECT_EQ(backupStampOf(backupFileName(u"07"_s, now), u"07"_s), now);
}

} // namespace
