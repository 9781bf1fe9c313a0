/*
 * Creates unique temporary folders with mkdtemp, fills a program folder from the pristine copy the
 * build lays out, and removes both recursively on destruction. Helpers read whole files and locate
 * fixtures and shared histories under paths fixed at build time.
 */
#include "common/TestAppDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string MakeTemp() {
    std::string pattern = (fs::temp_directory_path() / "corvane-test-XXXXXX").string();
    // mkdtemp replaces the Xs in place, so the pattern becomes the folder's name; the trailing
    // slash lets callers append a relative name directly.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern + "/";
}

}  // namespace

TempDir::TempDir() : path_(MakeTemp()) {}

TempDir::~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

TestAppDir::TestAppDir() : path_(MakeTemp()) {
    // The pristine folder the build lays out, not the one `make run` runs in: what the program
    // left there would change what a test starts from.
    fs::copy(CORVANE_PRISTINE_APPDIR, path_, fs::copy_options::recursive);
    // Created in case the pristine copy lacks them; create_directories does nothing when they
    // exist.
    fs::create_directories(fs::path(path_) / "Data");
    fs::create_directories(fs::path(path_) / "Drawings");
}

TestAppDir::~TestAppDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TestAppDir::WriteFile(const std::string& relative, const std::string& content) const {
    fs::path p = fs::path(path_) / relative;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << content;
}

std::string TestAppDir::ReadFile(const std::string& relative) const { return ReadAll(path_ + relative); }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string FixturePath(const std::string& relative) { return std::string(CORVANE_FIXTURES) + "/" + relative; }

std::string SharedDataPath(const std::string& fileName) {
    fs::path p = fs::path(CORVANE_SHARED_DATA) / fileName;
    std::error_code ec;
    // A missing or non-regular file gives an empty string, which tests read as absent data.
    return fs::is_regular_file(p, ec) ? p.string() : std::string();
}

std::map<std::string, std::string> FilesUnder(const std::string& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders and other non-regular entries are skipped; keys are full paths, so two roots
        // never share keys.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().string()] = bytes.str();
    }
    return files;
}
