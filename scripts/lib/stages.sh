# A script's stages and their wall-clock times. `stage NAME` ends the stage
# before it (if any) and starts NAME; when the script exits, passing or not,
# a table of every stage's seconds and the total is printed, the stage that
# was running when it failed marked so. Sourced, not run; sets an EXIT trap.

stage_names=()
stage_seconds=()
stage_started=""

# The clock in microseconds (bash's EPOCHREALTIME without its point).
stage_clock() { echo "${EPOCHREALTIME/[.,]/}"; }

stage_end() {
  [ -n "$stage_started" ] || return 0
  stage_seconds+=($(($(stage_clock) - stage_started)))
  stage_started=""
}

stage() {
  stage_end
  stage_names+=("$1")
  stage_started=$(stage_clock)
  echo "== $1"
}

# seconds MICROSECONDS: as seconds with one decimal.
stage_format() { printf '%d.%d' $(($1 / 1000000)) $(($1 / 100000 % 10)); }

stage_table() {
  local status=$? i total=0 mark
  stage_end
  [ ${#stage_names[@]} -gt 0 ] || return "$status"
  echo
  printf '%-52s %9s\n' "stage" "seconds"
  for i in "${!stage_names[@]}"; do
    mark=""
    if [ "$status" -ne 0 ] && [ "$i" -eq $((${#stage_names[@]} - 1)) ]; then mark=" (failed)"; fi
    printf '%-52s %9s\n' "${stage_names[$i]}$mark" "$(stage_format "${stage_seconds[$i]}")"
    total=$((total + stage_seconds[i]))
  done
  printf '%-52s %9s\n' "total" "$(stage_format "$total")"
  return "$status"
}
trap stage_table EXIT
