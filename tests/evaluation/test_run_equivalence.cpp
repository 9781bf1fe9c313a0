// The filtering run decides with remembered answers and rewrites the file in one pass over
// blocks. Both must give what the per-record test and the per-ticket reader and writer give:
// random conditions of every kind over random tickets, and random files with every odd byte
// the reader knows, compared mark by mark, hit by hit and byte by byte.
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/U_ThreadFiltering.h"
#include "platform/FileView.h"
#include "platform/SafeFile.h"
#include "tickets/TicketsFile.h"
#include "tickets/TicketsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Ints = std::vector<int>;

class RandomConditions {
public:
    explicit RandomConditions(unsigned seed) : rng_(seed) {}

    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    // Mostly digits, now and then a number no cache key holds.
    int Number() {
        if (Chance(3)) return Between(-5, 2000000000);
        return Chance(10) ? Between(0, 40) : Between(0, 9);
    }
    Ints Numbers(int lo, int hi) {
        Ints v(static_cast<std::size_t>(Between(lo, hi)));
        for (int& x : v) x = Number();
        return v;
    }
    Ints Values() {
        Ints v(static_cast<std::size_t>(Between(0, 12)));
        for (int& x : v) x = Chance(5) ? Between(-3, 300) : Between(0, 30);
        if (Chance(3)) v = {0, 1000000};  // a value beyond the small ones
        return v;
    }
    // Positions inside a ticket mostly, some outside, some repeated.
    Ints Positions() {
        if (Chance(40)) return {1, 2, 3, 4};
        Ints v(static_cast<std::size_t>(Between(0, 6)));
        for (int& x : v) x = Between(-1, 7);
        return v;
    }
    Ints Ticket() {
        if (Chance(5)) return Numbers(0, 14);
        // Few digits half the time, so that tickets repeat and are answered from memory.
        const int top = Chance(50) ? 3 : 9;
        Ints t = Numbers(4, 4);
        for (int& x : t) x = Between(0, top);
        if (Chance(30)) t.push_back(Between(0, top));  // a bonus number
        return t;
    }
    LogicList Logic(int lines) {
        switch (Between(0, 3)) {
        case 0: return {LogicAnd};
        case 1: return {LogicOr};
        case 2: return {};
        default: {
            LogicList l;
            for (int i = 0; i <= lines; ++i)
                if (Chance(50)) l.push_back(i);
            return l;
        }
        }
    }

    TFilters_Structure Record(int kind) {
        TFilters_Structure r;
        r.Kind = kind;
        r.Hold = Chance(70);
        r.Values = Values();
        r.Positions = Positions();
        const int lines = Between(0, 4);
        for (int i = 0; i < lines; ++i) {
            r.SubCodes.push_back(Chance(10) ? Between(0, 12) : Between(1, 8));
            r.ItemNumbers.push_back(Numbers(0, 4));
            r.ItemPositions.push_back(Positions());
            r.ItemValues.push_back(Values());
        }
        if (kind == TagNumber(TConditionTag::DeleteHistoryDrawings))
            for (int i = 0; i < 40; ++i) r.ItemNumbers.push_back(Ticket());
        r.Logic = Logic(lines);
        return r;
    }

private:
    std::mt19937 rng_;
};

// Every kind with a test, and tags that are no kind.
Ints EveryKind() {
    Ints kinds{0, 40, 57};
    for (const TFilterKind& k : FilterKinds()) kinds.push_back(k.TagNumber());
    return kinds;
}

TEST(RunEquivalence, RememberedAnswersAgreeWithTheTestOfEveryRecord) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomConditions random(seed);
        const TFilterSnapshot snapshot{random.Between(1, 40), random.Between(2, 5), random.Numbers(0, 6)};
        std::vector<TFilters_Structure> records;
        for (int kind : EveryKind())
            if (random.Chance(40)) records.push_back(random.Record(kind));
        const LogicList logic = random.Logic(static_cast<int>(records.size()));

        std::vector<TPreparedFilter> reference = PrepareFilters(records);
        std::vector<TPreparedFilter> remembered = PrepareFilters(records);
        TConditionEvaluator evaluator(remembered, snapshot, logic);
        for (int t = 0; t < 3000; ++t) {
            const Ints ticket = random.Ticket();
            int met = 0;
            for (TPreparedFilter& f : reference)
                if (ConditionMet(f, ticket, snapshot)) {
                    ++f.Record.Hits;
                    ++met;
                }
            const bool passes = LogicAccepts(logic, met, static_cast<int>(reference.size()));
            ASSERT_EQ(evaluator.Passes(ticket), passes) << "seed " << seed << " ticket " << t;
        }
        evaluator.CountHits();
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(remembered[i].Record.Hits, reference[i].Record.Hits)
                << "seed " << seed << " kind " << records[i].Kind;
    }
}

