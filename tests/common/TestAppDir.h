#pragma once
// A fresh program folder per test: a unique temporary folder holding copies of the shipped
// databases and files, as the build lays them out; removed with the object.
#include <map>
#include <string>

class TestAppDir {
public:
    TestAppDir();  // copies Data/, Drawings/ and the shipped files
    ~TestAppDir();
    TestAppDir(const TestAppDir&) = delete;
    TestAppDir& operator=(const TestAppDir&) = delete;

    // Ends with "/".
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + relative; }
    // Writes a file under the folder (folders created as needed).
    void WriteFile(const std::string& relative, const std::string& content) const;
    std::string ReadFile(const std::string& relative) const;

private:
    std::string path_;
};

// A unique empty temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return path_; }  // ends with "/"
    std::string operator/(const std::string& relative) const { return path_ + relative; }

private:
    std::string path_;
};

// A file's whole content; "" when it cannot be read.
std::string ReadAll(const std::string& path);

// Paths of fixtures kept under tests/fixtures and of the real histories beside the project.
std::string FixturePath(const std::string& relative);
// "" when the shared histories are absent (tests that need them skip).
std::string SharedDataPath(const std::string& fileName);

// Every regular file under `root`, by its full path, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::string& root);
