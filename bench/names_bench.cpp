// The names file: loading and saving it at 100, 1,000 and 10,000 names, against reading and writing its bytes.
#include "floor.h"

#include "store/jsonstringmap.h"
#include "store/presetregistry.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A names file of `count` names, written by the program itself.
QString makeNamesFile(const QTemporaryDir& dir, int count) {
    const QString path = dir.filePath(PresetRegistry::kFileName);
    OrderedStringMap names;
    for (int i = 0; i < count; ++i) {
        const QByteArray key = QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Md5).toHex();
        names.set(QString::fromLatin1(key), u"name number %1"_s.arg(i));
    }
    QFile file(path);
    const QByteArray text = jsonmap::encode(names);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return path;
}

void loadNames(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeNamesFile(dir, static_cast<int>(state.range(0)));
    PresetRegistry registry(path);
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFile(path)); },
        [&] { benchmark::DoNotOptimize(registry.loadSlotPresetNames()); });
    state.counters["names"] = static_cast<double>(registry.userPresets().size());
}
BENCHMARK(loadNames)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void saveNames(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeNamesFile(dir, static_cast<int>(state.range(0)));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    PresetRegistry registry(path);
    benchmark::DoNotOptimize(registry.loadSlotPresetNames());
    runAgainstFloor(
        state, [&] { floorWriteFile(dir.filePath(u"floor.txt"_s), bytes); },
        [&] { benchmark::DoNotOptimize(registry.saveSlotPresetNames()); });
}
BENCHMARK(saveNames)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Recording one name (Save slot's part in the names file) with 100,000 names on file: the file is changed under
// the lock, read again only when another program wrote it, and written whole and durably. The floor writes the
// same bytes durably once.
void recordOneName(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = makeNamesFile(dir, static_cast<int>(state.range(0)));
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    PresetRegistry registry(path);
    benchmark::DoNotOptimize(registry.loadSlotPresetNames());
    int turn = 0;
    runAgainstFloor(
        state, [&] { floorWriteFileDurably(dir.filePath(u"floor.txt"_s), bytes); },
        [&] {
            // Half of the turns rename a preset, half add one.
            const QString key = turn % 2 ? u"%1"_s.arg(turn, 32, 10, QLatin1Char('0'))
                                         : registry.userPresets().entries()[turn % 1000].first;
            benchmark::DoNotOptimize(registry.recordName(key, u"name of turn %1"_s.arg(turn)));
            ++turn;
        });
}
BENCHMARK(recordOneName)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
