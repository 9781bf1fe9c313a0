#pragma once
// A record the program keeps while a change of several files is under way (a project load, a save
// of several files), read back by the next start to settle a change cut short. It is written
// whole and sealed: its lines, then "end=" and the CRC-32 of everything before it in eight
// lower-case hex digits, and a line break. A record without its seal, or with one that does not
// match, was cut short or changed after it was written, and is not followed.
#include <string>
#include <string_view>

// The seal's line for `body`.
std::string RecordSeal(std::string_view body);
// The lines of `text` before its seal; false when the seal is missing or does not match.
bool UnsealedRecordBody(const std::string& text, std::string& body);

// A value of a record's "key=value" line: a file name may hold any byte but NUL, so the line
// breaks and backslashes in it are written as \n, \r and \\.
std::string RecordValue(std::string_view value);
// The value as it was; false for an escape the writer never makes.
bool ReadRecordValue(std::string_view written, std::string& value);
