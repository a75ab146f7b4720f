#pragma once

#include "slots/listing/profilestate.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"

// Everything the program knows while it runs, with its initial values: no folder open, the stock table and
// an empty user table, the three remembered directories empty; its two files in `dataFolder`. Nothing here is
// saved at exit.
struct AppState {
    explicit AppState(const QString& dataFolder)
        : registry(dataFolder + u'/' + PresetRegistry::kFileName), dirs(dataFolder + u'/' + UserDirPaths::kFileName) {}

    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
};
