#include "evaluation/U_ThreadFiltering.h"

#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "tickets/TicketsFile.h"

#include <optional>
#include <span>

std::vector<TFilterReportRow> FilterReportRows(const std::vector<TFilters_Structure>& records, int64_t total,
                                               int64_t failed) {
    std::vector<TFilterReportRow> rows;
    rows.reserve(records.size() + 5);
    int ordinal = 0;
    for (const TFilters_Structure& r : records)
        rows.push_back({true, std::to_string(++ordinal), r.Caption, std::to_string(total - r.Hits)});
    rows.push_back({true, std::string(6, '='), std::string(42, '='), std::string(18, '=')});
    rows.push_back({false, "", "Total Selected", std::to_string(records.size())});
    rows.push_back({false, "", "Total Tickets", std::to_string(total)});
    rows.push_back({false, "", "Total Passed", std::to_string(total - failed)});
    rows.push_back({false, "", "Total Faild", std::to_string(failed)});
    return rows;
}

void WriteFilterReport(TADOConnection& connection, const std::vector<TFilterReportRow>& rows) {
    TTransaction transaction(connection);
    TADOQuery query(&connection, "filterrepQuery");
    query.SetSQL("delete from FilterReport");
    query.ExecSQL();
    OpenFilterReport(query);
    for (const TFilterReportRow& row : rows) {
        query.Append();
        if (row.HasOrdinal) query.Fields(0).SetAsString(row.Ordinal);
        query.Fields(1).SetAsString(row.Name);
        query.Fields(2).SetAsString(row.Tickets);
        query.Post();
    }
    query.Close();
    transaction.Commit();
}

namespace {

// The run itself; throws on failure. Returns false when it was asked to stop.
bool Run(const TFilteringSnapshot& snapshot, TFilteringState& state) {
    const LogicList logic = LogicalConditionFromText(snapshot.LogicalCondition);
    std::vector<TPreparedFilter> filters = PrepareFilters(snapshot.FiltersList, &state.StopFiltering);
    if (state.StopFiltering.load()) return false;
    const TFilterSnapshot tests{snapshot.MaxNumber, snapshot.DigitCount, snapshot.LastDrawn};

    // Opened before the pass, so a database that cannot take the report fails the run before
    // any work is done.
    std::optional<TADOConnection> report;
    if (!snapshot.ReportDatabase.empty()) report.emplace().Open(snapshot.ReportDatabase);

    // Read in blocks from the open file, which stays readable while the new file replaces it.
    FileBlockReader in(snapshot.TicketsFile);
    if (in.GetStatus() == FileBlockReader::Status::Unreadable)
        throw EFileError(UnreadableFileMessage("Cannot read file:  ", snapshot.TicketsFile, in));

    int64_t total = 0;
    int64_t failed = 0;
    std::optional<TicketsFileWriter> out;
    if (in.Ready()) {
        // An output that cannot be created fails here, before a single ticket is read.
        out.emplace(snapshot.TicketsFile);
        TConditionEvaluator evaluator(filters, tests, logic);
        TicketsRemarker remarker(*out);
        const bool finished =
            remarker.Remark(in, [&](std::span<const int> numbers, std::size_t digitList) -> std::optional<TicketMark> {
                if (state.StopFiltering.load(std::memory_order_relaxed)) return std::nullopt;
                const bool passes = evaluator.Passes(numbers, digitList);
                ++total;
                if (!passes) ++failed;
                return passes ? TicketMark::Pass : TicketMark::Fail;
            });
        if (!finished) return false;
        evaluator.CountHits();
    }
    // A missing or empty tickets file has no ticket: it stays as it is and the report counts 0.

    std::vector<TFilters_Structure> counted;
    counted.reserve(filters.size());
    for (TPreparedFilter& f : filters) counted.push_back(std::move(f.Record));
    std::vector<TFilterReportRow> rows = FilterReportRows(counted, total, failed);

    // The report and the new tickets file go in together: the transaction commits only after
    // the file was replaced, so a file that cannot be replaced leaves the old report.
    std::optional<TTransaction> transaction;
    if (report) {
        transaction.emplace(*report);
        WriteFilterReport(*report, rows);
    }
    if (out) out->Commit();
    if (transaction) transaction->Commit();

    state.Total = total;
    state.Failed = failed;
    state.Report = std::move(rows);
    return true;
}

}  // namespace

void OpenFilterReport(TADOQuery& query) {
    query.Close();
    query.SetSQL("select * from FilterReport");
    query.Open();
    query.First();
}

void RunFiltering(const TFilteringSnapshot& snapshot, TFilteringState& state) {
    try {
        state.Result = Run(snapshot, state) ? TFilteringResult::Finished : TFilteringResult::Stopped;
    } catch (const std::exception& e) {
        state.Result = TFilteringResult::Failed;
        state.Error = e.what();
    } catch (...) {
        state.Result = TFilteringResult::Failed;
        state.Error = "Filtering failed.";
    }
    state.Done.store(true);
}

TBeginFiltering::TBeginFiltering(TFilteringSnapshot snapshot) : state_(std::make_shared<TFilteringState>()) {
    // The thread keeps its own reference to the state and owns the snapshot.
    thread_ = std::thread([state = state_, snapshot = std::move(snapshot)] { RunFiltering(snapshot, *state); });
}

TBeginFiltering::~TBeginFiltering() {
    if (thread_.joinable()) {
        Stop();
        thread_.join();
    }
}

void TBeginFiltering::WaitFor() {
    if (thread_.joinable()) thread_.join();
}
