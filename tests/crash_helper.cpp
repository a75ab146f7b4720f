// Runs one writing operation of the program, without a window, for the crash table: the table kills it at each
// of its system calls in turn. Before the operation it makes one getppid() call, which nothing else here makes,
// so the table can tell the operation's system calls from those of starting up.
//
//   crash_helper <operation> <working folder> <profile folder> <slot> [argument]
//     save <slot> <name>          Save slot with the name
//     saveas <slot> <name> <copy> (the copy's path follows the name, separated by a "|")
//     import <slot> <file>        Import slot
//     drop <slot> <file>          a file dropped on the slot's line
//     restore <slot> <backup>     Restore backup
//     names - <fingerprint|name>  record one name in the names file
//     xname - <source|target|new XNAME>
//     names-many - <prefix|count> record `count` names one after another (two of these run at once)
//
// Exit status: 0 when the operation succeeded, 1 with the reason on stderr otherwise.
#include "slots/session/windowstate.h"
#include "slots/writing/slotimporter.h"
#include "slots/writing/slotsaver.h"
#include "slots/writing/slotwriterules.h"
#include "slots/writing/xnametool.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"
#include "support/session.h"

#include <QDir>
#include <QString>
#include <QUrl>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int fail(const QStringList& errors) {
    for (const QString& error : errors)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return errors.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: crash_helper <operation> <working folder> <profile> <slot> <argument>\n");
        return 2;
    }
    const QString operation = QString::fromLocal8Bit(argv[1]);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    const QString profileFolder = QString::fromLocal8Bit(argv[3]);
    const int slot = QString::fromLocal8Bit(argv[4]).toInt();
    const QStringList args = QString::fromLocal8Bit(argv[5]).split(u'|');

    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    StartFolders folders(dirs);
    WindowState state(profile, registry, folders);
    SlotWriteRules rules(state.profile(), registry);
    SlotSaver saver(rules, folders);
    SlotImporter importer(rules, folders);
    if (Status loaded = dirs.loadUserDirPaths(); !loaded)
        return fail({loaded.error()});
    if (operation != u"names"_s && operation != u"names-many"_s && operation != u"xname"_s) {
        if (const auto opened = openProfile(state, profileFolder); !opened.errors.isEmpty())
            return fail(opened.errors);
        state.select(slot);
    } else if (Status names = registry.loadSlotPresetNames(); !names) {
        return fail({names.error()});
    }

    // What the window settles before its dialogs: the slot as listed, and what a save writes into.
    const auto listed = state.listedSlot(operation == u"restore"_s);
    const auto check =
        operation.startsWith(u"save"_s) ? std::optional(checkSave(saver, state, args.value(0))) : std::nullopt;
    [[maybe_unused]] const pid_t marker = ::getppid();

    if (check && !check->target)
        return fail(check->refused.errors);
    if (operation == u"save"_s)
        return fail(saver.saveSlot(*check->target).errors);
    if (operation == u"saveas"_s)
        return fail(saver.saveSlotAs(*check->target, args.value(1)).errors);
    if ((operation == u"import"_s || operation == u"drop"_s || operation == u"restore"_s) && !listed)
        return fail({u"slot %1 cannot be imported into"_s.arg(slot)});
    if (operation == u"import"_s)
        return fail(importer.importSlot(*listed, args.value(0)).errors);
    if (operation == u"drop"_s) {
        const auto drop = importer.checkDrop({QUrl::fromLocalFile(args.value(0))}, slot);
        if (!drop)
            return fail({drop.error()});
        return fail(importer.importDropped(*drop).errors);
    }
    if (operation == u"restore"_s)
        return fail(importer.restoreBackup(*listed, args.value(0)).errors);
    if (operation == u"names"_s) {
        const Status recorded = registry.recordName(args.value(0), args.value(1));
        return fail(recorded ? QStringList() : QStringList{recorded.error()});
    }
    if (operation == u"names-many"_s) {
        for (int i = 0; i < args.value(1).toInt(); ++i)
            if (Status recorded = registry.recordName(args.value(0) + QString::number(i), u"name %1"_s.arg(i));
                !recorded)
                return fail({recorded.error()});
        return 0;
    }
    if (operation == u"xname"_s) {
        const auto opened = xnametool::openSerPreset(args.value(0));
        if (!opened)
            return fail({opened.error()});
        const auto rewrite = xnametool::buildRewrite(args.value(0), *opened, args.value(2), u"front"_s, u"veh"_s);
        if (!rewrite)
            return fail({rewrite.error()});
        const Status saved = xnametool::saveRewrite(args.value(1), *rewrite, QString());
        return fail(saved ? QStringList() : QStringList{saved.error()});
    }
    return fail({u"unknown operation %1"_s.arg(operation)});
}
