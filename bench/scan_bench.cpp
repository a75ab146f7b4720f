// Every open, reload, save and import lists "Presets", reads every slot file and builds the lines.
#include "floor.h"

#include "formats/serpresetfile.h"
#include "slots/listing/slottable.h"
#include "slots/session/openprofile.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"
#include "support/presets.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Times listing Presets and building the display lines for 100, 1,000 or 10,000 slot files,
// against a bare read of the same folder.
void scanAgainstFloor(benchmark::State& state) {
    QTemporaryDir profile;
    const int count = static_cast<int>(state.range(0));
    makeProfile(profile.path(), count);
    QTemporaryDir cwd;
    // The names file path lies in a fresh empty folder, so no names from an earlier run reach the
    // lines.
    PresetRegistry registry(cwd.filePath(PresetRegistry::kFileName));
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFolder(profile.path() + u"/Presets"_s)); },
        [&] {
            const ScanResult scan = scanPresetsFolder(profile.path());
            benchmark::DoNotOptimize(displayLines(scan.table, registry));
        });
    // With 50 iterations of 1,000 slots this reports 50,000 items, which gives a rate per slot
    // file.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(scanAgainstFloor)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The list following the files: the game rewrote `changed` of 10,000 slot files; once they are still, what the
// session does with the names the watch gave, against reading those files' heads.
void followAgainstFloor(benchmark::State& state) {
    static QTemporaryDir profile;
    // The comma expression makes the 10,000-slot profile once, on the first call, and both Args
    // share it.
    static const bool made = (makeProfile(profile.path(), 10000), true);
    Q_UNUSED(made);
    QTemporaryDir cwd;
    // The trailing underscore keeps this apart from the benchmark's `state`.
    ProfileState state_;
    PresetRegistry registry(cwd.filePath(PresetRegistry::kFileName));
    UserDirPaths dirs(cwd.filePath(UserDirPaths::kFileName));
    StartFolders folders(dirs);
    OpenProfile session(state_, registry, folders);
    if (!session.open(profile.path(), [](OperationResult&) {}).errors.isEmpty())
        state.SkipWithError("the profile did not open");
    const int changed = static_cast<int>(state.range(0));
    const QString presets = profile.path() + u"/Presets"_s;
    FolderChanges changes;
    for (int i = 0; i < changed; ++i)
        changes.presetsNames.append(slotLabel(i * (10000 / changed)) + u".bin"_s);
    int round = 0;
    runAgainstFloor(
        state,
        [&] {
            // The game writes: every changed file gets another preset.
            ++round;
            // round*100000+i gives every file new bytes in each round, so follow has real changes
            // to pick up.
            for (int i = 0; i < changed; ++i)
                saveBytes(presets + u'/' + changes.presetsNames[i],
                          presetBytes("XNAME_CAR", "game", round * 100000 + i, 1200));
        },
        [&] { benchmark::DoNotOptimize(floorReadNamed(presets, changes.presetsNames)); },
        [&] { benchmark::DoNotOptimize(session.follow(changes)); });
    state.counters["changed"] = changed;
}
// Microseconds, since following a single file takes too little time to show in milliseconds.
BENCHMARK(followAgainstFloor)->Arg(1)->Arg(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

void rewriteLargeSerializedPreset(benchmark::State& state) {
    // These 36 bytes are passed below as the header.
    QByteArray data = QByteArray("gMp") + QByteArray(33, '\0');
    data += QByteArray("lead XN\0XN\0front\0pveh\0", 23);
    // Each of the 20,000 tail pieces holds "XN", the parsed XNAME, so replaceAll makes 20,000
    // replacements in the tail.
    for (int i = 0; i < 20000; ++i)
        data += "XN\x01\x02";
    const auto parsed = serpreset::parseSerPreset(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(serpreset::rewriteSerPreset(data.left(36), *parsed, u"XNLONGER"_s, u"f"_s, u"p"_s));
    // Bytes per iteration are the whole input: 36 + 23 + 80,000 = 80,059.
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(rewriteLargeSerializedPreset);

} // namespace
