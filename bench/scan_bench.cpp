// Every open, reload, save and import lists "Presets" and reads every slot file in full, then builds the lines.
#include "formats/serpresetfile.h"
#include "slots/slottable.h"
#include "store/presetregistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

void scanFullFolder(benchmark::State& state) {
    QTemporaryDir profile;
    QDir(profile.path()).mkdir(u"Presets"_s);
    const int count = static_cast<int>(state.range(0));
    for (int n = 0; n < count; ++n) {
        QFile file(profile.filePath(u"Presets/"_s + slotLabel(n) + u".bin"_s));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(4096, static_cast<char>(n)));
    }
    QTemporaryDir cwd;
    PresetRegistry registry(cwd.filePath(PresetRegistry::kFileName));
    for (auto _ : state) {
        const ScanResult scan = scanPresetsFolder(profile.path());
        benchmark::DoNotOptimize(displayLines(scan.table, registry));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(scanFullFolder)->Arg(10)->Arg(101);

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
