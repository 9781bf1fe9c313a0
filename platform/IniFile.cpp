/*
 * Reads and writes INI settings through SimpleIni. Outside an update, each read parses the file
 * anew and each write loads it, changes one value and writes it whole at once. Between BeginUpdate
 * and the matching EndUpdate, one parsed Doc in pending_ answers reads and gathers writes, which
 * are flushed once when the depth falls back to zero. Flush writes the file atomically, with CR LF
 * line ends again if it had them. A file that existed but was not read whole is first kept under a
 * free ".unreadable" name beside it, and the notice callback, when set, is told.
 */
#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

// Bytes pass through unchanged: INI texts are UTF-8 and need no conversion.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // the packaged header keeps its template bodies behind this
#include <SimpleIni.h>

#include <charconv>
#include <cstdio>
#include <functional>

struct TRzRegIniFile::Doc {
    CSimpleIniA ini{true, false, false};  // case-insensitive, UTF-8, single keys, one-line values
    bool partial = false;                 // the file exists but was not read whole
    bool crlf = false;                    // the file had CR LF line ends: a rewrite keeps them
    Doc() { ini.SetSpaces(false); }
};

namespace {

// One callback serves every instance, kept in a function-local static; it stays empty until
// SetSetAsideNotice is called, and until then Flush tells nobody.
std::function<void(const std::string&)>& SetAsideNotice() {
    static std::function<void(const std::string&)> notice;
    return notice;
}

// A free name beside `path` for the file that could not be read whole.
std::string AsideName(const std::string& path) { return FreeNameBeside(path, ".unreadable"); }

}  // namespace

void TRzRegIniFile::SetSetAsideNotice(std::function<void(const std::string& message)> notice) {
    SetAsideNotice() = std::move(notice);
}

void TRzRegIniFile::DocDeleter::operator()(Doc* d) const { delete d; }

// A file that cannot be read counts as partial only when it exists, so a missing file is later
// written new without being set aside.
static bool LoadInto(CSimpleIniA& ini, const std::string& path, bool* partial = nullptr, bool* crlf = nullptr) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        if (partial) *partial = FileExists(path);
        return false;
    }
    if (crlf) *crlf = bytes.find("\r\n") != std::string::npos;
    // The reader ends at a NUL byte: what follows it would be lost by a rewrite.
    const bool ok = ini.LoadData(bytes.data(), bytes.size()) >= 0;
    // For "a=1\0b=2" only a is loaded and partial becomes true.
    if (partial) *partial = !ok || bytes.find('\0') != std::string::npos;
    return ok;
}

std::string TRzRegIniFile::ReadString(const std::string& section, const std::string& key,
                                      const std::string& def) const {
    if (pending_) {
        const char* v = pending_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
        return v ? std::string(v) : def;
    }
    Doc doc;
    if (!LoadInto(doc.ini, path_)) return def;
    const char* v = doc.ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? std::string(v) : def;
}

int TRzRegIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
    std::string s = ReadString(section, key, "");
    if (s.empty()) return def;
    int value = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars takes no leading '+': "+5" gives 5, while "+", "5x", " 5" or a value beyond int
    // give def.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return def;
    return value;
}

bool TRzRegIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    // Any integer but 0 is true: "2" gives true, and "yes" gives def.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

TRzRegIniFile::Doc& TRzRegIniFile::Editable() {
    if (!pending_) {
        // Loaded once per edit; when the read fails the Doc starts empty and the write builds the
        // file from it.
        pending_.reset(new Doc);
        LoadInto(pending_->ini, path_, &pending_->partial, &pending_->crlf);
    }
    return *pending_;
}

