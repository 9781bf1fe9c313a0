#pragma once
// The tickets numbers statistics: for every run of one, two or three digits, how many tickets
// hold it as consecutive numbers, and the rows of table nsStat.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TADOConnection;

struct TNumberSequenceCounts {
    int Length = 0;               // 1, 2 or 3; 0 for no sequences at all
    std::vector<int64_t> Counts;  // per sequence, 10^Length of them in digit order (0 0 .. 9 9)
    int64_t Sum = 0;              // all counts together
    int64_t Tickets = 0;
};

// One pass over the tickets file: a ticket counts once for every sequence it holds as
// consecutive numbers (bonus numbers included; a number above 9 breaks every run). A missing or
// empty file counts no tickets; an unreadable one throws Exception "File error!". A length
// outside 1..3 gives no sequences.
TNumberSequenceCounts CountNumberSequences(const std::string& ticketsFile, int length);

// The digits of sequence `index` joined by single blanks ("3 0 7").
std::string SequenceText(int index, int length);
// count / sum as a percentage with two decimals and "%"; "0.00%" when sum is 0.
std::string ShareText(int64_t count, int64_t sum);

// Replaces the rows of table nsStat by one row per sequence (ordinal from 1, digits,
// AppearCount, share) in one transaction; `step` runs once per row.
void WriteNumberStatistics(TADOConnection& database, const TNumberSequenceCounts& counts,
                           const std::function<void()>& step = {});
