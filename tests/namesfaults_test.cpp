// The names file against faults that take another user to make (the suite drops to "nobody").
#include "formats/slotpresetfile.h"
#include "store/presetregistry.h"
#include "support/faultfs.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The test runs as root so it can make a file that the user nobody cannot read: mode 0600, owned
// by root, inside a tree given to nobody.
TEST(NamesFaults, namesFileThatCouldNotBeReadIsReadOnceItCanBe) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to make a file the user nobody cannot read";
    const TemporaryWorkingDir cwd;
    const QString fingerprint = slotfile::md5Hex(QByteArray(584, 'a'));
    writeFile(PresetRegistry::kFileName, "{\"" + fingerprint.toLatin1() + "\": \"on file\"}");
    const QByteArray name = QFile::encodeName(PresetRegistry::kFileName);
    ASSERT_EQ(::chmod(name.constData(), 0600), 0); // root's
    giveTreeToUnprivilegedUser(cwd.path());
    // lchown runs after the tree is handed over, giving just this file back to root.
    ASSERT_EQ(::lchown(name.constData(), 0, 0), 0);
    PresetRegistry registry;
    {
        const AsUnprivilegedUser nobody;
        ASSERT_TRUE(nobody.ok());
        const Status refused = registry.loadSlotPresetNames();
        ASSERT_FALSE(refused);
        // The refusal must name EACCES and say that no name is saved until the file can be read.
        EXPECT_TRUE(refused.error().contains(systemErrorText(EACCES))) << refused.error();
        EXPECT_TRUE(refused.error().contains(u"saves no name until it can read this file"_s)) << refused.error();
    }
    // Its permissions change, not its bytes nor its time.
    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    const AsUnprivilegedUser nobody;
    // Only the file's mode changed, so the same registry must read the file again rather than take
    // it as already read.
    EXPECT_TRUE(registry.loadSlotPresetNames());
    EXPECT_EQ(registry.lookup(fingerprint), u"on file"_s);
}

} // namespace
