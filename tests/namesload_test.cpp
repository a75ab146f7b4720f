// Loading the names file on a thread of its own: the window goes on with the names it has until the table is in,
// and everything that writes the file waits for the load first.
#include "base/busywait.h"
#include "formats/slotpresetfile.h"
#include "store/jsonstringmap.h"
#include "store/presetregistry.h"
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString fp(char fill) {
    return slotfile::md5Hex(QByteArray(584, fill));
}

// A names file of `count` numbered names, then `extra`.
QByteArray namesFile(int count, const OrderedStringMap& extra = {}) {
    OrderedStringMap names;
    for (int i = 0; i < count; ++i)
        names.set(QString::number(i).rightJustified(32, u'0'), u"name %1"_s.arg(i));
    for (const auto& [key, value] : extra.entries())
        names.set(key, value);
    return jsonmap::encode(names);
}

OrderedStringMap one(const QString& key, const QString& value) {
    OrderedStringMap map;
    map.set(key, value);
    return map;
}

class NamesLoad : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        coreApplication(); // the event loop that `done` runs on
    }
    TemporaryWorkingDir cwd;
    PresetRegistry registry;

    // Runs the event loop until `done` holds, for 30 seconds at most.
    static bool processUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 30s;
        while (!done() && std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }
};

// The table read is taken in only when the window asks (while no dialog is open): until then, and also once the
// read is done, lookups see the table as it was.
TEST_F(NamesLoad, tableComesInWhenTakenAndLookupsUntilThenSeeTheOldOne) {
    writeFile(PresetRegistry::kFileName, namesFile(0, one(fp('a'), u"before"_s)));
    ASSERT_TRUE(registry.loadSlotPresetNames());
    writeFile(PresetRegistry::kFileName, namesFile(10000, one(fp('a'), u"after"_s)));

    bool ready = false;
    registry.loadInBackground([&] { ready = true; });
    EXPECT_TRUE(registry.loading());
    EXPECT_EQ(registry.lookup(fp('a')), u"before"_s);
    EXPECT_FALSE(ready) << "ready ran before the event loop did";

    ASSERT_TRUE(processUntil([&] { return ready; }));
    EXPECT_TRUE(registry.loading());
    EXPECT_EQ(registry.lookup(fp('a')), u"before"_s) << "the table was taken in before it was asked for";
    const Status loaded = registry.finishLoad();
    EXPECT_TRUE(loaded) << loaded.error();
    EXPECT_FALSE(registry.loading());
    EXPECT_EQ(registry.lookup(fp('a')), u"after"_s);
    EXPECT_EQ(registry.userPresets().size(), 10001);
}

TEST_F(NamesLoad, unchangedFileIsNotReadAgainAndReadyRunsAtOnce) {
    writeFile(PresetRegistry::kFileName, namesFile(100));
    ASSERT_TRUE(registry.loadSlotPresetNames());
    bool ran = false;
    registry.loadInBackground([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(registry.loading());
}

TEST_F(NamesLoad, writeDuringALoadWaitsForItAndKeepsTheLoadedNamesAndItsOwn) {
    writeFile(PresetRegistry::kFileName, namesFile(10000, one(fp('a'), u"on file"_s)));
    int ran = 0;
    registry.loadInBackground([&] { ++ran; });
    ASSERT_TRUE(registry.recordName(fp('b'), u"recorded"_s));
    EXPECT_EQ(registry.lookup(fp('a')), u"on file"_s);
    EXPECT_EQ(registry.lookup(fp('b')), u"recorded"_s);

    ASSERT_TRUE(processUntil([&] { return ran > 0; }));
    EXPECT_EQ(ran, 1);
    // The load, taken in before the write, does not take the table back to the file as it was before it.
    EXPECT_TRUE(registry.finishLoad());
    EXPECT_EQ(registry.lookup(fp('b')), u"recorded"_s);
    PresetRegistry reader;
    ASSERT_TRUE(reader.loadSlotPresetNames());
    EXPECT_EQ(reader.userPresets().size(), 10002);
    EXPECT_EQ(reader.lookup(fp('b')), u"recorded"_s);
}

// A write that needs the names waits for their read as for a lock: it says so at every turn and is over after. The
// wait is told from its first turn on, and how soon a read is done depends on the machine: the file grows until its
// read outlasts a turn. A wait that never tells fails at every size.
TEST_F(NamesLoad, waitForLoadSaysItWaitsTakesTheTableInAndReadyStillRuns) {
    QList<std::optional<BusyWait::For>> told;
    BusyWait::setObserver([&](std::optional<BusyWait::For> waiting) { told.append(waiting); });
    for (int count = 100000; count <= 6400000 && told.isEmpty(); count *= 4) {
        SCOPED_TRACE(count);
        writeFile(PresetRegistry::kFileName, namesFile(count));
        int ran = 0;
        registry.loadInBackground([&] { ++ran; });
        ASSERT_TRUE(registry.loading());
        EXPECT_TRUE(registry.waitForLoad());
        EXPECT_FALSE(registry.loading());
        EXPECT_EQ(registry.userPresets().size(), count);
        EXPECT_EQ(ran, 0);
        ASSERT_TRUE(processUntil([&] { return ran > 0; }));
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(registry.finishLoad());
    }
    BusyWait::setObserver({});
    ASSERT_FALSE(told.isEmpty()) << "the wait was not told";
    EXPECT_EQ(told.first(), BusyWait::For::Names);
    EXPECT_EQ(told.last(), std::nullopt);
}

// Another program writes the file while it is being read: once the read is in, the file is read again at the next
// look (it is known to have changed since the read began), never taken as read.
TEST_F(NamesLoad, fileWrittenDuringALoadIsReadAgainAfterwards) {
    writeFile(PresetRegistry::kFileName, namesFile(1000, one(fp('a'), u"first"_s)));
    bool ready = false;
    registry.loadInBackground([&] { ready = true; });
    writeFile(PresetRegistry::kFileName, namesFile(10, one(fp('a'), u"second"_s)));
    registry.loadInBackground([] { ADD_FAILURE() << "a second load during the first"; });
    ASSERT_TRUE(processUntil([&] { return ready; }));
    ASSERT_TRUE(registry.finishLoad());
    ASSERT_TRUE(registry.loadSlotPresetNames());
    EXPECT_EQ(registry.lookup(fp('a')), u"second"_s);
    EXPECT_EQ(registry.userPresets().size(), 11);
}

TEST_F(NamesLoad, unusableFileIsToldAsByTheLoadThatWaits) {
    writeFile(PresetRegistry::kFileName, "{\"abc\": 12}");
    bool ready = false;
    registry.loadInBackground([&] { ready = true; });
    ASSERT_TRUE(processUntil([&] { return ready; }));
    const Status loaded = registry.finishLoad();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), registry.loadSlotPresetNames().error());
    EXPECT_TRUE(loaded.error().contains(u"keeps this file beside it under another name"_s)) << loaded.error();
}

TEST_F(NamesLoad, registryGoneBeforeItsLoadEndsCallsNothing) {
    writeFile(PresetRegistry::kFileName, namesFile(10000));
    bool ran = false;
    {
        PresetRegistry gone;
        gone.loadInBackground([&] { ran = true; });
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ran);
}

} // namespace