TEST(RunEquivalence, EvaluatorWithMoreThan64ConditionsCountsEveryOne) {
    RandomConditions random(99);
    std::vector<TFilters_Structure> records;
    for (int i = 0; i < 150; ++i) {
        TFilters_Structure r;
        r.Kind = TagNumber(TConditionTag::Position1Number) + i % 4;
        r.Values = {i % 10};
        r.Hold = true;
        records.push_back(r);
    }
    const TFilterSnapshot snapshot{9, 4, {}};
    std::vector<TPreparedFilter> filters = PrepareFilters(records);
    TConditionEvaluator evaluator(filters, snapshot, {LogicOr});
    std::vector<int> expected(records.size(), 0);
    for (int t = 0; t < 5000; ++t) {
        const Ints ticket = random.Ticket();
        evaluator.Passes(ticket);
        for (std::size_t i = 0; i < records.size(); ++i) expected[i] += ConditionMet(filters[i], ticket, snapshot);
    }
    evaluator.CountHits();
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(filters[i].Record.Hits, expected[i]) << i;
}

// More distinct tickets than answers are held, then tickets seen before and new ones by turns:
// whether answered from memory, looked up in vain or decided, every answer and hit is that of
// the test of every record.
TEST(RunEquivalence, EvaluatorPastItsRememberedAnswersAgrees) {
    std::vector<TFilters_Structure> records;
    for (int kind : {1, 6, 20, 45, 43}) {
        TFilters_Structure r;
        r.Kind = kind;
        r.Values = {1, 2, 5, 14, 15, 16};
        r.Positions = {1, 2, 3, 4, 5, 6};
        r.Hold = kind != 20;
        records.push_back(r);
    }
    const TFilterSnapshot snapshot{9, 4, {}};
    const LogicList logic{2, 3};
    std::vector<TPreparedFilter> reference = PrepareFilters(records);
    std::vector<TPreparedFilter> remembered = PrepareFilters(records);
    TConditionEvaluator evaluator(remembered, snapshot, logic);
    // Ticket n: four digits and two bonus numbers up to 31, no two alike below 1,024,000.
    auto ticket = [](int n) {
        return Ints{n % 10, n / 10 % 10, n / 100 % 10, n / 1000 % 10, n / 10000 % 32, n / 320000};
    };
    std::vector<int> order;
    const int held = static_cast<int>(TConditionEvaluator::kCachedTickets);
    for (int n = 0; n < held + 10000; ++n) order.push_back(n);
    for (int round = 0; round < 4; ++round) {
        for (int n = 0; n < 70000; ++n) order.push_back(n * 7 % held);                        // seen before
        for (int n = 0; n < 300000; ++n) order.push_back(held + 10000 + round * 300000 + n);  // new
    }
    for (std::size_t t = 0; t < order.size(); ++t) {
        const Ints numbers = ticket(order[t]);
        int met = 0;
        for (TPreparedFilter& f : reference)
            if (ConditionMet(f, numbers, snapshot)) {
                ++f.Record.Hits;
                ++met;
            }
        ASSERT_EQ(evaluator.Passes(numbers), LogicAccepts(logic, met, static_cast<int>(reference.size()))) << t;
    }
    evaluator.CountHits();
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(remembered[i].Record.Hits, reference[i].Record.Hits) << i;
}

// The run as it was: the whole file decoded ticket by ticket, each body copied again.
std::string ReferenceRun(const std::string& bytes, std::vector<TPreparedFilter>& filters, const TFilterSnapshot& snapshot,
                         const LogicList& logic, const std::string& file, int64_t& failed) {
    failed = 0;
    {
        TicketsFileWriter out(file);
        TicketsFileReader in(bytes);
        while (in.Next()) {
            int met = 0;
            for (TPreparedFilter& f : filters)
                if (ConditionMet(f, in.Numbers(), snapshot)) {
                    ++f.Record.Hits;
                    ++met;
                }
            const bool passes = LogicAccepts(logic, met, static_cast<int>(filters.size()));
            failed += !passes;
            out.PutBody(in);
            out.EndTicket(passes ? TicketMark::Pass : TicketMark::Fail);
        }
        std::string trailing;
        AppendWithoutMarks(in.Trailing(), trailing);
        out.PutRaw(trailing);
        out.Commit();
    }
    return ReadAll(file);
}

