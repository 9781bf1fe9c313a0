#pragma once
// Names of parameterised cases: the same on every run, short enough for `ctest -R`.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

// Names a case by its `name` member.
struct CaseName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// Names a case by a text it reads, spelled in the characters a test name may hold: letters and
// digits stay, a blank is "_", "-" is "to", a tab "Tab", anything else its hex code; "" is "Empty".
inline std::string TextCaseName(const std::string& text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
        } else if (c == ' ') {
            name += '_';
        } else if (c == '-') {
            name += "to";
        } else if (c == '\t') {
            name += "Tab";
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            name += hex;
        }
    }
    return name;
}

// Names a case by its `text` member.
struct TextCaseNameOf {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return TextCaseName(info.param.text);
    }
};
