#pragma once
// The settings store: an INI file read and written key by key, as Windows INI files behave.
// Lookup ignores case; other sections, keys, comments and their order survive a write;
// a missing file or key reads as the default; every write replaces the file atomically.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TRzRegIniFile {
public:
    TRzRegIniFile() = default;
    explicit TRzRegIniFile(std::string path) : path_(std::move(path)) {}

    // Points the store at another file (nothing is read until a value is asked for).
    void SetPath(const std::string& path) { path_ = path; }
    const std::string& Path() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // A value that is not a decimal integer reads as the default.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // Stored as "1"/"0"; any integer other than 0 reads as true.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    std::vector<std::string> ReadSection(const std::string& section) const;  // keys, in file order
    std::vector<std::string> ReadSections() const;
    void DeleteKey(const std::string& section, const std::string& key);
    void EraseSection(const std::string& section);

    // A file that exists but cannot be read whole (a NUL byte, unreadable) is never rewritten
    // with less than it held: the first write renames it to "<file>.unreadable" (a free name)
    // and writes the file anew; `notice` then gets the message for the user. One for the
    // whole program (the windows show it).
    static void SetSetAsideNotice(std::function<void(const std::string& message)> notice);

    // Several writes in one file replacement: BeginUpdate(); Write...; EndUpdate().
    void BeginUpdate();
    void EndUpdate();

private:
    struct Doc;
    std::string path_;
    int updateDepth_ = 0;
    struct DocDeleter { void operator()(Doc*) const; };
    std::unique_ptr<Doc, DocDeleter> pending_;
    Doc& Editable();
    void Flush(Doc& doc);
};
