// Every character of the program's own texts has a glyph in a font the machine offers, found as a
// window finds it: through Qt's font fallback. The characters are read from the sources, so a new
// text is covered without a list to keep. The printed tickets keep the full-width colon.
#include "app/U_Main.h"
#include "common/UiTestSupport.h"
#include "lottery/LotterySettings.h"
#include "platform/SafeFile.h"
#include "tickets/ui/U_PrintForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each non-ASCII character and the first place it stands ("app/U_Main.cpp:12").
using TCharacters = std::map<char32_t, std::string>;

void AddUtf8(const std::string& bytes, const std::string& where, TCharacters& found) {
    for (const char32_t c : QString::fromUtf8(bytes).toUcs4())
        if (c > 0x7F) found.emplace(c, where);
}

void AppendUtf8(std::string& bytes, char32_t c) { bytes += QString::fromUcs4(&c, 1).toStdString(); }

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Reads a literal's escape at `i` (just past the backslash) into `bytes`; returns the index past it.
size_t ReadEscape(const std::string& src, size_t i, std::string& bytes) {
    const auto hexDigits = [&](size_t from, size_t most) {
        size_t end = from;
        while (end < src.size() && end - from < most && std::isxdigit(static_cast<unsigned char>(src[end]))) ++end;
        return end;
    };
    const char kind = src[i];
    if (kind == 'x') {
        const size_t end = hexDigits(i + 1, std::string::npos);
        bytes += static_cast<char>(std::stoul(src.substr(i + 1, end - i - 1), nullptr, 16));
        return end;
    }
    if (kind == 'u' || kind == 'U') {
        const size_t end = hexDigits(i + 1, kind == 'u' ? 4 : 8);
        AppendUtf8(bytes, static_cast<char32_t>(std::stoul(src.substr(i + 1, end - i - 1), nullptr, 16)));
        return end;
    }
    if (kind >= '0' && kind <= '7') {
        size_t end = i;
        while (end < src.size() && end - i < 3 && src[end] >= '0' && src[end] <= '7') ++end;
        bytes += static_cast<char>(std::stoul(src.substr(i, end - i), nullptr, 8));
        return end;
    }
    bytes += kind;  // \n, \", \\ and the like: ASCII
    return i + 1;
}

// The characters of a C++ source's string and character literals (as written, as UTF-8 byte
// escapes, as \u and \U escapes) and the code points its code names with QChar(0x...).
// Comments are no texts.
void ScanCpp(const std::string& src, const std::string& name, TCharacters& found) {
    std::string code;  // the source without comments and literals
    int line = 1;
    const auto where = [&] { return name + ":" + std::to_string(line); };
    size_t i = 0;
    while (i < src.size()) {
        const char c = src[i];
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (src.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(src.find("*/", i + 2), src.size());
            line += static_cast<int>(std::count(src.begin() + static_cast<std::ptrdiff_t>(i),
                                                src.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
            i = end + 2;
            continue;
        }
        if (c != '"' && c != '\'') {
            line += c == '\n';
            code += c;
            ++i;
            continue;
        }
        size_t start = i;
        while (start > 0 && IsIdentifierChar(src[start - 1])) --start;
        const std::string prefix = src.substr(start, i - start);
        if (c == '\'' && !prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix[0]))) {
            ++i;  // a digit separator: 10'000
            continue;
        }
        std::string bytes;
        const std::string at = where();
        if (c == '"' && !prefix.empty() && prefix.back() == 'R') {
            // A raw string: R"tag( ... )tag", escapes and all as written.
            const size_t open = src.find('(', i);
            const std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
            const size_t end = std::min(src.find(close, open), src.size());
            bytes = src.substr(open + 1, end - open - 1);
            line += static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
            i = end + close.size();
        } else {
            for (++i; i < src.size() && src[i] != c && src[i] != '\n';) {
                if (src[i] == '\\') {
                    i = ReadEscape(src, i + 1, bytes);
                } else {
                    bytes += src[i];
                    ++i;
                }
            }
            ++i;
        }
        AddUtf8(bytes, at, found);
    }
    static const QRegularExpression qchar(R"(QChar\s*\(\s*0[xX]([0-9A-Fa-f]+)\s*\))");
    for (auto m = qchar.globalMatch(QString::fromStdString(code)); m.hasNext();) {
        const char32_t c = m.next().captured(1).toUInt(nullptr, 16);
        if (c > 0x7F) found.emplace(c, name);
    }
}

// The characters of any other text file the program ships or reads (window layouts, SQL,
// settings, lists); in a window layout also those written as XML character references.
void ScanText(const std::string& src, const std::string& name, bool xml, TCharacters& found) {
    AddUtf8(src, name, found);
    if (!xml) return;
    static const QRegularExpression reference(R"(&#(x[0-9A-Fa-f]+|[0-9]+);)");
    for (auto m = reference.globalMatch(QString::fromStdString(src)); m.hasNext();) {
        const QString number = m.next().captured(1);
        const char32_t c = number.startsWith('x') ? number.mid(1).toUInt(nullptr, 16) : number.toUInt();
        if (c > 0x7F) found.emplace(c, name);
    }
}

