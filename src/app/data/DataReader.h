#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Prelude.h"
#include "app/data/NamedEnum.h"
#include "engine/core/Assets.h"

namespace engine {
struct Json;
}

namespace game {

/// Its message names the file and the field.
class DataError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of a data file. Anything missing or of the wrong kind throws a DataError.
class DataReader {
public:
    static DataReader Open(const std::filesystem::path& file);

    bool Has(std::string_view key) const;
    DataReader operator[](std::string_view key) const;
    std::vector<DataReader> Items() const;

    int Int() const;
    float Float() const;
    bool Bool() const;
    const std::string& String() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;

    template <class Enum>
    Enum Member() const {
        const auto member = ParseEnum<Enum>(String());
        if (!member) Fail("unknown name \"" + String() + "\"");
        return *member;
    }
    template <class T>
    const T* Asset() const {
        const T* asset = Assets<T>::Find(String());
        if (!asset) Fail("no such asset \"" + String() + "\"");
        return asset;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataReader(std::shared_ptr<const Json> owner, const Json& json, std::string path);
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::shared_ptr<const Json> document;
    const Json* value;
    std::string place;
};

}  // namespace game
