#include "support/meter.h"

#include <algorithm>
#include <cstdio>

namespace kpl::bench {
namespace {

constexpr int kTurns = 60;
constexpr double kSecondsPerTurn = 0.5e-3;  // short enough that some turns run undisturbed on a busy machine

/// Takes the first of the fields that commas separate out of a row's name.
std::string takeField(std::string& name) {
  const std::size_t end = std::min(name.find(", "), name.size());
  const std::string field = name.substr(0, end);
  name.erase(0, end + 2);
  return field;
}

/// Prints a table. Every program uses the same widths, so that their tables can be joined.
class TableReporter : public benchmark::BenchmarkReporter {
  bool ReportContext(const Context&) override {
    std::printf("%-30s %7s  %-28s %10s %6s  %-16s %5s\n", "function", "size", "variant", "ns a call", "ratio",
                "against", "floor");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      std::string variant = run.run_name.function_name;
      const std::string function = takeField(variant), size = takeField(variant);
      const double ratio = run.counters.at("ratio"), floor = run.counters.at("floor");
      std::printf("%-30s %7s  %-28s %10.0f %6.2f  %-*s", function.c_str(), size.c_str(), variant.c_str(),
                  run.counters.at("ns").value, ratio, floor > 0 ? 16 : 0, run.report_label.c_str());
      if (floor > 0) std::printf(" %5g%s", floor, ratio < floor ? "  SLOW" : "");
      std::printf("\n");
    }
  }
};

}  // namespace

// Seven chains of multiplications and seven of additions, none of which waits for another, fill every port.
void Meter::runAtPeak() {
  asm volatile(R"(
    .irp r, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
      xorps %%xmm\r, %%xmm\r
    .endr
    mov %0, %%eax
    .balign 64
  1:
    .rept 4
      .irp r, 0, 1, 2, 3, 4, 5, 6
        mulps %%xmm14, %%xmm\r
      .endr
      .irp r, 7, 8, 9, 10, 11, 12, 13
        addps %%xmm14, %%xmm\r
      .endr
    .endr
    dec %%eax
    jnz 1b)"
               :
               : "i"(kPeakInstructions / (4 * 14))
               : "eax", "cc", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10",
                 "xmm11", "xmm12", "xmm13", "xmm14");
}

void Meter::compare(const std::string& name, const Timer& subject, const Timer& yardstick, double weight) {
  double subjectTime = subject(1), yardstickTime = yardstick(1);
  const auto improve = [](double& best, const Timer& timer) {
    best = std::min(best, timer(1 + static_cast<Count>(kSecondsPerTurn / std::max(best, 1e-9))));
  };
  for ([[maybe_unused]] auto turn : state_) {
    improve(subjectTime, subject);
    improve(yardstickTime, yardstick);
  }
  state_.SetLabel(name);
  state_.counters["ns"] = subjectTime * 1e9;
  state_.counters["ratio"] = weight * yardstickTime / subjectTime;
}

Row::Row(const std::string& name, double floor, std::function<void(Meter&)> measure) {
  const auto run = [floor, measure = std::move(measure)](benchmark::State& state) {
    Meter meter(state);
    measure(meter);
    state.counters["floor"] = floor;
  };
  benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(kTurns);
}

}  // namespace kpl::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  kpl::bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
