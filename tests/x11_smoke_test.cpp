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
    const QString given = qEnvironmentVariable("SLOTMARK_BINARY");
    return given.isEmpty() ? QString::fromUtf8(SLOTMARK_BINARY) : given;
}

// Starts Xvfb on a free display and gives its number.
struct VirtualDisplay {
    QProcess server;
    QString display;

    bool start() {
        const QString xvfb = QStandardPaths::findExecutable(u"Xvfb"_s);
        if (xvfb.isEmpty())
            return false;
        // -displayfd 1: Xvfb picks a free display and writes its number to stdout once it is ready.
        server.start(xvfb, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (!server.waitForStarted(10000))
            return false;
        const QDeadlineTimer deadline(20000);
        QByteArray out;
        while (!out.contains('\n') && !deadline.hasExpired() && server.waitForReadyRead(1000))
            out += server.readAllStandardOutput();
        display = u":"_s + QString::fromLatin1(out.trimmed());
        return out.contains('\n');
    }
    ~VirtualDisplay() {
        server.kill();
        server.waitForFinished(5000);
    }
};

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
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xwininfo"_s).isEmpty()) << "install x11-utils";
    VirtualDisplay x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start; install xvfb";

    QTemporaryDir workDir;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DISPLAY"_s, x.display);
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(workDir.path());
    program.start(programPath(), {});
    ASSERT_TRUE(program.waitForStarted(10000));

    bool seen = false;
    const QDeadlineTimer deadline(30000);
    while (!seen && !deadline.hasExpired() && program.state() == QProcess::Running) {
        seen = windowTree(x.display).contains(u"\"Slotmark\""_s);
        if (!seen)
            program.waitForFinished(200); // returns early if the program dies
    }
    const QByteArray errors = program.readAllStandardError();
    program.kill();
    program.waitForFinished(5000);
    EXPECT_TRUE(seen) << "no window titled Slotmark appeared; stderr: " << errors.toStdString();
}

TEST(X11Smoke, withoutAnyDisplayItSaysSoInOneLine) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
