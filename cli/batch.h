// quellar-cg --batch: one answer line for every input line.
#pragma once

#include "quellar/numbers/number_format.h"

namespace quellar::cli {

// The message for a line that does not hold exactly three fields.
inline constexpr char kFieldCountMessage[] =
    "expected three tab-separated fields: root, tip, sweep.";
// The message for a line longer than LineReader::kMaxLineLength.
inline constexpr char kLineTooLongMessage[] = "line longer than 1 MiB (1048576 bytes).";

// Reads lines ROOT<TAB>TIP<TAB>SWEEP from `in_fd` until its end, each field
// exactly as typed after dropping one final "\r" from the line, and writes to
// `out_fd` one line for each: "N<TAB>F" with numbers in `format`, or
// "error<TAB>MESSAGE" with the final period. A line of more than 1 MiB
// before its "\n" gets kLineTooLongMessage and is passed over unread, so
// memory stays bounded: a read block, one line and its answer. Returns 0
// when every line was computed, 1 when any was not or reading, writing or
// allocating failed (which is reported on standard error, after the
// answers to the lines before).
int RunBatch(int in_fd, int out_fd, NumberFormat format);

}  // namespace quellar::cli
