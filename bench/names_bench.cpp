// The names file: loading and saving it at 100, 1,000 and 10,000 names, against reading and writing its bytes;
// loading one of 3.3 million names (about 180 MB), and how long the window's thread is kept from its event loop
// when that load runs in the background.
#include "floor.h"

#include "store/jsonstringmap.h"
#include "store/presetregistry.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>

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

// A names file of `count` names in the layout the program writes, written line by line (a table of millions of
// names is not built for it).
QString makeLargeNamesFile(const QTemporaryDir& dir, int count) {
    const QString path = dir.filePath(PresetRegistry::kFileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return path;
    }
    QByteArray chunk = "{\n";
    for (int i = 0; i < count; ++i) {
        const QByteArray key = QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Md5).toHex();
        chunk += "    \"" + key + "\": \"name " + QByteArray::number(i) + (i + 1 < count ? "\",\n" : "\"\n");
        if (chunk.size() > (1 << 20) || i + 1 == count) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write("}");
    return path;
}

// Gives the file another modification time, so that the next load reads it again (an unchanged file is not).
void markChanged(const QString& path) {
    static int turn = 0;
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(++turn), QFileDevice::FileModificationTime);
}

void loadNames(benchmark::State& state) {
    QTemporaryDir dir;
    const int count = static_cast<int>(state.range(0));
    const QString path = count > 100000 ? makeLargeNamesFile(dir, count) : makeNamesFile(dir, count);
    // A registry of its own each time, since an unchanged file is not read again; the one before it goes with its
    // table, as a load frees the table it replaces.
    std::optional<PresetRegistry> registry;
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFile(path)); },
        [&] {
            registry.emplace(path);
            benchmark::DoNotOptimize(registry->loadSlotPresetNames());
        });
    state.counters["names"] = static_cast<double>(registry->userPresets().size());
    state.counters["MB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
}
BENCHMARK(loadNames)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(loadNames)->Arg(3300000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening a profile with 3.3 million names on file, the load in the background: the time until the table is in,
// and the longest the window's thread is kept from its event loop meanwhile (starting the load, taking the table
// in, freeing the table it replaces). The file changed since the last load each time, as when another window wrote
// it.
void loadNamesInBackground(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "names_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const QString path = makeLargeNamesFile(dir, static_cast<int>(state.range(0)));
    PresetRegistry registry(path);
    benchmark::DoNotOptimize(registry.loadSlotPresetNames());
    using Clock = std::chrono::steady_clock;
    Clock::duration longest{};
    const auto blocked = [&](const std::function<void()>& call) {
        const auto start = Clock::now();
        call();
        longest = std::max(longest, Clock::now() - start);
    };
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFile(path)); },
        [&] {
            markChanged(path);
            bool done = false;
            blocked([&] { registry.loadInBackground([&] { done = true; }); });
            // An idle event loop: each pass handles what has come in; the time between passes is idle.
            while (!done) {
                blocked([] { QCoreApplication::processEvents(); });
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            blocked([&] { benchmark::DoNotOptimize(registry.finishLoad()); }); // taken in, as the window does
        });
    state.counters["names"] = static_cast<double>(registry.userPresets().size());
    state.counters["longest_block_ms"] = std::chrono::duration<double, std::milli>(longest).count();
}
BENCHMARK(loadNamesInBackground)->Arg(3300000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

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
            const QString key =
                turn % 2 ? u"%1"_s.arg(turn, 32, 10, QLatin1Char('0')) : registry.userPresets().key(turn % 1000);
            benchmark::DoNotOptimize(registry.recordName(key, u"name of turn %1"_s.arg(turn)));
            ++turn;
        });
}
BENCHMARK(recordOneName)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
