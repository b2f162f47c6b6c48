/*
 * Walks a parsed JSON file through small readers, each of which points at one value and carries
 * the path to it for error messages. Open parses the file, the brackets and Items hand out readers
 * for the values below, and the typed getters convert or throw. Every reader shares ownership of
 * the whole document, so its pointer stays valid after the root reader is gone.
 */
#include "app/data/DataReader.h"

#include <charconv>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace game {

DataReader::DataReader(std::shared_ptr<const Json> owner, const Json& json, std::string path)
    : document(std::move(owner)), value(&json), place(std::move(path)) {}

DataReader DataReader::Open(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto text = ReadFile(file);
    if (!text) throw DataError(name + ": cannot read " + file.string());
    std::string problem;
    auto parsed = Json::Parse(*text, &problem);
    if (!parsed) throw DataError(name + ": " + problem);
    const auto document = std::make_shared<const Json>(std::move(*parsed));
    return {document, *document, name + ": "};
}

void DataReader::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", place, problem)); }

template <class T>
const T& DataReader::Expect(std::string_view kind) const {
    if (!value->As<T>()) Fail(fmt::format("expected {}", kind));
    return *value->As<T>();
}

bool DataReader::Has(std::string_view key) const { return value->Find(key) != nullptr; }

DataReader DataReader::operator[](std::string_view key) const {
    // The root's place already ends in a colon and a space and takes no dot. The path grows from
    // "guns.json: guns" through "guns.json: guns[0]" to "guns.json: guns[0].icon".
    const std::string path = fmt::format("{}{}{}", place, value == document.get() ? "" : ".", key);
    if (!Has(key)) throw DataError(path + ": missing");
    return {document, *value->Find(key), path};
}

std::vector<DataReader> DataReader::Items() const {
    std::vector<DataReader> items;
    for (const Json& item : Expect<Json::Array>("a list")) {
        // The size before the push is the index of this item.
        items.push_back({document, item, fmt::format("{}[{}]", place, items.size())});
    }
    return items;
}

int DataReader::Int() const {
    const auto whole = value->AsInt();
    if (!whole) Fail("expected a whole number");
    return *whole;
}

float DataReader::Float() const { return float(Expect<double>("a number")); }

bool DataReader::Bool() const { return Expect<bool>("true or false"); }

// The reference points into the document, so it must not outlive the last reader that shares it.
const std::string& DataReader::String() const { return Expect<std::string>("a text"); }

Color DataReader::Colour() const {
    // "#102030" has 7 characters and gets full alpha; "#10203080" has 9 and stays as it is.
    const std::string digits = String().size() == 7 ? String() + "FF" : String();
    const char* end = digits.data() + digits.size();
    uint32_t rgba = 0;
    // The length is tested first, which makes the two index accesses valid. from_chars stops at
    // the first character that is not a hex digit, so it reaches the end only if all eight are.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(&digits[1], end, rgba, 16).ptr != end) {
        Fail("expected a colour");
    }
    // The upper 24 bits are the colour and the lowest 8 the alpha: 0x10203080 splits into 0x102030
    // and 128 / 255, about 0.5.
    return Color::Hex(rgba >> 8, float(rgba & 0xFF) / 255);
}

}  // namespace game