// A tickets file with the odd bytes a foreign or damaged file holds, and a ticket that never ends.
std::string RandomFile(RandomConditions& random, int tickets) {
    static const std::string odd("kk \r\ntypp\0xA-", 13);
    std::string bytes;
    for (int t = 0; t < tickets; ++t) {
        for (int x : random.Ticket()) {
            if (random.Chance(2)) bytes += odd[static_cast<std::size_t>(random.Between(0, 12))];
            bytes += random.Chance(3) ? "0" + std::to_string(x) : std::to_string(x);
            bytes += random.Chance(95) ? 'k' : odd[static_cast<std::size_t>(random.Between(0, 4))];
        }
        bytes += random.Chance(50) ? 't' : 'y';
        bytes += 'w';
        if (random.Chance(1)) bytes += 'p';
    }
    if (random.Chance(60)) bytes += "12k3t4";
    return bytes;
}

// A mark that depends on every number of the ticket.
TicketMark MarkBySum(std::span<const int> numbers) {
    int sum = 0;
    for (int x : numbers) sum += x % 7;
    return sum % 2 ? TicketMark::Fail : TicketMark::Pass;
}

// A tickets file given new marks: the numbers of its tickets after the first `skip`, and the
// file written.
struct Remarked {
    std::vector<Ints> Numbers;
    std::string Bytes;
};

// By the ticket reader and writer, ticket by ticket.
Remarked RemarkedByTheTicketReader(const std::string& file, const std::string& bytes, std::size_t skip) {
    Remarked r;
    TicketsFileWriter out(file);
    TicketsFileReader in(bytes);
    while (in.Next()) {
        if (static_cast<std::size_t>(in.Ordinal()) > skip) r.Numbers.push_back(in.Numbers());
        out.PutBody(in);
        out.EndTicket(MarkBySum(in.Numbers()));
    }
    std::string trailing;
    AppendWithoutMarks(in.Trailing(), trailing);
    out.PutRaw(trailing);
    out.Commit();
    r.Bytes = ReadAll(file);
    return r;
}

// By the one pass over blocks.
Remarked RemarkedByTheOnePass(const std::string& file, const std::string& bytes, std::size_t skip) {
    Remarked r;
    WriteFileAtomically(file, bytes);
    std::size_t ordinal = 0;
    {
        FileBlockReader in(file);
        TicketsFileWriter out(file);
        TicketsRemarker remarker(out);
        EXPECT_TRUE(
            remarker.Remark(in, [&](std::span<const int> n, std::size_t digitList) -> std::optional<TicketMark> {
                if (++ordinal > skip) r.Numbers.emplace_back(n.begin(), n.end());
                // A place handed on is the numbers' own.
                std::size_t place = kNoDigitList;
                if (digitList != kNoDigitList) {
                    EXPECT_TRUE(DigitListIndex(n, place) && place == digitList) << ordinal;
                }
                return MarkBySum(n);
            }));
        out.Commit();
    }
    r.Bytes = ReadAll(file);
    return r;
}

