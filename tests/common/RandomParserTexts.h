#pragma once
// Random texts for the parsers of outside text, built mostly from pieces the parsers give a
// meaning to, so they reach deep into them. The fuzz test and the parsers' benchmark read the
// same texts.
#include <random>
#include <string>
#include <vector>

inline std::vector<std::string> RandomParserTexts(int count) {
    static const std::vector<std::string> pieces{
        "0",          "1",          "7",           "9",          "80",         "81",     "255",  "256",      "999999",
        "2147483647", "2147483648", "99999999999", " ",          "  ",         "-",      "--",   "+",        "|",
        "$",          "[",          "]",           "1",          "AND",        "OR",     "null", "\t",       "\r",
        "\n",         "\0",         "k",           "t",          "y",          "w",      "p",    "x",        "0-999999",
        "1-3",        "3-1",        "Odd",         "Number Sum", "Successive", "|$1AND", "|$0",  "\xC3\xA9", "\xFF"};
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string& text = texts.emplace_back();
        for (int n = length(rng); n > 0; --n) {
            if (rng() % 8 == 0)
                text += static_cast<char>(byte(rng));
            else
                text += pieces[piece(rng)];
        }
    }
    return texts;
}
