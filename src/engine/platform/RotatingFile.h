#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

/// A buffered file of lines. When it would pass 1 MB it becomes <path>.1 and starts again.
/// One that cannot be written logs one error and drops its lines from then on.
class RotatingFile : public Object {
public:
    static constexpr size_t kLargest = size_t{1} << 20;

    explicit RotatingFile(std::filesystem::path filePath);
    ~RotatingFile() override { Flush(); }

    void AppendLine(std::string_view line);
    void Flush();

private:
    std::filesystem::path path;
    std::string buffer;
    bool broken = false;
};

}  // namespace engine