// Tickets of every form the one pass reads, each standing across the end of a read block at
// every place: the numbers decoded and the bytes written are those of the ticket reader.
TEST(RunEquivalence, TicketsAcrossABlockEndReadAsTheTicketReaderReadsThem) {
    const fs::path folder = fs::temp_directory_path() / ("corvane-blocks-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "tickets.Txt").string();
    const std::string forms = std::string("1k2k3k4ktw12k7k30ktpw0005k7 8\r9kyw123456789k1234567890k99999999999kw") +
                              "w1kxk2k3ktwk1kw1k2k3" + std::string(1, '\0') + "k4\nktw1k2k3k4ky";
    for (std::size_t shift = 0; shift <= forms.size(); ++shift) {
        // Whole tickets, the last one's number as long as it takes to end the first block
        // `shift` bytes before the forms.
        std::string bytes;
        while (bytes.size() + shift + 13 < FileBlockReader::kBlock) bytes += "1k2k3k4ktw";
        bytes += std::string(FileBlockReader::kBlock - shift - bytes.size() - 2, '7') + "kw";
        bytes += forms + forms;

        // The numbers of the tickets around the block end, one by one.
        const std::size_t prefix = bytes.size() / 10 - 2 * forms.size();
        const Remarked expected = RemarkedByTheTicketReader(file, bytes, prefix);
        const Remarked remarked = RemarkedByTheOnePass(file, bytes, prefix);
        ASSERT_EQ(remarked.Numbers, expected.Numbers) << "shift " << shift;
        ASSERT_EQ(remarked.Bytes, expected.Bytes) << "shift " << shift;
    }
    fs::remove_all(folder);
}

// Every byte value in every place of tickets of single digits each ended by "k", the forms the
// one pass reads several numbers at a time: decoded and copied as the ticket reader does.
TEST(RunEquivalence, EveryByteInADigitTicketReadsAsTheTicketReaderReadsIt) {
    const fs::path folder = fs::temp_directory_path() / ("corvane-bytes-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "tickets.Txt").string();
    std::string bytes;
    for (const std::string plain : {"1k2k3k4ktw", "p1k2k3kyw", "1k2k3k4k5k6ktw"})
        for (int b = 0; b < 256; ++b)
            for (std::size_t at = 0; at < plain.size(); ++at) {
                std::string ticket = plain;
                ticket[at] = static_cast<char>(b);
                bytes += ticket;
            }
    const Remarked expected = RemarkedByTheTicketReader(file, bytes, 0);
    const Remarked remarked = RemarkedByTheOnePass(file, bytes, 0);
    ASSERT_EQ(remarked.Numbers.size(), expected.Numbers.size());
    for (std::size_t t = 0; t < expected.Numbers.size(); ++t)
        ASSERT_EQ(remarked.Numbers[t], expected.Numbers[t]) << "ticket " << t;
    EXPECT_EQ(remarked.Bytes, expected.Bytes);
    fs::remove_all(folder);
}

// Bytes drawn at random from those the format gives a meaning, in runs that make tickets of
// digits, longer numbers, stray marks, page marks and unended tickets, across a block end.
TEST(RunEquivalence, RandomBytesOfTheFormatReadAsTheTicketReaderReadsThem) {
    const fs::path folder = fs::temp_directory_path() / ("corvane-random-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "tickets.Txt").string();
    static constexpr char kBytes[] = "0123456789kkkkkkktyywwwp \r\n\0x";
    const std::string alphabet(kBytes, sizeof kBytes - 1);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        RandomConditions random(seed);
        std::string bytes;
        while (bytes.size() < FileBlockReader::kBlock + 4096) {
            if (random.Chance(70)) {
                for (int d = random.Between(1, 5); d > 0; --d) bytes += {static_cast<char>('0' + random.Between(0, 9)), 'k'};
                bytes += random.Chance(50) ? "tw" : "yw";
            } else {
                for (int n = random.Between(1, 12); n > 0; --n)
                    bytes += alphabet[static_cast<std::size_t>(random.Between(0, static_cast<int>(alphabet.size()) - 1))];
            }
        }
        const Remarked expected = RemarkedByTheTicketReader(file, bytes, 0);
        const Remarked remarked = RemarkedByTheOnePass(file, bytes, 0);
        ASSERT_EQ(remarked.Numbers, expected.Numbers) << "seed " << seed;
        ASSERT_EQ(remarked.Bytes, expected.Bytes) << "seed " << seed;
    }
    fs::remove_all(folder);
}

TEST(RunEquivalence, OnePassRunWritesTheBytesHitsAndReportOfTheTicketByTicketRun) {
    const fs::path folder = fs::temp_directory_path() / ("corvane-equivalence-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The larger files cross the read blocks and the write buffer many times.
    const std::vector<int> sizes{0, 1, 99, 100, 101, 2500, 400000};
    for (std::size_t c = 0; c < sizes.size(); ++c) {
        RandomConditions random(static_cast<unsigned>(1000 + c));
        const std::string bytes = RandomFile(random, sizes[c]);
        TFilteringSnapshot run;
        for (int kind : EveryKind())
            if (random.Chance(30)) {
                TFilters_Structure r = random.Record(kind);
                r.Caption = "Condition " + std::to_string(kind);
                run.FiltersList.push_back(r);
            }
        run.LogicalCondition = random.Chance(50) ? "AND" : "0-" + std::to_string(run.FiltersList.size() / 2);
        run.MaxNumber = 9;
        run.DigitCount = 4;
        run.LastDrawn = {3, 1, 4, 1};

        const std::string reference = (folder / "reference.Txt").string();
        std::vector<TPreparedFilter> filters = PrepareFilters(run.FiltersList);
        const TFilterSnapshot tests{run.MaxNumber, run.DigitCount, run.LastDrawn};
        int64_t failed = 0;
        const std::string expected =
            ReferenceRun(bytes, filters, tests, LogicalConditionFromText(run.LogicalCondition), reference, failed);

        run.TicketsFile = (folder / "tickets.Txt").string();
        WriteFileAtomically(run.TicketsFile, bytes);
        TFilteringState state;
        RunFiltering(run, state);
        ASSERT_EQ(state.Result, TFilteringResult::Finished) << state.Error;
        ASSERT_EQ(ReadAll(run.TicketsFile), expected) << "file " << c;
        EXPECT_EQ(state.Failed, failed);
        std::vector<TFilters_Structure> counted;
        for (TPreparedFilter& f : filters) counted.push_back(f.Record);
        EXPECT_EQ(state.Report, FilterReportRows(counted, state.Total, failed)) << "file " << c;
    }
    fs::remove_all(folder);
}

}  // namespace
