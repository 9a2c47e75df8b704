# quellar_gtests(<target> <label>): registers a GoogleTest program's tests
# with ctest under <label>.
#
# Natively each test is a ctest test of its own (gtest_discover_tests), run
# in a process of its own. Under an emulator (CMAKE_CROSSCOMPILING_EMULATOR:
# node for WebAssembly, qemu-user for 64-bit ARM) every process first pays
# the emulator's start-up, seconds under node, which compiles the whole
# module again: there the program runs as QUELLAR_EMULATED_SHARDS ctest
# tests, <target>.shard<i>, each one process running every that-many-th
# test (GoogleTest's sharding), the failures named in its output.
set(QUELLAR_EMULATED_SHARDS 4 CACHE STRING
    "ctest tests per GoogleTest program under an emulator")

function(quellar_gtests target label)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    gtest_discover_tests(${target} PROPERTIES LABELS ${label})
    return()
  endif()
  math(EXPR last "${QUELLAR_EMULATED_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}.shard${shard} COMMAND ${target})
    set_tests_properties(${target}.shard${shard} PROPERTIES
      LABELS ${label}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${QUELLAR_EMULATED_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
