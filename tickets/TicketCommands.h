#pragma once
// The ticket list's file commands without their window: saving and loading a copy of the
// tickets file (.Tck), the number hits text, and the last drawings as tickets.
#include <string>
#include <vector>

class TDrawingHistory;

// The chosen name with `ending` appended unless its last characters are exactly `ending`.
std::string WithEnding(const std::string& chosen, const std::string& ending);

// Copies the tickets file to `target`, replacing it whole. EFileError when the tickets file
// does not exist or the copy cannot be written.
void SaveTicketsFileAs(const std::string& ticketsFile, const std::string& target);

// Replaces the tickets file by a player's tickets file: a file the readers read as tickets
// (HasTicketsFileForm) is taken, every ticket kept as written but for the bytes every reader
// skips, and the page marks are laid anew, so a row's ID is the ticket's ordinal. A file that
// is not a tickets file, or cannot be read, throws EFileError and the tickets file stays as it
// was.
void LoadTicketsFileChecked(const std::string& source, const std::string& ticketsFile);

// The text of the number hits window: how often every number 0 to 80 stands in the tickets,
// hottest first. A tickets file that cannot be read throws; a missing one counts no tickets.
std::vector<std::string> NumberHitsLines(const std::string& ticketsFile);

// "All Drawings" of the "Load Drawings..." menu.
constexpr int kAllDrawings = 9999;
// The newest `count` drawings (all of them for kAllDrawings or when there are fewer) become the
// tickets, oldest first: every character of a drawing's numbers one number, bonus numbers
// included. The tickets file is replaced whole. Lines that are no drawing are passed over and
// not counted; why each one from the first drawing taken on is none comes back in file order
// (every one when all drawings are taken), for the caller to name.
std::vector<std::string> WriteLastDrawingsAsTickets(const TDrawingHistory& history, int count,
                                                    const std::string& ticketsFile);
