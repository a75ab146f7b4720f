#pragma once

#include "slots/session/windowstate.h"
#include "slots/writing/slotsaver.h"

#include <QString>

// The window's state driven as the window drives it, for the suites without a window.

// Open (or Reload) as the window runs it: the result taken into the state.
inline OperationResult openProfile(WindowState& state, const QString& folder) {
    OperationResult out = state.open(folder);
    state.apply(out);
    return out;
}

// A click on line `row`: gives the editor's text.
inline QString loadSlot(WindowState& state, int row) {
    state.select(row);
    return state.editorText();
}

// Save slot's check for the typed `name`, as the window asks it (nothing when the editor is not enabled).
inline SlotSaver::SaveCheck checkSave(const SlotSaver& saver, const WindowState& state, const QString& name) {
    const auto bound = state.boundPreset();
    return bound ? saver.checkSave(*bound, name) : SlotSaver::SaveCheck{};
}

// The selected slot as listed, as if the operation had started at `started`.
inline std::optional<ListedSlot> listedAt(const WindowState& state, const BackupStamp& started,
                                          bool forRestore = false) {
    auto listed = state.listedSlot(forRestore);
    if (listed)
        listed->started = started;
    return listed;
}
