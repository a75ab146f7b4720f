#include "slots/session/windowstate.h"

#include "store/presetregistry.h"

WindowState::WindowState(ProfileState& profile, PresetRegistry& registry, StartFolders& folders)
    : m_profile(profile, registry, folders), m_names(registry), m_registry(registry) {}

OperationResult WindowState::open(const QString& chosen) {
    return m_profile.open(chosen, [this](OperationResult& out) { m_names.readAtOpen(out); });
}

OperationResult WindowState::reload() {
    return m_profile.reload([this](OperationResult& out) { m_names.readAtOpen(out); });
}

void WindowState::apply(const OperationResult& result) {
    if (result.folderOpened) {
        // The open told the folder's problems in a box: what the bar said of the last profile is over. Problems of
        // the names file and of Slotmark's own folder stay.
        m_bar.removeIf([](const BarMessage& message) { return bartopic::ofProfile(message.topic); });
    }
    if (result.scanFailed) {
        // No line may stay selected, so no operation can act on a file its line does not describe.
        m_selection.clear();
        m_editorText.clear();
    } else if (result.selectSlot >= 0) {
        select(result.selectSlot);
    }
    if (result.editorReload)
        m_selection.editor().load(m_selection.slot(), std::nullopt); // what was typed went where it was meant to
    settleEditor();
    postAll(result.messages);
}

FollowResult WindowState::follow(const FolderChanges& changes) {
    FollowResult result;
    const Slot* selected = m_selection.selectedSlot(m_profile.state());
    const bool hadSlot = selected != nullptr;
    const std::optional<SlotFile> before = selected ? selected->file : std::nullopt;

    // Both parts are followed, each whatever the other found: a folder gone does not lose the names' news.
    const OpenProfile::SlotsFollowed slotsFollowed = m_profile.follow(changes);
    const NamesFreshness::NamesFollowed names = m_names.follow(changes);
    if (names.changed)
        m_profile.relist();
    result.listChanged = slotsFollowed.changed || names.changed;
    result.stopWatching = slotsFollowed.gone;
    result.messages = slotsFollowed.messages + names.messages;
    postAll(result.messages);

    const Slot* now = m_selection.selectedSlot(m_profile.state());
    const std::optional<SlotFile> after = now ? now->file : std::nullopt;
    const bool slotChanged = (now != nullptr) != hadSlot || before.has_value() != after.has_value() ||
                             (before && !sameBytes(*before, *after));
    if (slotsFollowed.changed && slotChanged && now && typed())
        result.status = tr("Slot %1 changed on disk; the name you typed is kept").arg(m_selection.slot());
    const bool textChanged = settleEditor();
    result.editorReload = !typed() && (textChanged || (slotsFollowed.changed && slotChanged && now));
    return result;
}

void WindowState::select(int row) {
    m_selection.select(row);
    // A line without a preset shows an empty editor.
    if (!settleEditor() && !m_selection.canActOn(m_profile.state()))
        m_editorText.clear();
}

void WindowState::userTyped(const QString& text) {
    m_selection.editor().userTyped();
    m_editorText = text;
}

void WindowState::post(const BarMessage& message) {
    postAll({message});
}

void WindowState::postAll(const QList<BarMessage>& messages) {
    for (const BarMessage& message : messages) {
        const auto at = std::find_if(m_bar.begin(), m_bar.end(),
                                     [&](const BarMessage& shown) { return shown.topic == message.topic; });
        if (message.text.isEmpty()) {
            if (at != m_bar.end())
                m_bar.erase(at);
        } else if (at != m_bar.end()) {
            *at = message;
        } else {
            m_bar.append(message);
        }
    }
}

bool WindowState::settleEditor() {
    // A selected line past the end of the list (its slot went with the highest slot) is no longer selected.
    if (m_selection.slot() >= static_cast<int>(m_profile.state().presetSlotList.size()))
        m_selection.lose();
    if (typed())
        return false;
    const Slot* slot = m_selection.selectedSlot(m_profile.state());
    const std::optional<SlotFile>& file = slot ? slot->file : std::nullopt;
    m_selection.editor().load(m_selection.slot(), file);
    // A slot that holds no preset (now) has nothing to show: the editor keeps its text, greyed, until a line is
    // chosen.
    if (!file)
        return false;
    const QString text = presetName(m_registry, *file);
    if (text == m_editorText)
        return false;
    m_editorText = text;
    return true;
}
