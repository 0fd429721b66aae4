// Which branches of the instrumented code have run. The compiler calls in here from every block of the files that are
// built with -fsanitize-coverage=trace-pc.
#pragma once

namespace fuzz {

/// Forgets what has run since the last look.
void BeginTrace();
/// Whether, since `BeginTrace`, a branch was taken for the first time, or far more often than ever before.
bool TraceHasNews();
/// How many different branches all traces have taken.
int BranchesSeen();

}  // namespace fuzz
