/*
 * Counts how many tickets hold each run of one to three consecutive digits, and writes those
 * counts with their shares into table nsStat. CountNumberSequences makes the single pass over the
 * tickets file. WriteNumberStatistics turns its result into rows, using SequenceText and ShareText
 * for the texts. A sequence's index is its digits read as one decimal number, so with length 3,
 * index 307 is "3 0 7".
 */
#include "tickets/NumberSequences.h"

#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "tickets/TicketsFile.h"

#include <cstdio>

TNumberSequenceCounts CountNumberSequences(const std::string& ticketsFile, int length) {
    TNumberSequenceCounts result;
    // Returns Length 0 and empty Counts, so WriteNumberStatistics would write no rows.
    if (length < 1 || length > 3) return result;
    result.Length = length;
    int sequences = 1;
    for (int i = 0; i < length; ++i) sequences *= 10;
    result.Counts.assign(static_cast<size_t>(sequences), 0);

    FileView view(ticketsFile);
    // A missing or empty file leaves every count at 0 and Tickets at 0.
    if (view.GetStatus() == FileView::Status::Missing || view.GetStatus() == FileView::Status::Empty) return result;
    if (!view.Ready()) throw EFileError(UnreadableFileMessage("File error!\n", ticketsFile, view));

    // Which sequences the ticket at hand already counted, by the ticket's ordinal: a run that
    // stands twice in one ticket counts once, and nothing is cleared between tickets.
    std::vector<int64_t> countedBy(static_cast<size_t>(sequences), 0);
    TicketsFileReader in(view.Bytes());
    while (in.Next()) {
        const int64_t ticket = ++result.Tickets;
        const std::vector<int>& numbers = in.Numbers();
        int run = 0;       // digits in a row ending at the current number
        int sequence = 0;  // the last `length` of them as one number
        for (int n : numbers) {
            if (n < 0 || n > 9) {
                run = 0;
                sequence = 0;
                continue;
            }
            // A rolling window in which the modulo drops the oldest digit. With length 2 and
            // numbers 3 0 7, the 3 is skipped (run 1), then 30 is counted, then (300 + 7) % 100 =
            // 7, which is "0 7".
            sequence = (sequence * 10 + n) % sequences;
            if (++run < length) continue;
            int64_t& mark = countedBy[static_cast<size_t>(sequence)];
            // Ticket ordinals start at 1 while countedBy starts at 0, so no mark matches before
            // its sequence is first counted.
            if (mark == ticket) continue;
            mark = ticket;
            ++result.Counts[static_cast<size_t>(sequence)];
            // Sum grows with each counted sequence, so it always equals the total of Counts.
            ++result.Sum;
        }
    }
    return result;
}

std::string SequenceText(int index, int length) {
    std::string digits(static_cast<size_t>(length), '0');
    // Digits are filled from the last one backwards, keeping leading zeros: index 7 with length 3
    // gives "0 0 7".
    for (int i = length - 1; i >= 0; --i, index /= 10) digits[static_cast<size_t>(i)] = static_cast<char>('0' + index % 10);
    std::string text;
    for (char d : digits) {
        if (!text.empty()) text.push_back(' ');
        text.push_back(d);
    }
    return text;
}

std::string ShareText(int64_t count, int64_t sum) {
    // Single precision, as the shares have always been computed.
    const float share = sum > 0 ? static_cast<float>(count) / static_cast<float>(sum) * 100.0f : 0.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(share));
    return text;
}

void WriteNumberStatistics(TADOConnection& database, const TNumberSequenceCounts& counts,
                           const std::function<void()>& step) {
    TTransaction transaction(database);
    database.Execute("delete from nsStat");
    const std::string insert = "insert into nsStat values (?, ?, ?, ?)";
    std::vector<SqlValue> row(4);
    for (size_t i = 0; i < counts.Counts.size(); ++i) {
        // Ordinals start at 1, and the count column is written as an integer.
        row[0] = static_cast<int64_t>(i + 1);
        row[1] = SequenceText(static_cast<int>(i), counts.Length);
        row[2] = counts.Counts[i];
        row[3] = ShareText(counts.Counts[i], counts.Sum);
        database.Execute(insert, row);
        if (step) step();
    }
    transaction.Commit();
}
