// Every open, reload, save and import lists "Presets", reads every slot file and builds the lines.
#include "floor.h"

#include "formats/serpresetfile.h"
#include "slots/slottable.h"
#include "store/presetregistry.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

void scanAgainstFloor(benchmark::State& state) {
    QTemporaryDir profile;
    const int count = static_cast<int>(state.range(0));
    makeProfile(profile.path(), count);
    QTemporaryDir cwd;
    PresetRegistry registry(cwd.filePath(PresetRegistry::kFileName));
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFolder(profile.path() + u"/Presets"_s)); },
        [&] {
            const ScanResult scan = scanPresetsFolder(profile.path());
            benchmark::DoNotOptimize(displayLines(scan.table, registry));
        });
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(scanAgainstFloor)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void rewriteLargeSerializedPreset(benchmark::State& state) {
    QByteArray data = QByteArray("gMp") + QByteArray(33, '\0');
    data += QByteArray("lead XN\0XN\0front\0pveh\0", 23);
    for (int i = 0; i < 20000; ++i)
        data += "XN\x01\x02";
    const auto parsed = serpreset::parseSerPreset(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(serpreset::rewriteSerPreset(data.left(36), *parsed, u"XNLONGER"_s, u"f"_s, u"p"_s));
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(rewriteLargeSerializedPreset);

} // namespace
