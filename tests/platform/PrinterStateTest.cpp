/*
 * Checks how two option texts, either of which may be null, become one PrinterState.
 */
#include "platform/PrinterState.h"

#include <gtest/gtest.h>

namespace {

struct StateCase {
  const char* acceptingJobs;
  const char* printerState;
  PrinterState expected;
};

// Null is replaced before streaming, because writing a null char pointer to a stream is undefined.
void PrintTo(const StateCase& c, std::ostream* os) {
  *os << "accepting " << (c.acceptingJobs ? c.acceptingJobs : "(none)") << ", state "
      << (c.printerState ? c.printerState : "(none)");
}

class PrinterStates : public testing::TestWithParam<StateCase> {};

// Only an explicit "false" or state "5" in the table leads away from TakesJobs. Absent options
// count as able to print, and a missing first option does not hide a "5" in the second.
TEST_P(PrinterStates, RefuseOnlyWhatThePrintingSystemSaysItCannotPrint) {
  EXPECT_EQ(PrinterStateFromOptions(GetParam().acceptingJobs, GetParam().printerState),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Options, PrinterStates,
    testing::Values(StateCase{"true", "3", PrinterState::TakesJobs},
                    StateCase{"true", "4", PrinterState::TakesJobs},
                    StateCase{"false", "3", PrinterState::NotAccepting},
                    StateCase{"true", "5", PrinterState::Stopped},
                    // Refusing says more than stopping: a stopped queue that rejects loses the job.
                    StateCase{"false", "5", PrinterState::NotAccepting},
                    StateCase{nullptr, nullptr, PrinterState::TakesJobs},
                    StateCase{nullptr, "5", PrinterState::Stopped}));

}  // namespace
