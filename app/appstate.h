#pragma once

#include "slots/profilestate.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"

// Everything the program knows while it runs, with its initial values: no folder open, the stock table and
// an empty user table, the three remembered directories empty; its two files in `filesFolder`. Nothing here is
// saved at exit.
struct AppState {
    explicit AppState(const QString& filesFolder)
        : registry(filesFolder + u'/' + PresetRegistry::kFileName), dirs(filesFolder + u'/' + UserDirPaths::kFileName) {
    }

    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
};
