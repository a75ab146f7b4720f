// The real window on the offscreen platform: opening and reloading a profile of 10,000 slots until the event
// loop is idle, Save slot on 1,000 slots and on 10 against 10,000, the restore dialog with many backups, and the
// memory that 10,000 open slots take.
#include "floor.h"

#include "slots/following/changefollower.h"
#include "slots/listing/backupname.h"
#include "slots/listing/profilestate.h"
#include "slots/listing/slottable.h"
#include "store/jsonstringmap.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/fakedialogs.h"
#include "support/presets.h"
#include "translations/language.h"
#include "ui/mainwindow.h"
#include "ui/restoredialog.h"
#include "ui/tooltips.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// A window with its state, in a working directory of its own.
struct Session {
    explicit Session(const QString& folder, int names = 0) {
        QDir::setCurrent(cwd.path());
        if (names > 0)
            writeNames(names);
        m_folder = folder;
        dialogs.printErrors = true;
        // Absolute, so that two sessions side by side each keep their own files.
        registry = std::make_unique<PresetRegistry>(cwd.filePath(PresetRegistry::kFileName));
        dirs = std::make_unique<UserDirPaths>(cwd.filePath(UserDirPaths::kFileName));
        window = std::make_unique<MainWindow>(profile, *registry, *dirs, dialogs);
        window->show();
        idle();
    }
    static void idle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    void writeNames(int count) {
        OrderedStringMap map;
        for (int i = 0; i < count; ++i)
            map.set(
                QString::fromLatin1(QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Md5).toHex()),
                u"name %1"_s.arg(i));
        QFile file(cwd.filePath(PresetRegistry::kFileName));
        file.open(QIODevice::WriteOnly);
        file.write(jsonmap::encode(map));
    }
    void select(int row) {
        auto* list = window->findChild<QListView*>(u"presetListbox"_s);
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }

    QTemporaryDir cwd;
    FakeDialogs dialogs;
    QString m_folder;
    // Opens the profile, as the folder chooser answers it.
    void open() {
        dialogs.answers = {m_folder};
        window->openFilesFolder();
    }
    ProfileState profile;
    std::unique_ptr<PresetRegistry> registry;
    std::unique_ptr<UserDirPaths> dirs;
    std::unique_ptr<MainWindow> window;
};

