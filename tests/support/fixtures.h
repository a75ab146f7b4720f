#pragma once

#include "support/presets.h"
#include "support/printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QCoreApplication;

// The test program's one application object, made at the first call when there is none yet: the event loop of a
// suite without widgets, the translators.
QCoreApplication& coreApplication();

// Writes the bytes as the whole file; the test fails when that fails.
void writeFile(const QString& path, const QByteArray& bytes);

// A file of tests/data, with its "\n" line ends turned into the platform's.
QByteArray expectedText(const QString& dataFile);
// The text with its "\n" line ends turned into the platform's (CR LF on Windows), as the JSON files are written.
QByteArray platformLineEnds(QByteArray text);

// Makes the process's working directory a fresh temporary folder for the lifetime of the object.
class TemporaryWorkingDir {
  public:
    TemporaryWorkingDir();
    // The temporary folder is made inside `parent`.
    explicit TemporaryWorkingDir(const QString& parent);
    ~TemporaryWorkingDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

  private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// How many bytes this process has read from files so far (Linux: "rchar" of /proc/self/io); -1 where the system
// does not tell. The difference around a call shows how much of a file it read.
qint64 bytesReadSoFar();

// Ends the whole test program with a message when it is still alive after `limit`: a test of something that
// could hang (a pipe named like a preset, an endless device) fails instead of stalling the suite.
class Watchdog {
  public:
    Watchdog(std::chrono::seconds limit, const char* what);
    ~Watchdog();

  private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};
