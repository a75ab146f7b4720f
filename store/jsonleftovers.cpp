#include "store/jsonleftovers.h"

#include "store/presetregistry.h"
#include "store/userdirpaths.h"

LeftoverSweep removeJsonFileLeftovers(const QString& folder) {
    return removeLeftovers(folder, [](QStringView name) {
        return isSaveFileTemporaryOf(name, PresetRegistry::kFileName) ||
               isSaveFileTemporaryOf(name, UserDirPaths::kFileName);
    });
}
