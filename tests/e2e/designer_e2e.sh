#!/usr/bin/env bash
# The wing designer in a real X server with a window manager, driven from
# the keyboard: `quellar FILE.quellar` opens the design in front of the
# calculator; a changed value is saved with Ctrl+S; the file is opened again
# with Ctrl+O; "Copiar resultados" (Ctrl+Shift+C) gives exactly what
# `quellar-cg --design FILE` prints; closing both windows ends the program
# with exit code 0.
# Usage: scripts/lib/with-x designer_e2e.sh PATH_TO_QUELLAR PATH_TO_QUELLAR_CG
# (its X session: Xvfb with openbox).
set -euo pipefail

app=$(realpath "${1:?usage: designer_e2e.sh PATH_TO_QUELLAR PATH_TO_QUELLAR_CG}")
cg=$(realpath "${2:?usage: designer_e2e.sh PATH_TO_QUELLAR PATH_TO_QUELLAR_CG}")
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
require_x xdotool xclip xprop
# The designer's settings (window size, recent files) stay in the scratch folder.
export XDG_CONFIG_HOME=$work/config

design="$work/asa voadora.quellar"
# The documented example (root chord 250 mm), a copy the test may change.
cp "$(dirname "${BASH_SOURCE[0]}")/../fixtures/asa-1200.quellar" "$design"

LC_ALL=C "$app" "$design" 2>"$work/app.err" &
app_pid=$!
pids+=("$app_pid")

# (The dash between name and "Projeto da asa" is left to ".*": xdotool's
# pattern does not match it as typed.)
title='^asa voadora.quellar .* Projeto da asa$'
wait_until 20 sh -c "xdotool search --onlyvisible --name '$title'" ||
  fail "the designer did not appear with the file's name"
designer=$(find_window "$title")
wait_until 20 sh -c "xdotool search --onlyvisible --name '^VU Vav QUELLAR\$'" ||
  fail "the calculator did not appear"
wait_until 10 active_is "$designer" || fail "the designer is not in front of the calculator"
echo "ok: quellar FILE opened the design in front of the calculator"

# Change the root chord: its label's mnemonic, a new value; the title marks
# the unsaved change.
key alt+i
key ctrl+a
type_text 260
wait_until 10 sh -c "xdotool search --onlyvisible --name '^asa voadora.quellar\\* .* Projeto da asa\$'" ||
  fail "the title does not mark the unsaved change"
key ctrl+s
wait_until 10 sh -c "xdotool search --onlyvisible --name '$title'" ||
  fail "the title still marks a change after Ctrl+S"
grep -q '"root_chord": 260' "$design" || fail "the saved file does not hold the new root chord: $(cat "$design")"
echo "ok: Ctrl+S saved the change"

# Open it again with Ctrl+O: the file dialog takes the path as typed.
key ctrl+o
wait_until 10 sh -c "! xdotool getactivewindow getwindowname | grep -q 'Projeto da asa\$'" ||
  fail "no file dialog after Ctrl+O"
sleep 0.3
key ctrl+a
type_text "$design"
key Return
wait_until 10 active_is "$designer" || fail "the designer is not active after opening"
key alt+i
root=$(clipboard_after ctrl+a ctrl+c)
[ "$root" = "260" ] || fail "the root chord after opening again is '$root', not 260"
echo "ok: opened again, root chord 260"

# The results on the clipboard are the command line's report, byte for byte.
copied=$(clipboard_after ctrl+shift+c)
expected=$(LC_ALL=C "$cg" --design "$design") || fail "quellar-cg --design failed"
[ "$copied" = "$expected" ] || fail "copied results differ from quellar-cg --design:
--- copied
$copied
--- quellar-cg --design
$expected"
echo "ok: Copiar resultados = quellar-cg --design"

# Unsaved work keeps the program running: Alt+F4 on the calculator asks
# (Esc is "Cancelar"), Ctrl+W on the designer asks ("Descartar", Alt+D).
key alt+i
type_text 5
wait_until 10 sh -c "xdotool search --onlyvisible --name '^asa voadora.quellar\\* .* Projeto da asa\$'" ||
  fail "the title does not mark the second change"
main=$(find_window '^VU Vav QUELLAR$')
activate "$main" "the calculator"
key alt+F4
wait_until 10 sh -c "xdotool search --onlyvisible --name '^Projeto da asa\$'" ||
  fail "ending the program with unsaved changes asked nothing"
key Escape
wait_until 10 sh -c "! xdotool search --onlyvisible --name '^Projeto da asa\$'" || fail "Esc did not cancel"
sleep 0.3
kill -0 "$app_pid" 2>/dev/null || fail "Cancelar did not keep the program running"
echo "ok: ending with unsaved changes asked, Cancelar kept the program running"
designer=$(find_window "Projeto da asa\$")
activate "$designer" "the designer"
key ctrl+w
wait_until 10 sh -c "xdotool search --onlyvisible --name '^Projeto da asa\$'" ||
  fail "closing with unsaved changes asked nothing"
key alt+d
wait_until 10 sh -c "! xdotool search --onlyvisible --name 'Projeto da asa\$'" ||
  fail "Descartar did not close the designer"
grep -q '"root_chord": 260' "$design" || fail "Descartar wrote the file"
echo "ok: Descartar closed the designer and left the file"

# From the calculator's menu (Ctrl+Shift+D): with its boxes empty, the
# sample wing; asked again, the same window comes to the front.
main=$(find_window '^VU Vav QUELLAR$')
activate "$main" "the calculator"
key ctrl+shift+d
wait_until 10 sh -c "xdotool search --onlyvisible --name '^Asa de exemplo .* Projeto da asa\$'" ||
  fail "Ctrl+Shift+D did not open the designer with the sample wing"
designer=$(find_window '^Asa de exemplo .* Projeto da asa$')
wait_until 10 active_is "$designer" || fail "the new designer is not active"
activate "$main" "the calculator"
key ctrl+shift+d
wait_until 10 active_is "$designer" || fail "asked again, the designer did not come to the front"
[ "$(xdotool search --onlyvisible --name 'Projeto da asa$' | wc -l)" -eq 1 ] ||
  fail "more than one designer"
echo "ok: the menu opens one designer and brings it to the front"

# Ctrl+W closes the designer (nothing unsaved: no question); the calculator
# stays, and Alt+F4 on it ends the program with exit code 0.
key ctrl+w
wait_until 10 sh -c "! xdotool search --onlyvisible --name 'Projeto da asa\$'" ||
  fail "Ctrl+W did not close the designer"
kill -0 "$app_pid" 2>/dev/null || fail "closing the designer ended the program"
main=$(find_window '^VU Vav QUELLAR$')
activate "$main" "the calculator"
key alt+F4
wait_until 10 sh -c "! kill -0 $app_pid" || fail "the program did not end after Alt+F4"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "exit code $status"
echo "ok: ended with exit code 0"
