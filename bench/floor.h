#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// The least work a job needs, run beside the project's code in the same binary so the two can be compared.

// Lists the folder once and, for every file in it, opens it, reads it into one reused buffer until the end,
// closes it and takes the MD5 of bytes 72..655. Gives the number of files read.
int floorReadFolder(const QString& folder);

// Lists the folder once, reading nothing else. Gives the number of entries.
int floorListFolder(const QString& folder);

// Lists the folder once and reads the first 656 bytes of every file in it. Gives the number of files read.
int floorReadHeads(const QString& folder);

// Reads a whole file into one buffer and gives its size (the least a names-file load can do).
qsizetype floorReadFile(const QString& path);

// Writes the bytes to a new file and renames it over the old one (the least an atomic save can do); Synced makes
// it durable as a save must be: the bytes synced before the rename, the folder after it.
enum class Durability { Plain, Synced };
void floorWriteFile(const QString& path, const QByteArray& bytes, Durability durability);

// Times `floor` and `project` in turns, one of each per iteration; the benchmark's time is the project's, and
// the counters give the floor's time and the ratio project / floor. `prepare`, untimed, runs before each of them.
void runAgainstFloor(benchmark::State& state, const std::function<void()>& floor, const std::function<void()>& project);
void runAgainstFloor(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& floor,
                     const std::function<void()>& project);

// Opens each of the files `names` in the folder, reads its first 656 bytes and takes the MD5 of bytes 72..655:
// the least a list following those files must do. Gives the number read.
int floorReadNamed(const QString& folder, const QStringList& names);

// A profile folder "<root>/Presets" holding `count` slot files of `size` bytes, each with its own fingerprint.
void makeProfile(const QString& root, int count, qsizetype size = 1200);
