/*
 * Baselines for the benchmarks, done with plain POSIX calls: folder reads, a listing and an atomic
 * write. runAgainstFloor times one of these in turn with the project's code. A folder that cannot
 * be opened counts 0, and a file that cannot be opened is left out of the count. makeProfile fills
 * a Presets folder for them to run on.
 */
#include "floor.h"

#include "slots/listing/slottable.h"
#include "support/presets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

int floorReadFolder(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    // One 64 KiB buffer, kept across calls, so no time goes to allocating; each read asks only for
    // the space still left in it.
    static std::vector<char> buffer(64 * 1024);
    int files = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Skips ".", ".." and every hidden name.
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray file = path + '/' + entry->d_name;
        const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        size_t size = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data() + size, buffer.size() - size)) > 0;)
            size += static_cast<size_t>(n);
        ::close(fd);
        // Hashes bytes 72 to 655 of what was read: a 1200-byte file gives 584 bytes, a 100-byte
        // file 28, and a file of 72 bytes or fewer gives no hash.
        if (size > 72) {
            const auto region =
                QByteArrayView(buffer.data() + 72, static_cast<qsizetype>(std::min<size_t>(size, 656) - 72));
            // DoNotOptimize keeps the hash from being dropped as an unused result.
            benchmark::DoNotOptimize(QCryptographicHash::hash(region, QCryptographicHash::Md5));
        }
        ++files;
    }
    ::closedir(dir);
    return files;
}

int floorListFolder(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return 0;
    int entries = 0;
    // The comparison adds 1 for each name not starting with '.'.
    while (const dirent* entry = ::readdir(dir))
        entries += entry->d_name[0] != '.';
    ::closedir(dir);
    return entries;
}

int floorReadHeads(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return 0;
    char head[656];
    int files = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = ::open((path + '/' + entry->d_name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // One read of up to 656 bytes with no hash; its result goes to DoNotOptimize so the call
        // is kept.
        benchmark::DoNotOptimize(::read(fd, head, sizeof head));
        ::close(fd);
        ++files;
    }
    ::closedir(dir);
    return files;
}

int floorReadNamed(const QString& folder, const QStringList& names) {
    char head[656];
    int files = 0;
    for (const QString& name : names) {
        const int fd = ::open(QFile::encodeName(folder + u'/' + name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        const ssize_t got = ::read(fd, head, sizeof head);
        ::close(fd);
        // A failed read gives -1 and, like a short file, takes no hash.
        if (got > 72)
            benchmark::DoNotOptimize(
                QCryptographicHash::hash(QByteArrayView(head + 72, got - 72), QCryptographicHash::Md5));
        ++files;
    }
    return files;
}

qsizetype floorReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    return bytes.size();
}

void floorWriteFile(const QString& path, const QByteArray& bytes, Durability durability) {
    // The temporary file sits beside the target, so the rename stays within one file system.
    const QByteArray temp = QFile::encodeName(path + QStringLiteral(".floor"));
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    benchmark::DoNotOptimize(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())));
    // Data is synced before the rename, so the new name never points at unwritten bytes; the
    // folder's fsync afterwards makes the rename itself durable.
    if (durability == Durability::Synced)
        ::fdatasync(fd);
    ::close(fd);
    ::rename(temp.constData(), QFile::encodeName(path).constData());
    if (durability == Durability::Synced) {
        const int folder =
            ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(folder);
        ::close(folder);
    }
}

void runAgainstFloor(benchmark::State& state, const std::function<void()>& floor,
                     const std::function<void()>& project) {
    // An empty prepare is skipped by the checks in the overload.
    runAgainstFloor(state, {}, floor, project);
}

void runAgainstFloor(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& floor,
                     const std::function<void()>& project) {
    using Clock = std::chrono::steady_clock;
    double floorSeconds = 0;
    double projectSeconds = 0;
    for (auto _ : state) {
        // prepare runs outside both timed spans, before the floor and again before the project.
        if (prepare)
            prepare();
        const auto t0 = Clock::now();
        floor();
        const auto t1 = Clock::now();
        if (prepare)
            prepare();
        const auto t2 = Clock::now();
        project();
        const auto t3 = Clock::now();
        floorSeconds += std::chrono::duration<double>(t1 - t0).count();
        const double projectTime = std::chrono::duration<double>(t3 - t2).count();
        projectSeconds += projectTime;
        // Only the project's time is reported as the iteration's; Google Benchmark uses it when
        // the benchmark is registered with UseManualTime().
        state.SetIterationTime(projectTime);
    }
    const double iterations = static_cast<double>(state.iterations());
    // Mean floor time per iteration: 100 iterations totalling 0.5 s give 5 ms; with 1.0 s of
    // project time, ratio is 2, and 0 when the floor took no measurable time.
    state.counters["floor_ms"] = floorSeconds / iterations * 1000;
    state.counters["ratio"] = floorSeconds > 0 ? projectSeconds / floorSeconds : 0;
}

void makeProfile(const QString& root, int count, qsizetype size) {
    QDir(root).mkpath(QStringLiteral("Presets"));
    for (int n = 0; n < count; ++n) {
        const QString path = root + QStringLiteral("/Presets/") + slotLabel(n) + QStringLiteral(".bin");
        // A file that cannot be saved is reported on stderr and the loop goes on with the next.
        if (!saveBytes(path, presetBytes("XNAME_CAR", "preset " + QByteArray::number(n), n, size)))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}
