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

// A names file of `count` names, its bytes, and a registry that has loaded it.
struct LoadedNames {
    explicit LoadedNames(int count) : path(makeNamesFile(dir, count)), registry(path) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        benchmark::DoNotOptimize(registry.loadSlotPresetNames());
    }
    QTemporaryDir dir;
    QString path;
    PresetRegistry registry;
    QByteArray bytes;
};

void saveNames(benchmark::State& state) {
    LoadedNames names(static_cast<int>(state.range(0)));
    runAgainstFloor(
        state, [&] { floorWriteFile(names.dir.filePath(u"floor.txt"_s), names.bytes, Durability::Plain); },
        [&] { benchmark::DoNotOptimize(names.registry.saveSlotPresetNames()); });
}
BENCHMARK(saveNames)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Recording one name (Save slot's part in the names file) with 100,000 names on file: the file is changed under
// the lock, read again only when another program wrote it, and written whole and durably. The floor writes the
// same bytes durably once.
void recordOneName(benchmark::State& state) {
    LoadedNames names(static_cast<int>(state.range(0)));
    PresetRegistry& registry = names.registry;
    int turn = 0;
    runAgainstFloor(
        state, [&] { floorWriteFile(names.dir.filePath(u"floor.txt"_s), names.bytes, Durability::Synced); },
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
