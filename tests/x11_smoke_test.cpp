/*
 * Starts the built program, or the one SLOTMARK_BINARY names, on a private Xvfb server and uses
 * xwininfo to check that a window titled Slotmark appears. A second test runs it with no display
 * at all and expects exit code 1 with a one-line message. VirtualDisplay owns the server for one
 * test and kills it when destroyed, and windowTree asks that server for its windows. Both tools
 * are looked up on PATH, and a missing one fails the test, naming the package that supplies it.
 */
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The program under test: the one just built, or another (an installed package's) named by SLOTMARK_BINARY.
QString programPath() {
    // An empty variable counts as unset, so the path compiled into the build is used.
    const QString given = qEnvironmentVariable("SLOTMARK_BINARY");
    return given.isEmpty() ? QString::fromUtf8(SLOTMARK_BINARY) : given;
}

// Xvfb on a free display of its own: every test process starts one, so suites run side by side do not meet.
struct VirtualDisplay {
    QProcess server;
    QString display;

    // Starts the server and waits (up to `limit` ms) until it is ready; gives what went wrong, or "" when ready.
    QString start(int limit = 20000) {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            return u"Xvfb is not installed (scripts/setup-deps --tests installs xvfb)"_s;
        // -displayfd 1: Xvfb picks a free display and writes its number to stdout once it is ready.
        server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        // One deadline covers both the start and the wait for the display number, so `limit`
        // bounds the whole call: with the default 20000 ms, a slow start leaves less time for
        // reading.
        const QDeadlineTimer deadline(limit);
        if (!server.waitForStarted(static_cast<int>(deadline.remainingTime())))
            return u"Xvfb could not be started: "_s + server.errorString();
        QByteArray out;
        // Stdout may arrive in pieces. Reading stops at the first newline, when Xvfb exits, or
        // when the deadline passes, whichever comes first.
        while (!out.contains('\n') && server.state() == QProcess::Running && !deadline.hasExpired()) {
            server.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            out += server.readAllStandardOutput();
        }
        if (out.contains('\n')) {
            // The output is trimmed of its newline and prefixed with ':', so "5\n" gives the
            // display ":5".
            display = u":"_s + QString::fromLatin1(out.trimmed());
            return {};
        }
        if (server.state() != QProcess::Running)
            return u"Xvfb ended (exit code %1) before it was ready: %2"_s.arg(server.exitCode())
                .arg(QString::fromLocal8Bit(server.readAllStandardError().trimmed()));
        // Integer division: the default 20000 ms reads as "20 seconds".
        return u"Xvfb gave no display number within %1 seconds"_s.arg(limit / 1000);
    }
    ~VirtualDisplay() {
        // The server is killed and waited for even when start() failed or the test stopped at an
        // ASSERT, so it never outlives the test.
        server.kill();
        server.waitForFinished(5000);
    }
};

// Gives "" when xwininfo fails or is not done within 10 seconds, since only the stdout it wrote is
// read.
QString windowTree(const QString& display) {
    QProcess xwininfo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, display);
    xwininfo.setProcessEnvironment(env);
    xwininfo.start(u"xwininfo"_s, {u"-root"_s, u"-tree"_s});
    xwininfo.waitForFinished(10000);
    return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

TEST(X11Smoke, programOpensItsWindowOnARealXServer) {
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty())
        << "xwininfo is not installed (scripts/setup-deps --tests installs x11-utils)";
    VirtualDisplay x;
    const QString notReady = x.start();
    ASSERT_TRUE(notReady.isEmpty()) << notReady;

    QTemporaryDir workDir;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, x.display);
    // Removing these lets the DISPLAY set above decide where Qt opens its window, rather than a
    // platform forced by the test's environment or a Wayland session.
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(workDir.path());
    program.start(programPath(), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << programPath() << ": " << program.errorString();

    bool seen = false;
    const QDeadlineTimer deadline(30000);
    while (!seen && !deadline.hasExpired() && program.state() == QProcess::Running) {
        // The quotes bound the match, so only a window named exactly Slotmark counts, as xwininfo
        // prints names in quotes.
        seen = windowTree(x.display).contains(u"\"Slotmark\""_s);
        if (!seen)
            program.waitForFinished(200); // returns early if the program dies
    }
    // Stderr and the way the program ended are taken before kill(), which would otherwise make
    // every case look like a crash.
    const QByteArray errors = program.readAllStandardError();
    const QString ended = program.state() == QProcess::Running ? u"is still running after 30 seconds"_s
                          : program.exitStatus() == QProcess::CrashExit
                              ? u"crashed"_s
                              : u"ended with exit code %1"_s.arg(program.exitCode());
    program.kill();
    program.waitForFinished(5000);
    EXPECT_TRUE(seen) << "no window titled Slotmark appeared on " << x.display << "; the program " << ended
                      << "; its stderr: " << errors.toStdString();
}

TEST(X11Smoke, withoutAnyDisplayItSaysSoInOneLine) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With all three removed, Qt has no X display, no Wayland display and no forced platform, so
    // the program itself must report it.
    for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        env.remove(name);
    program.setProcessEnvironment(env);
    program.start(programPath(), {});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(u"no display"_s));
    EXPECT_TRUE(err.contains(u"xvfb-run"_s));
}

} // namespace
