#pragma once
// The filtering run: every ticket of the tickets file tested against the checked filter
// records, marked pass "t" or fail "y", page marks renewed, and the report of how many tickets
// each condition removed. It is the program's only work off the UI thread.
//
// The run reads nothing shared: its inputs are a snapshot taken on the UI thread. The tickets
// file is replaced only when the whole run has finished; a stop or a failure leaves it byte
// for byte as it was and writes no report.
#include "evaluation/FilterRecord.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class TADOConnection;
class TADOQuery;

// What a run reads, copied when it starts.
struct TFilteringSnapshot {
    std::vector<TFilters_Structure> FiltersList;  // the run counts Hits in its own copy
    std::string LogicalCondition;                 // the Logical Condition box's text
    int DigitCount = 4;
    int MaxNumber = 9;
    std::vector<int> LastDrawn;
    std::string TicketsFile;
    // The lottery database whose table FilterReport receives the report, through the run's
    // own connection; empty: the report is only kept in the state.
    std::string ReportDatabase;
};

// One row of table FilterReport (fields 0 to 2); a total row leaves field 0 unset.
struct TFilterReportRow {
    bool HasOrdinal = true;
    std::string Ordinal;
    std::string Name;
    std::string Tickets;
    bool operator==(const TFilterReportRow&) const = default;
};

enum class TFilteringResult { Running, Finished, Stopped, Failed };

// Shared by the run and whoever waits for it; it outlives the thread, so Done can be read
// after the run has ended.
struct TFilteringState {
    std::atomic<bool> Done{false};           // set by the run as its very last write
    std::atomic<bool> StopFiltering{false};  // set by the waiting side, read at every ticket end

    // Read these only once Done is set.
    TFilteringResult Result = TFilteringResult::Running;
    std::string Error;  // the message of a failed run
    int64_t Total = 0;
    int64_t Failed = 0;
    std::vector<TFilterReportRow> Report;  // a finished run's report rows
};

// The report rows of a finished run: one per record (tickets that did not meet it), the
// separator and the four totals.
std::vector<TFilterReportRow> FilterReportRows(const std::vector<TFilters_Structure>& records, int64_t total,
                                               int64_t failed);

// Replaces the rows of table FilterReport in one transaction (the caller may hold an outer
// one). Fields are addressed by position.
void WriteFilterReport(TADOConnection& connection, const std::vector<TFilterReportRow>& rows);
// Opens `query` on the rows of table FilterReport, on the first of them.
void OpenFilterReport(TADOQuery& query);

// The whole run on the calling thread. Never throws: a failure sets Result Failed and Error.
// Sets Done last, in every way the run ends.
void RunFiltering(const TFilteringSnapshot& snapshot, TFilteringState& state);

// The run on its own thread, started by the constructor. Stopping is cooperative: the run
// checks StopFiltering at every ticket end, so WaitFor after Stop returns at once.
class TBeginFiltering {
public:
    explicit TBeginFiltering(TFilteringSnapshot snapshot);
    // Asks a run that is still going to stop, and waits for it.
    ~TBeginFiltering();
    TBeginFiltering(const TBeginFiltering&) = delete;
    TBeginFiltering& operator=(const TBeginFiltering&) = delete;

    bool Done() const { return state_->Done.load(); }
    void Stop() { state_->StopFiltering.store(true); }
    // Joins the thread (once); the state is complete afterwards.
    void WaitFor();
    const std::shared_ptr<TFilteringState>& State() const { return state_; }

private:
    std::shared_ptr<TFilteringState> state_;
    std::thread thread_;
};
