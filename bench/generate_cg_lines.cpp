// Writes COUNT realistic batch lines ROOT<TAB>TIP<TAB>SWEEP to standard
// output, the same ones on every machine.
#include <cstdio>
#include <cstdlib>

#include "realistic_inputs.h"

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
  quellar::bench::RealisticWings wings;
  for (long i = 0; i < count; ++i) {
    const quellar::bench::WingDimensions w = wings.Next();
    std::printf("%d\t%d\t%d\n", w.root, w.tip, w.sweep);
  }
  return 0;
}
