/* The plain C way to answer batch lines ROOT<TAB>TIP<TAB>SWEEP: fgets,
   strtol, long double arithmetic and printf("%.15Lg"). The yardstick for
   quellar-cg --batch; not a replacement (its digits and messages differ). */
#include <stdio.h>
#include <stdlib.h>

static int parse_field(char** cursor, char end, long* value) {
  char* after;
  *value = strtol(*cursor, &after, 10);
  if (after == *cursor || *after != end) return 0;
  *cursor = after + 1;
  return 1;
}

int main(void) {
  char line[4096];
  int status = 0;
  while (fgets(line, sizeof line, stdin) != NULL) {
    char* cursor = line;
    long a, b, c;
    if (!parse_field(&cursor, '\t', &a) || !parse_field(&cursor, '\t', &b) ||
        !parse_field(&cursor, '\n', &c) || a + b == 0) {
      printf("error\n");
      status = 1;
      continue;
    }
    const long long nq = (long long)a * a + (long long)a * b + (long long)b * b;
    const double q = (double)((long double)nq / (6.0L * (long double)(a + b)));
    const double s = (double)((long double)(a + 2 * b) / (3.0L * (long double)(a + b)));
    const double x = (double)((long double)c * s + q);
    const long double f = (x < 0 ? 1.1L : 0.9L) * x;
    printf("%.15Lg\t%.15Lg\n", (long double)x, f);
  }
  return status;
}
