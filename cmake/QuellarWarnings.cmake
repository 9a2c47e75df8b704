# quellar_warnings(<target>): the project's warning set, applied per target so
# that third-party code built alongside keeps its own flags.
function(quellar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wconversion -Wsign-conversion)
endfunction()
