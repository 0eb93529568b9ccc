#pragma once

#include <string>
#include <string_view>

/// A new, empty folder that is removed, with all it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The path of `name` in the folder; without a name, the folder's own with a closing '/'.
    [[nodiscard]] std::string path(const std::string& name = "") const { return folder_ + "/" + name; }

    /// Writes a file, making its folders as needed, and returns its path.
    std::string write(const std::string& name, std::string_view content) const;

    [[nodiscard]] std::string read(const std::string& name) const;

private:
    std::string folder_;
};
