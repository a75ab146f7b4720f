#include "store/jsonleftovers.h"

#include "store/jsonstringmap.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Reads an object of string members; notes where the text stopped being one.
class CutReader final : public nlohmann::json_sax<Json> {
  public:
    std::size_t errorAt = 0; // 0: no error; the position counts the end of the text as one more byte

    bool start_object(std::size_t) override { return m_depth++ == 0; }
    bool end_object() override {
        --m_depth;
        return true;
    }
    bool key(string_t&) override { return true; }
    bool string(string_t&) override { return m_depth == 1; }
    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        errorAt = position;
        return false;
    }

  private:
    int m_depth = 0;
};

} // namespace

bool isCutJsonFile(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return true;
    // How every such file starts: "{", a line end, four blanks and the first key's quote (or "{}" when empty).
    const QByteArray start = "{" + jsonmap::lineEnd().toByteArray() + "    \"";
    if (!bytes.startsWith(start) && !start.startsWith(bytes))
        return false;
    // The reader takes a NUL byte for the end of the text; a file with one was not cut by a kill.
    if (bytes.contains('\0'))
        return false;
    // Valid up to its end, where the text stops in the middle: only the end of the text was wrong.
    CutReader reader;
    return !Json::sax_parse(bytes.cbegin(), bytes.cend(), &reader) &&
           reader.errorAt == static_cast<std::size_t>(bytes.size()) + 1;
}

LeftoverSweep removeJsonFileLeftovers(const QString& folder) {
    const auto isJsonFile = [](QStringView name) {
        return name == PresetRegistry::kFileName || name == UserDirPaths::kFileName;
    };
    return removeLeftovers(
        folder, {
                    .marked = isJsonFile,
                    .unmarked =
                        [](QStringView name) {
                            return isSaveFileTemporaryOf(name, PresetRegistry::kFileName) ||
                                   isSaveFileTemporaryOf(name, UserDirPaths::kFileName);
                        },
                    .provenByBytes = [](QStringView, const QByteArray& bytes) { return isCutJsonFile(bytes); },
                });
}