// Every non-ASCII character of the program's texts under the source root: tests, benchmarks,
// build folders and hidden folders are not the program.
TCharacters ProgramCharacters(const fs::path& root) {
    TCharacters found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        const std::string name = it->path().filename().string();
        if (it->is_directory()) {
            const bool outside = name.starts_with('.') || fs::exists(it->path() / "CMakeCache.txt") ||
                                 (it.depth() == 0 && (name == "tests" || name == "bench"));
            if (outside) it.disable_recursion_pending();
            continue;
        }
        const std::string ending = QString::fromStdString(it->path().extension().string()).toLower().toStdString();
        std::string bytes;
        if (ending == ".cpp" || ending == ".h") {
            ReadFileBytes(it->path().string(), bytes);
            ScanCpp(bytes, relative.string(), found);
        } else if (ending == ".ui" || ending == ".sql" || ending == ".ini" || ending == ".txt") {
            ReadFileBytes(it->path().string(), bytes);
            ScanText(bytes, relative.string(), ending == ".ui", found);
        }
    }
    return found;
}

// True when a window draws `c` in `font` with a real glyph: laid out as a label lays out its text,
// in `font` or the font Qt falls back to. A missing glyph is glyph 0, the empty box.
bool HasGlyph(char32_t c, const QFont& font) {
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs)
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0 || !run.rawFont().supportsCharacter(c)) return false;
    return !runs.isEmpty();
}

QString Hex(char32_t c) { return QString("U+%1").arg(static_cast<uint>(c), 4, 16, QChar('0')).toUpper(); }

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    // The reading of the sources, on sources made for it.
    void charactersAreReadFromLiteralsEscapesAndQChar() {
        TCharacters found;
        ScanCpp(
            "// \xC3\xA0 a comment\n"
            "/* \xC3\xA1\n */ auto a = \"\xC3\xA2\", b = \"\\u00E3\\U000000E4\", c = \"\\xC3\\xA5\";\n"
            "int n = 10'000; auto d = u8'\xC3\xA6'; QChar e = QChar(0x00E7); auto f = \"\\\\u00E8\";\n"
            "auto g = R\"x(\xC3\xA9 \\xC3\\xAA)x\"; auto h = \"\\101\\303\\253\";\n",
            "s.cpp", found);
        TCharacters expected{{0xE2, "s.cpp:3"}, {0xE3, "s.cpp:3"}, {0xE4, "s.cpp:3"}, {0xE5, "s.cpp:3"},
                             {0xE6, "s.cpp:4"}, {0xE7, "s.cpp"},   {0xE9, "s.cpp:5"}, {0xEB, "s.cpp:5"}};
        QCOMPARE(found, expected);
        found.clear();
        ScanText("<string>T\xC3\xAC&#xED;&#238;&#65;</string>", "w.ui", true, found);
        QCOMPARE(found, (TCharacters{{0xEC, "w.ui"}, {0xED, "w.ui"}, {0xEE, "w.ui"}}));
    }

    // A character no font has is found missing: the check can fail.
    void aCharacterNoFontHasIsMissing() { QVERIFY(!HasGlyph(0x10FFFD, QApplication::font())); }

    // In the windows' font and in the fixed font of the printed tickets.
    void everyCharacterOfTheProgramHasAGlyph() {
        const TCharacters found = ProgramCharacters(CORVANE_SOURCE_ROOT);
        QVERIFY2(!found.empty(), "no non-ASCII character found in the program's sources");
        QStringList missing;
        for (const QFont& font : {QApplication::font(), QFontDatabase::systemFont(QFontDatabase::FixedFont)})
            for (const auto& [c, where] : found)
                if (QChar::isPrint(c) && !HasGlyph(c, font))
                    missing << Hex(c) + " (" + QString::fromStdString(where) + ") in " + font.family();
        QVERIFY2(missing.isEmpty(), qPrintable("no font has: " + missing.join(", ")));
    }

    // Printed to PDF through "Print to Paper", the date line keeps its full-width colon.
    void printedTicketsKeepTheFullWidthColon() {
        ProgramFixture app;
        WriteDrawings(app, "Test.dat", "1/1/2000 1 2 3\n");
        WritePlayLottery(app, "Test Pick-3", 3, "Test.dat");
        TfrmMaim& w = app.Start();
        WriteFileAtomically(Lottery().TicketsFile, "1k2k3ktwp");
        w.FullReload();
        MessageBoxAnswerer boxes;
        TprintForm form;
        form.show();
        QVERIFY(form.CheckBox3->isChecked());
        const std::string pdf = app / "tickets.pdf";
        form.Printer()->setOutputFileName(QString::fromStdString(pdf));
        form.RzBitBtn2->click();
        QCOMPARE(boxes.Shown(), QStringList());
        QProcess text;
        text.start("pdftotext", {QString::fromStdString(pdf), "-"});
        QVERIFY(text.waitForFinished(60000) && text.exitCode() == 0);
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QString::fromUtf8("Print datetime\uFF1A")), qPrintable(printed));
    }
};

QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
