/*
 * Gives a benchmark an open connection to its own copy of the shipped database. The constructor
 * creates a unique temporary folder, copies the database file into it and opens it. The destructor
 * closes the connection before deleting the folder. Copying is disabled so that two objects never
 * remove the same folder.
 */
#pragma once
// A copy of the shipped lottery database in a folder of its own, removed afterwards.
#include "platform/Dataset.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class DatabaseCopy {
public:
    DatabaseCopy() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern then names the created folder; if it
        // fails, dir_ stays empty and db is never opened.
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        fs::copy_file(fs::path(CORVANE_PRISTINE_APPDIR) / "Data/Quintara_data.mdb", dir_ / "Quintara_data.mdb");
        db.Open((dir_ / "Quintara_data.mdb").string());
    }
    ~DatabaseCopy() {
        db.Close();
        std::error_code ec;
        // The error-code overload keeps a failed removal from throwing out of the destructor.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    DatabaseCopy(const DatabaseCopy&) = delete;
    DatabaseCopy& operator=(const DatabaseCopy&) = delete;
    TADOConnection db;

private:
    std::filesystem::path dir_;
};
