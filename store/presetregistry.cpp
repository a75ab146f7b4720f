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
        return tr("it is larger than %1 MB, which no names file is").arg(JsonMapFile::kMaxSize / (1024 * 1024));
    }
};

bool isFingerprint(const QString& key) {
    return key.size() == 32 && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

} // namespace

// A read of the names file on a thread of its own. The thread touches nothing but `content`, which the window's
// thread reads only after joining it.
struct PresetRegistry::Loading {
    std::thread thread;
    JsonMapFile::Content content;
    bool takenIn = false;
    Status status = Status::success();
    std::vector<std::function<void(Status)>> done;

    ~Loading() {
        if (thread.joinable())
            thread.join();
    }
};

PresetRegistry::PresetRegistry(QString filePath, QHash<QString, QString> stock)
    : m_file(std::move(filePath)), m_stock(std::move(stock)) {}

PresetRegistry::~PresetRegistry() {
    if (m_freeing.joinable())
        m_freeing.join();
}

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

void PresetRegistry::loadInBackground(std::function<void(Status)> done) {
    if (m_loading) {
        m_waiting.push_back(std::move(done));
        return;
    }
    if (!m_file.loadNeeded()) {
        done(told(m_file.load()));
        return;
    }
    if (!m_context)
        m_context = std::make_unique<QObject>();
    m_loading = std::make_unique<Loading>();
    m_loading->done.push_back(std::move(done));
    Loading* loading = m_loading.get();
    QObject* context = m_context.get();
    loading->thread = std::thread([this, loading, context, path = m_file.path()] {
        loading->content = JsonMapFile::readContent(path);
        // Dropped when the registry (and with it the context) goes first.
        QMetaObject::invokeMethod(
            context, [this] { deliverLoading(); }, Qt::QueuedConnection);
    });
}

bool PresetRegistry::loading() const {
    return m_loading && !m_loading->takenIn;
}

Status PresetRegistry::takeInLoading() {
    if (!m_loading->takenIn) {
        m_loading->thread.join();
        m_loading->status = told(m_file.takeIn(m_loading->content));
        m_loading->takenIn = true;
        // The table it replaced goes on another thread (the last one it went on is long done).
        if (m_freeing.joinable())
            m_freeing.join();
        m_freeing = std::thread([replaced = std::move(m_loading->content)]() mutable {
            const JsonMapFile::Content freed = std::move(replaced);
        });
    }
    return m_loading->status;
}

Status PresetRegistry::waitForLoad() {
    if (!m_loading)
        return Status::success();
    return takeInLoading();
}

void PresetRegistry::deliverLoading() {
    if (!m_loading)
        return;
    const Status status = takeInLoading();
    const std::vector<std::function<void(Status)>> done = std::move(m_loading->done);
    m_loading.reset();
    std::vector<std::function<void(Status)>> waiting = std::move(m_waiting);
    m_waiting.clear();
    for (const auto& call : done)
        call(status);
    // Those who asked during the load get a load of their own, started after they asked.
    for (auto& call : waiting)
        loadInBackground(std::move(call));
}

Result<PresetRegistry::MergeReport> PresetRegistry::mergeNamesFrom(const QString& path) {
    using R = Result<MergeReport>;
    [[maybe_unused]] const Status loaded = waitForLoad();
    const auto bytes = readRegularFile(path, JsonMapFile::kMaxSize, RegistryText::tooLarge());
    if (!bytes)
        return R::failure(bytes.error());
    const auto names = jsonmap::decode(*bytes);
    if (!names)
        return R::failure(
            RegistryText::tr("The file %1 is not a names file: %2.").arg(nativePath(path), names.error()));
    MergeReport report;
    QList<OrderedStringMap::Entry> candidates;
    for (qsizetype i = 0; i < names->size(); ++i) {
        const QString fingerprint = names->key(i);
        const QString name = names->valueAt(i);
        const bool badKey = !isFingerprint(fingerprint);
        if (badKey || name.size() > slotfile::kFieldSize || !isAscii(name)) {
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
    report.kept += static_cast<int>(candidates.size()) - report.added;
    return R::success(report);
}

Status PresetRegistry::exportNames(const QString& target) {
    [[maybe_unused]] const Status loaded = waitForLoad();
    return m_file.writeCopy(target);
}
