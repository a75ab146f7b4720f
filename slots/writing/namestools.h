#pragma once

#include "slots/session/outcomes.h"

#include <QCoreApplication>
#include <QString>

class PresetRegistry;
class OpenProfile;

// Tools > Merge names from file and Export names: the user's names shared with a friend, through the names file's
// lock, and the list shown with the names it now has.
class NamesTools {
    Q_DECLARE_TR_FUNCTIONS(NamesTools)
  public:
    NamesTools(OpenProfile& profile, PresetRegistry& registry) : m_profile(profile), m_registry(registry) {}

    // Names from another names file, added where the user has none ("" when the chooser was cancelled).
    OperationResult mergeNamesFrom(const QString& path);
    // The user's names written to a file of their choice ("" when cancelled).
    OperationResult exportNames(const QString& target);

  private:
    OpenProfile& m_profile;
    PresetRegistry& m_registry;
};