long residentKiB() {
    malloc_trim(0);
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

QTemporaryDir& profileOf(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> profiles;
    auto& dir = profiles[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        makeProfile(dir->path(), count);
    }
    return *dir;
}

// Runs first, so the process has not yet grown for the other benchmarks.
void memoryOf10000OpenSlots(benchmark::State& state) {
    const QString folder = profileOf(10000).path();
    for (auto _ : state) {
        state.PauseTiming();
        Session session(folder);
        const long idleKiB = residentKiB();
        state.ResumeTiming();
        session.open();
        Session::idle();
        state.counters["extra_MB"] = static_cast<double>(residentKiB() - idleKiB) / 1024.0;
    }
}
BENCHMARK(memoryOf10000OpenSlots)->Iterations(1)->Unit(benchmark::kMillisecond);

void firstOpenAgainstFloor(benchmark::State& state) {
    const QString folder = profileOf(static_cast<int>(state.range(0))).path();
    std::unique_ptr<Session> session;
    // A new window for every turn, built before the turn starts.
    runAgainstFloor(
        state,
        [&] {
            session.reset();
            session = std::make_unique<Session>(folder);
            benchmark::DoNotOptimize(floorReadFolder(folder + u"/Presets"_s));
        },
        [&] {
            session->open();
            Session::idle();
        });
}
BENCHMARK(firstOpenAgainstFloor)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void reloadAgainstFloor(benchmark::State& state) {
    const QString folder = profileOf(static_cast<int>(state.range(0))).path();
    Session session(folder);
    session.open();
    Session::idle();
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFolder(folder + u"/Presets"_s)); },
        [&] {
            session.window->reloadFilesFolder();
            Session::idle();
        });
}
BENCHMARK(reloadAgainstFloor)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Start-up, as the user waits for it: a process that starts, builds its window and shows it until the event loop
// is idle, then ends. Slotmark's start (its style, its translations, its remembered folders, the window) against
// a bare Qt program showing one window with one label. Both run as child processes of this one (startupChild).
void startupAgainstBareWindow(benchmark::State& state) {
    QTemporaryDir cwd;
    const auto start = [&cwd](const char* kind) {
        QProcess child;
        child.setWorkingDirectory(cwd.path());
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kind)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            std::fprintf(stderr, "start-up child %s failed\n", kind);
    };
    runAgainstFloor(
        state, [&] { start("--startup-bare"); }, [&] { start("--startup-slotmark"); });
}
BENCHMARK(startupAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game writes 300 slot files in a burst while the window shows 10,000: the longest the window's event loop
// is kept from a 1 ms heartbeat, from the burst's start until the list has followed it, against the same burst
// with no window open. The counter extra_ms is what the window adds.
double longestStall(const QString& presets, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    heartbeat.setInterval(1);
    auto last = Clock::now();
    double longest = 0;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    static int round = 0;
    ++round;
    heartbeat.start();
    std::thread game([&presets] {
        for (int i = 0; i < 300; ++i)
            saveBytes(presets + u'/' + slotLabel(i * 33) + u".bin"_s,
                      presetBytes("XNAME_CAR", "burst", round * 1000 + i, 1200));
    });
    const auto start = Clock::now();
    while (!done() || Clock::now() - start < std::chrono::milliseconds(1500))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    game.join();
    return longest;
}

void burstStall(benchmark::State& state) {
    const QString folder = profileOf(10000).path();
    const QString presets = folder + u"/Presets"_s;
    double withWindow = 0, without = 0;
    for (auto _ : state) {
        without = longestStall(presets, [] { return true; });
        Session session(folder);
        session.open();
        Session::idle();
        auto* follower = session.window->findChild<ChangeFollower*>(u"changeFollower"_s);
        withWindow = longestStall(presets, [follower] { return !follower->waiting(); });
        state.SetIterationTime(withWindow / 1000);
    }
    state.counters["stall_ms"] = withWindow;
    state.counters["no_window_ms"] = without;
    state.counters["extra_ms"] = withWindow - without;
}
BENCHMARK(burstStall)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Save slot writes the name field and the names file, against the scan loop over the same 1,000 slots.
void saveSlotAgainstFloor(benchmark::State& state) {
    const QString folder = profileOf(1000).path();
    Session session(folder, static_cast<int>(state.range(0)));
    session.open();
    session.select(5);
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadFolder(folder + u"/Presets"_s)); },
        [&] {
            session.window->saveSlot();
            Session::idle();
        });
    state.counters["names"] = static_cast<double>(session.registry->userPresets().size());
}
BENCHMARK(saveSlotAgainstFloor)->Arg(3)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

// A profile of `count` slots whose slot 5 holds a preset no other slot holds (makeProfile repeats its presets every
// 256 slots, and a name given to a preset goes to the line of every slot holding it).
QTemporaryDir& profileWithUniqueSlot5(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> profiles;
    auto& made = profiles[count];
    if (!made) {
        made = std::make_unique<QTemporaryDir>();
        makeProfile(made->path(), count);
        QByteArray unique = presetBytes("XNAME_CAR", "preset 5", 5, 1200);
        unique[100] = static_cast<char>(unique[100] ^ 0x55);
        unique[101] = static_cast<char>(unique[101] ^ 0xaa);
        saveBytes(made->path() + u"/Presets/05.bin"_s, unique);
    }
    return *made;
}

