// quellar-cg --batch: one answer line for every input line.
#pragma once

namespace quellar::cli {

// The message for a line that does not hold exactly three fields.
inline constexpr char kFieldCountMessage[] =
    "expected three tab-separated fields: root, tip, sweep.";

// Reads lines ROOT<TAB>TIP<TAB>SWEEP from `in_fd` until its end, each field
// exactly as typed after dropping one final "\r" from the line, and writes to
// `out_fd` one line for each: "N<TAB>F", or "error<TAB>MESSAGE" with the
// final period. Memory holds one block of each plus the longest line.
// Returns 0 when every line was computed, 1 when any was not or reading or
// writing failed (which is reported on standard error).
int RunBatch(int in_fd, int out_fd);

}  // namespace quellar::cli
