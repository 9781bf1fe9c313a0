#pragma once
// Cutting a text or a name short without ending inside a UTF-8 character.
#include <cstddef>
#include <string_view>

enum class TUtf8Cut {
    // Never more than the room: the cut goes back to the start of the character it falls in,
    // however far, so a first character longer than the room leaves nothing.
    WithinRoom,
    // A name keeps at least its first character, whole even when it is longer than the room. The
    // cut goes back at most three bytes, the most a character has after its first; in a run of
    // stray continuation bytes it stays where that leaves it.
    KeepFirstCharacter,
};

// The start of `text` in at most `room` bytes (all of it when it fits), as `how` says.
inline std::string_view Utf8Cut(std::string_view text, std::size_t room, TUtf8Cut how) {
    if (text.size() <= room) return text;
    const auto inside = [text](std::size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    const bool name = how == TUtf8Cut::KeepFirstCharacter;
    std::size_t cut = room;
    for (std::size_t back = 0; (!name || back < 3) && cut > 0 && inside(cut); ++back) --cut;
    if (cut == 0 && name) {
        cut = 1;
        while (cut < text.size() && cut < 4 && inside(cut)) ++cut;
    }
    return text.substr(0, cut);
}
