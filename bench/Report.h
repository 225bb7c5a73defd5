// How every benchmark states its result: each figure beside its target. The figures are printed when all benchmarks of
// the program have run, and a miss makes its exit code non-zero. What they are made from goes into the counters.
#pragma once

namespace bench {

void atMost(const char* what, double figure, double target);
void atLeast(const char* what, double figure, double target);

}  // namespace bench
