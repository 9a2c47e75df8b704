// Linked before the core's tests built for WebAssembly (--pre-js): a program
// Emscripten builds sees an environment of its own, not node's, so the
// variables the tests read are copied over before main runs: QUELLAR_SEED
// (replaying a failure), QUELLAR_DRAW_FACTOR (fewer random draws, as
// ./scripts/test asks under WebAssembly) and GoogleTest's GTEST_* (the
// shard a ctest test runs, cmake/QuellarTests.cmake).
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  for (const name of Object.keys(process.env)) {
    if (name.startsWith('QUELLAR_') || name.startsWith('GTEST_')) ENV[name] = process.env[name];
  }
});