void TRzRegIniFile::Flush(Doc& doc) {
    std::string out;
    if (doc.ini.Save(out) < 0) throw EFileError("Cannot write file:  " + path_);
    // Save writes LF only; each LF gets its CR back, so "a=1\n" becomes "a=1\r\n".
    if (doc.crlf) {
        std::string lines;
        lines.reserve(out.size() + out.size() / 16);
        for (char c : out) {
            if (c == '\n') lines += '\r';
            lines += c;
        }
        out.swap(lines);
    }
    if (doc.partial) {
        // Never rewrite a file with less than it held: it is kept whole under another name first;
        // beside the file a link leads to, which is the one rewritten, and never when the save
        // would be refused. Kept by a second name, not moved: the settings' name never holds nothing.
        const std::string file = SaveDestination(path_);
        const std::string aside = AsideName(file);
        try {
            // If KeepUnderSecondName fails, the old contents cannot be kept, so nothing is
            // written.
            KeepUnderSecondName(file, aside, path_);
        } catch (const EFileError&) {
            throw EFileError("Cannot write file:  " + path_ + " (it could not be read whole, nor be kept aside)");
        }
        doc.partial = false;
        WriteFileAtomically(file, out);
        if (SetAsideNotice())
            SetAsideNotice()(path_ + " could not be read whole. It was kept as " + aside +
                             " and written anew with the settings that could be read.");
        return;
    }
    WriteFileAtomically(path_, out);
}

void TRzRegIniFile::BeginUpdate() {
    // Only the outermost BeginUpdate loads the Doc; nested calls only count.
    if (updateDepth_++ == 0) Editable();
}

void TRzRegIniFile::EndUpdate() {
    // An EndUpdate without a BeginUpdate does nothing.
    if (updateDepth_ == 0) return;
    if (--updateDepth_ == 0 && pending_) {
        // pending_ is emptied before Flush, so even when Flush throws, later reads go to the file
        // again.
        auto doc = std::move(pending_);
        Flush(*doc);
    }
}

void TRzRegIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    Doc& doc = Editable();
    doc.ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    // Outside an update the change is written at once.
    if (updateDepth_ == 0) {
        auto d = std::move(pending_);
        Flush(*d);
    }
}

void TRzRegIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

void TRzRegIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool TRzRegIniFile::SectionExists(const std::string& section) const {
    // GetSectionSize gives -1 for a section that is not there.
    if (pending_) return pending_->ini.GetSectionSize(section.c_str()) >= 0;
    Doc doc;
    if (!LoadInto(doc.ini, path_)) return false;
    return doc.ini.GetSectionSize(section.c_str()) >= 0;
}

bool TRzRegIniFile::ValueExists(const std::string& section, const std::string& key) const {
    if (pending_) return pending_->ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
    Doc doc;
    if (!LoadInto(doc.ini, path_)) return false;
    return doc.ini.GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

std::vector<std::string> TRzRegIniFile::ReadSection(const std::string& section) const {
    Doc local;
    const CSimpleIniA* ini = &local.ini;
    // Inside an update the pending Doc answers, including changes not yet written.
    if (pending_) ini = &pending_->ini;
    else if (!LoadInto(local.ini, path_)) return {};
    CSimpleIniA::TNamesDepend keys;
    ini->GetAllKeys(section.c_str(), keys);
    // Sorted by load order, so keys come back in file order.
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& k : keys) out.emplace_back(k.pItem);
    return out;
}

std::vector<std::string> TRzRegIniFile::ReadSections() const {
    Doc local;
    const CSimpleIniA* ini = &local.ini;
    if (pending_) ini = &pending_->ini;
    else if (!LoadInto(local.ini, path_)) return {};
    CSimpleIniA::TNamesDepend sections;
    ini->GetAllSections(sections);
    // Sections also come back in file order.
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> out;
    for (const auto& s : sections) out.emplace_back(s.pItem);
    return out;
}

void TRzRegIniFile::DeleteKey(const std::string& section, const std::string& key) {
    Doc& doc = Editable();
    // true also removes the section once its last key is gone.
    doc.ini.Delete(section.c_str(), key.c_str(), true);
    if (updateDepth_ == 0) {
        auto d = std::move(pending_);
        Flush(*d);
    }
}

void TRzRegIniFile::EraseSection(const std::string& section) {
    Doc& doc = Editable();
    // A null key deletes the whole section with its keys.
    doc.ini.Delete(section.c_str(), nullptr);
    if (updateDepth_ == 0) {
        auto d = std::move(pending_);
        Flush(*d);
    }
}
