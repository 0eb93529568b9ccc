/*
 * Gives a test its own scratch folder and moves whole files in and out as raw bytes.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() : folder_(fs::temp_directory_path() / "qjkernel-XXXXXX") {
    // mkdtemp replaces the X's within folder_ itself, which then holds the real path.
    if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot create " + folder_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const {
    fs::create_directories(fs::path(path(name)).parent_path());
    // The temporary stream closes with this statement, so the file is complete before its path is
    // returned.
    std::ofstream(path(name), std::ios::binary) << content;
    return path(name);
}

std::string TempFolder::read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path(name), std::ios::binary).rdbuf();
    return content.str();
}
