#pragma once

#include "slots/listing/slottable.h"

#include <optional>

// Which preset the name editor's text is for: the slot and the preset it held when the slot was loaded into the
// editor. While the user has typed nothing the editor follows the slot; once the user types, the text stays bound
// to that preset, so a name is never saved into another preset without the user's word.
class EditorBinding {
  public:
    struct Bound {
        int slot = -1;
        SlotFile preset;
    };

    // The editor shows slot `slot`, which holds `preset` (none: an empty slot, nothing to bind).
    void load(int slot, const std::optional<SlotFile>& preset) {
        m_bound = preset ? std::optional<Bound>(Bound{slot, *preset}) : std::nullopt;
        m_typed = false;
    }
    void userTyped() { m_typed = true; }
    bool typed() const { return m_typed; }
    const std::optional<Bound>& bound() const { return m_bound; }

  private:
    std::optional<Bound> m_bound;
    bool m_typed = false;
};
