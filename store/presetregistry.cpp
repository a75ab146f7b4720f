/*
 * Names slot presets by the fingerprint of their data: stock names come first, the rest come from
 * a JSON names file. The file can be read on a background thread. Each method that reads or writes
 * the file first calls waitForLoad(), so a pending read is taken in before anything else touches
 * the table, and the table it replaced is freed on another thread. A failed load gets a further
 * paragraph saying how the program goes on. Merging decodes another names file, counts its
 * unusable and already known members, and adds the rest that are missing.
 */
#include "store/presetregistry.h"

#include "base/fileio.h"
#include "base/winpath.h"
#include "formats/asciitext.h"
#include "formats/slotpresetfile.h"
#include "store/jsonstringmap.h"

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

class RegistryText {
    Q_DECLARE_TR_FUNCTIONS(PresetRegistry)
  public:
    static QString unusableFile() {
        return tr("Slotmark goes on with the names it already has. Before it next saves a name, it keeps this file "
                  "beside it under another name.");
    }
    static QString unreadableFile() {
        return tr("Slotmark goes on with the names it already has, and saves no name until it can read this file.");
    }
    static QString tooLarge() {
        // Integer division: the limit is shown in whole megabytes, rounded down.
        return tr("it is larger than %1 MB, which no names file is").arg(JsonMapFile::kMaxSize / 1024 / 1024);
    }
};

// Exactly 32 lowercase hexadecimal characters; an uppercase digit makes the key unusable.
bool isFingerprint(const QString& key) {
    return key.size() == 32 && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace

PresetRegistry::PresetRegistry(const QString& filePath, QHash<QString, QString> stock)
    : m_file(filePath), m_stock(std::move(stock)) {}

PresetRegistry::~PresetRegistry() = default;

// A stock name wins over a name the file gives for the same fingerprint.
std::optional<QString> PresetRegistry::lookup(const QString& fingerprint) const {
    const auto stock = m_stock.constFind(fingerprint);
    if (stock != m_stock.cend())
        return *stock;
    return m_file.table().value(fingerprint);
}

Result<QString> PresetRegistry::slotPresetNameHash(const QByteArray& presetData, const QString& presetName) {
    const QString fingerprint = slotfile::md5Hex(presetData);
    if (Status recorded = recordName(fingerprint, presetName); !recorded)
        return Result<QString>::failure(recorded.error());
    return Result<QString>::success(fingerprint);
}

Status PresetRegistry::recordName(const QString& fingerprint, const QString& presetName) {
    // Stock fingerprints are never written to the file.
    if (isStock(fingerprint))
        return Status::success();
    // The names being loaded go into the write as well.
    [[maybe_unused]] const Status loaded = waitForLoad();
    return m_file.set(fingerprint, presetName);
}

Status PresetRegistry::saveSlotPresetNames() {
    [[maybe_unused]] const Status loaded = waitForLoad();
    return m_file.write();
}

// A success passes through unchanged. A failure keeps its reason and gains a paragraph chosen by
// whether the file on disk is unusable or only unreadable.
Status PresetRegistry::told(Status loaded) const {
    if (loaded)
        return loaded;
    return Status::failure(loaded.error() + u"\n\n"_s +
                           (m_file.unusableOnDisk() ? RegistryText::unusableFile() : RegistryText::unreadableFile()));
}

Status PresetRegistry::loadSlotPresetNames() {
    [[maybe_unused]] const Status loaded = waitForLoad();
    return told(m_file.load());
}

// Nothing happens while a read is already running, and `ready` is not called then. When no load is
// needed, `ready` runs at once on the calling thread. The worker writes into the shared Content,
// so it stays alive even if this registry stops waiting for it.
void PresetRegistry::loadInBackground(std::function<void()> ready) {
    if (m_load == Load::Reading)
        return;
    if (!m_file.loadNeeded()) {
        ready();
        return;
    }
    m_load = Load::Reading;
    m_read = std::make_shared<JsonMapFile::Content>();
    m_reading.run([read = m_read, path = m_file.path()](
                      const std::atomic<bool>& cancelled) { *read = JsonMapFile::readContent(path, &cancelled); },
                  std::move(ready));
}

bool PresetRegistry::loading() const {
    return m_load == Load::Reading;
}

// With no read pending this gives success, or the stored result of the last take-in. A result is
// taken in only once, however often this is called.
Status PresetRegistry::waitForLoad() {
    if (m_load != Load::Reading)
        return m_load == Load::TakenIn ? m_loaded : Status::success();
    m_reading.wait(BusyWait::For::Names);
    m_loaded = told(m_file.takeIn(*m_read));
    m_load = Load::TakenIn;
    // The table it replaced goes on another thread: millions of names take a second to free.
    m_freeing.run([replaced = std::move(m_read)](const std::atomic<bool>&) mutable { replaced.reset(); });
    return m_loaded;
}

// Going back to None lets the next loadInBackground() start a read, and later waits give success.
Status PresetRegistry::finishLoad() {
    Status status = waitForLoad();
    m_load = Load::None;
    return status;
}

Result<PresetRegistry::MergeReport> PresetRegistry::mergeNamesFrom(const QString& path) {
    using R = Result<MergeReport>;
    [[maybe_unused]] const Status loaded = waitForLoad();
    // A friend's file may be as large as a names file gets: read on a thread of its own, the window drawn meanwhile.
    std::optional<Result<QByteArray>> bytes;
    std::optional<Result<OrderedStringMap>> names;
    // `names` is set only when the bytes were read, so the checks below look at `bytes` before
    // they look at `names`.
    BackgroundWork::runAndWait(
        [&] {
            bytes = readRegularFile(path, JsonMapFile::kMaxSize, RegistryText::tooLarge());
            if (*bytes)
                names = jsonmap::decode(**bytes);
        },
        BusyWait::For::Merge);
    if (!*bytes)
        return R::failure(bytes->error());
    if (!*names)
        return R::failure(
            RegistryText::tr("The file %1 is not a names file: %2.").arg(nativePath(path), (*names).error()));
    MergeReport report;
    QList<OrderedStringMap::Entry> candidates;
    for (qsizetype i = 0; i < (*names)->size(); ++i) {
        const QString fingerprint = (*names)->key(i);
        const QString name = (*names)->valueAt(i);
        const bool badKey = !isFingerprint(fingerprint);
        if (badKey || name.size() > slotfile::kFieldSize || !isAscii(name)) {
            // Every unusable member is counted, but only the first one is described.
            if (report.unusable++ == 0)
                report.firstUnusable =
                    badKey ? RegistryText::tr("\"%1\" is not a preset's fingerprint")
                                 .arg(jsonmap::shortForMessage(fingerprint))
                           : RegistryText::tr("the name \"%1\" is longer than 32 characters or not ASCII")
                                 .arg(jsonmap::shortForMessage(name));
        } else if (isStock(fingerprint)) {
            ++report.kept;
        } else {
            candidates.append({fingerprint, name});
        }
    }
    const auto added = m_file.addMissing(candidates);
    if (!added)
        return R::failure(added.error());
    report.added = static_cast<int>(added->size());
    // Candidates that addMissing() did not add count as kept: with 10 candidates and 7 added, kept
    // grows by 3.
    report.kept += static_cast<int>(candidates.size()) - report.added;
    return R::success(report);
}

Status PresetRegistry::exportNames(const QString& target) {
    [[maybe_unused]] const Status loaded = waitForLoad();
    return m_file.writeCopy(target);
}