// Save slot costs what its one slot costs, whatever the profile holds: Save on a profile of 10,000 slots against
// the same Save of the same preset on a profile of 10, two windows side by side, in turns (floor_ms is the Save at
// 10 slots).
void saveSlotAt10000AgainstAt10(benchmark::State& state) {
    Session small(profileWithUniqueSlot5(10).path());
    small.open();
    small.select(5);
    Session large(profileWithUniqueSlot5(10000).path());
    large.open();
    large.select(5);
    runAgainstFloor(
        state,
        [&] {
            small.window->saveSlot();
            Session::idle();
        },
        [&] {
            large.window->saveSlot();
            Session::idle();
        });
}
BENCHMARK(saveSlotAt10000AgainstAt10)->UseManualTime()->Unit(benchmark::kMillisecond);

// A profile whose slot 00 has `count` backups.
QTemporaryDir& backupsOf(int count) {
    static std::map<int, std::unique_ptr<QTemporaryDir>> profiles;
    auto& made = profiles[count];
    if (!made) {
        made = std::make_unique<QTemporaryDir>();
        makeProfile(made->path(), 1);
        const QByteArray backup = presetBytes("XNAME_CAR", "kept", 1, 1200);
        for (int i = 0; i < count; ++i) {
            const BackupStamp when{2024, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i / 60) % 60, i + 1};
            saveBytes(made->path() + u"/Presets/"_s + backupFileName(u"00"_s, when), backup);
        }
    }
    return *made;
}

// Restore backup on a slot with 10,000 or 100,000 backups, until its dialog is shown and usable, against
// listing the folder: the newest backups are read before it shows, the others while it is open.
void restoreDialogAgainstFloor(benchmark::State& state) {
    QTemporaryDir& profile = backupsOf(static_cast<int>(state.range(0)));
    Session session(profile.path());
    session.open();
    session.select(0);
    int lines = 0;
    session.dialogs.modalScript = [&lines](QDialog& dialog) {
        lines = dialog.findChild<QAbstractItemView*>(u"backupListbox"_s)->model()->rowCount();
    };
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorListFolder(profile.path() + u"/Presets"_s)); },
        [&] {
            session.window->restoreBackup();
            Session::idle();
        });
    state.counters["backups"] = lines;
}
BENCHMARK(restoreDialogAgainstFloor)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Restore backup on a slot with 100,000 backups, until the open dialog has read every one of them, against a loop
// that lists the folder and reads the first 656 bytes of each file in it.
void restoreDialogReadsAllAgainstFloor(benchmark::State& state) {
    QTemporaryDir& profile = backupsOf(static_cast<int>(state.range(0)));
    Session session(profile.path());
    session.open();
    session.select(0);
    int lines = 0;
    session.dialogs.modalScript = [&lines](QDialog& dialog) {
        auto& restore = static_cast<RestoreDialog&>(dialog);
        while (!restore.allRead())
            QCoreApplication::processEvents();
        lines = dialog.findChild<QAbstractItemView*>(u"backupListbox"_s)->model()->rowCount();
    };
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorReadHeads(profile.path() + u"/Presets"_s)); },
        [&] { session.window->restoreBackup(); });
    state.counters["backups"] = lines;
}
BENCHMARK(restoreDialogReadsAllAgainstFloor)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// A child of startupAgainstBareWindow: starts as the program does, shows its window, and ends once idle.
int startupChild(int argc, char** argv, bool slotmark) {
    QApplication app(argc, argv);
    if (!slotmark) {
        QWidget bare;
        bare.setWindowTitle(u"Slotmark"_s);
        auto* label = new QLabel(u"Ready"_s, &bare);
        label->show();
        bare.show();
        Session::idle();
        return 0;
    }
    QApplication::setStyle(new TooltipDelayStyle);
    installTranslations(app);
    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    [[maybe_unused]] const Status loaded = dirs.loadUserDirPaths();
    FakeDialogs dialogs;
    MainWindow window(profile, registry, dirs, dialogs);
    window.show();
    Session::idle();
    return 0;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && (qstrcmp(argv[1], "--startup-bare") == 0 || qstrcmp(argv[1], "--startup-slotmark") == 0))
        return startupChild(argc, argv, qstrcmp(argv[1], "--startup-slotmark") == 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
