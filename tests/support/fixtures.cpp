/*
 * Test helpers: writing a file or failing the test, a lazily made application object, platform
 * line ends for expected text, a working directory swapped for a temporary folder, a read counter,
 * and a watchdog thread. TemporaryWorkingDir and Watchdog are scoped: each undoes its effect in
 * its destructor.
 */
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(saveBytes(path, bytes)) << path.toStdString();
}

QCoreApplication& coreApplication() {
    if (!QCoreApplication::instance()) {
        // The statics live until program exit, since QCoreApplication keeps references to argc and
        // argv.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
    return *QCoreApplication::instance();
}

QByteArray platformLineEnds(QByteArray text) {
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

QByteArray expectedText(const QString& dataFile) {
    return platformLineEnds(readFile(QStringLiteral(SLOTMARK_TEST_DATA "/") + dataFile));
}

// m_dir is declared first, so the folder exists before the switch; the destructor restores the old
// directory before m_dir is destroyed and removes it.
TemporaryWorkingDir::TemporaryWorkingDir() : m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDir::TemporaryWorkingDir(const QString& parent)
    : m_dir(parent + QStringLiteral("/work-XXXXXX")), m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDir::~TemporaryWorkingDir() {
    QDir::setCurrent(m_previous);
}

qint64 bytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    const qsizetype at = text.indexOf("rchar: ");
    if (at < 0)
        return -1;
    const qsizetype end = text.indexOf('\n', at);
    // "rchar: " is 7 characters, so the number starts at at + 7: "rchar: 4096\n" gives 4096.
    return text.mid(at + 7, end - at - 7).toLongLong();
}

Watchdog::Watchdog(std::chrono::seconds limit, const char* what)
    : m_thread([this, limit, what] {
          std::unique_lock lock(m_mutex);
          // The wait returns false only when the limit passes with m_finished still false; _Exit
          // skips destructors, so the message goes to unbuffered stderr.
          if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
              std::fprintf(stderr, "FAILED: %s did not end within %lld seconds\n", what,
                           static_cast<long long>(limit.count()));
              std::_Exit(1);
          }
      }) {}

Watchdog::~Watchdog() {
    {
        // Setting the flag under the mutex means the waiting thread cannot miss it between its
        // check and its wait.
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_one();
    m_thread.join();
}
