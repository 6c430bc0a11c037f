// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The exact emulation against a naive version on the processor's own
// long double, one row and one whole sheet each.
#include "ExtendedArithmetic.h"
#include "HardwareExtended.h"
#include "IntegerConversion.h"
#include "Settlement.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Times the settlement of bets two ways, through the settle functions and through the processor's
// long double, at two scales: a single payout over pseudo-random numbers, and a sheet of texts
// that is checked, converted and settled. Both sides of a pair get the same inputs, so their times
// can be set against each other. The reporter gathers the times by benchmark name while the runs
// are reported and divides exact by naive at the end, so the registered names and the names it
// looks up must agree.
struct Triple {
    std::int32_t ka, kb, s;
};

const std::vector<Triple>& Triples()
{
    // Built on the first call, which each payout benchmark makes before its timed loop; the fixed
    // seed gives both the same triples.
    static const std::vector<Triple> triples = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<std::int32_t> term(1, 1000), stake(1, 100000);
        // The size must stay a power of two, since the benchmarks wrap their index with & 4095:
        // after 4095 comes 4096 & 4095 = 0.
        std::vector<Triple> v(4096);
        for (auto& t : v)
            t = {term(random), term(random), stake(random)};
        return v;
    }();
    return triples;
}

// The naive version: the processor's own long double.
std::int64_t NaivePayout(std::int32_t ka, std::int32_t kb, std::int32_t s)
{
    return hardware::TruncQuotientTimes(ka, kb, s);
}

void BM_PayoutExact(benchmark::State& state)
{
    const auto& triples = Triples();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& t = triples[i++ & 4095];
        // Without DoNotOptimize the compiler could drop the unused result and the work with it.
        benchmark::DoNotOptimize(settle::ExtendedTruncQuotientTimes(t.ka, t.kb, t.s));
    }
}
BENCHMARK(BM_PayoutExact);

void BM_PayoutNaiveLongDouble(benchmark::State& state)
{
    const auto& triples = Triples();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& t = triples[i++ & 4095];
        benchmark::DoNotOptimize(NaivePayout(t.ka, t.kb, t.s));
    }
}
BENCHMARK(BM_PayoutNaiveLongDouble);

struct SheetTexts {
    std::u16string fighter1 = u"Иванов", fighter2 = u"Петров", kurs1 = u"13", kurs2 = u"11";
    std::array<std::u16string, settle::kRows> stakes = {u"6", u"12", u" 007", u"$A", u"100", u"49", u"41"};
    std::array<settle::Side, settle::kRows> choices = {settle::Side::Fighter1, settle::Side::Fighter2,
        settle::Side::Draw, settle::Side::Fighter1, settle::Side::Fighter1, settle::Side::Draw, settle::Side::Fighter1};
    explicit SheetTexts(int rows)
    {
        // Empties the stakes from index `rows` on: with 1 only the "6" is left, with 7 all of them
        // stay.
        for (int i = rows; i < settle::kRows; ++i)
            stakes[i].clear();
    }
    settle::SheetInput Input() const
    {
        settle::SheetInput input{fighter1, fighter2, kurs1, kurs2, {}};
        for (int i = 0; i < settle::kRows; ++i)
            input.stakes[i] = stakes[i];
        return input;
    }
};

// The whole-sheet settlement as it would be written on the hardware long
// double, for comparison.
settle::Settlement NaiveSettleSheet(
    settle::Side outcome, const settle::SheetInput& input, const std::array<settle::Side, settle::kRows>& choices)
{
    settle::Settlement result;
    result.inputOk = settle::CheckInput(input);
    if (!result.inputOk)
        return result;
    // The dereferences here and in the loop rely on CheckInput having passed, so the early return
    // must come first.
    const auto k1 = *settle::ToInt32(input.ratio1);
    const auto k2 = *settle::ToInt32(input.ratio2);
    for (int i = 0; i < settle::kRows; ++i) {
        if (input.stakes[i].empty())
            continue;
        if (choices[i] == outcome) {
            result.rows[i].look = settle::RowLook::Won;
            // The 50 is the same value BM_Settle hands to SettleSheet; change both together or the
            // two sides do different work.
            result.rows[i].amount = settle::AmountText(NaivePayout(k1, k2, *settle::ToInt32(input.stakes[i])), 50);
        } else {
            result.rows[i].look = settle::RowLook::Lost;
            // A lost row carries its stake text over without any arithmetic.
            result.rows[i].stake = input.stakes[i];
        }
    }
    return result;
}

template <bool Exact>
void BM_Settle(benchmark::State& state)
{
    const SheetTexts sheet(static_cast<int>(state.range(0)));
    const auto input = sheet.Input();
    // With Fighter1 as the outcome, the full sheet has four winning rows (1, 4, 5 and 7) and three
    // losing ones, so the naive side computes four payouts per iteration.
    for (auto _ : state) {
        if constexpr (Exact)
            benchmark::DoNotOptimize(settle::SettleSheet(settle::Side::Fighter1, input, sheet.choices, 50));
        else
            benchmark::DoNotOptimize(NaiveSettleSheet(settle::Side::Fighter1, input, sheet.choices));
    }
}
// Arg(1) adds "/1" to the reported name, giving BM_RowExact/1, the key that Finalize builds.
BENCHMARK(BM_Settle<true>)->Name("BM_RowExact")->Arg(1);
BENCHMARK(BM_Settle<false>)->Name("BM_RowNaiveLongDouble")->Arg(1);
BENCHMARK(BM_Settle<true>)->Name("BM_SheetExact")->Arg(7);
BENCHMARK(BM_Settle<false>)->Name("BM_SheetNaiveLongDouble")->Arg(7);

// Prints each exact-to-naive ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A later run of the same name overwrites the earlier one.
        for (const auto& run : runs)
            nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [what, arg] : {std::pair{"Payout", ""}, {"Row", "/1"}, {"Sheet", "/7"}}) {
            const double exact = nanoseconds_[std::string("BM_") + what + "Exact" + arg];
            const double naive = nanoseconds_[std::string("BM_") + what + "NaiveLongDouble" + arg];
            // Looking up a name that did not run, say one filtered out on the command line,
            // inserts 0, and that pair is then skipped instead of divided by zero.
            if (exact > 0 && naive > 0)
                std::printf(
                    "%s: exact %.1f ns, naive long double %.1f ns, ratio %.2f\n", what, exact, naive, exact / naive);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
