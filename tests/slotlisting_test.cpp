// The lines of the slot list as the listing keeps them while the table changes.
#include "slots/listing/slotlisting.h"

#include "formats/slotpresetfile.h"
#include "store/presetregistry.h"
#include "support/fixtures.h"
#include "support/presets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A name given to a preset goes to the line of every slot holding it, and only to theirs, however the table came to
// be: a scan, files the watch names (one taking the preset, one giving it up, one gone), a slot written in place.
TEST(SlotListing, namingAPresetRemakesTheLinesOfExactlyTheSlotsHoldingItNow) {
    TemporaryWorkingDir cwd;
    const QString folder = cwd.file(u"profile"_s);
    QDir().mkpath(folder + u"/Presets"_s);
    const auto put = [&folder](const QString& name, const QByteArray& bytes) {
        writeFile(folder + u"/Presets/"_s + name, bytes);
    };
    const QByteArray gti = presetBytes("GTI", "field", 3);
    const QByteArray van = presetBytes("VAN", "", 4);
    for (const QString& name : {u"01.bin"_s, u"02.bin"_s, u"05.bin"_s})
        put(name, gti);
    put(u"03.bin"_s, van);
    PresetRegistry registry(cwd.file(PresetRegistry::kFileName), {});
    SlotListing listing(registry);
    std::vector<Slot> table;
    ASSERT_EQ(listing.scan(folder, table), QString());

    put(u"02.bin"_s, van);
    put(u"04.bin"_s, gti);
    QFile::remove(folder + u"/Presets/05.bin"_s);
    listing.update(folder, {u"02.bin"_s, u"04.bin"_s, u"05.bin"_s}, table);
    listing.replaceFile(3, slotFileOf(gti, u"03.bin"_s, gti.size()), table);

    ASSERT_TRUE(registry.recordName(slotfile::fingerprint(gti), u"Zed"_s));
    ASSERT_TRUE(registry.recordName(slotfile::fingerprint(van), u"Not relisted"_s));
    listing.relistPreset(slotfile::fingerprint(gti), table);
    EXPECT_EQ(listing.lines(), (QStringList{u"00 - (empty)"_s, u"01 - GTI (Zed)"_s, u"02 - VAN"_s, u"03 - GTI (Zed)"_s,
                                            u"04 - GTI (Zed)"_s}));
}

} // namespace
