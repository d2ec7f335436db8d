#!/usr/bin/env bash
# The built program on a real X display with a window manager, driven as a user drives it, with
# the mouse at the controls' places and typed keys: the first start, two new ranges, a Preflop
# Raise run, closing with the window's close box while the range manager is open, and a second
# start that finds the window and the amounts as they were left.
#
#   main_road.sh <quillmoor executable> <folder for the log, and a screenshot when a step fails>
#
# It starts its own X server (xvfb-run) and window manager (openbox), and copies the program into
# a fresh temporary folder, beside which the program keeps its ranges and settings.
set -euo pipefail

program=$(realpath "$1")
out=$2

if [[ -z ${QM_ROAD_DISPLAY:-} ]]; then
  for tool in xvfb-run xauth openbox xdotool xwininfo xprop xclip import; do
    command -v "$tool" >/dev/null && continue
    echo "main road: $tool is missing; scripts/setup installs it"
    exit 1
  done
  rm -rf "$out"
  mkdir -p "$out"
  # 96 dots per inch: 15 twips to a pixel, as the places below are computed.
  QM_ROAD_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
    bash "$0" "$program" "$out" 2>&1 | tee "$out/main_road.log"
  exit "${PIPESTATUS[0]}"
fi

started=$SECONDS
work=$(mktemp -d)
folder=$work/program
settings=$folder/settings.ini
app_pid=
wm_pid=
main=     # the windows' ids
manager=
step="0. a window manager"

finish() {
  local status=$?
  if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid"; fi
  if [[ -n $wm_pid ]] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid"; fi
  if ((status != 0)); then
    # What the program wrote, beside the log and the screenshot.
    cp -r "$folder" "$out/program-folder"
    rm -f "$out/program-folder/quillmoor"
  fi
  rm -rf "$work"
}
trap finish EXIT

say() { echo "main road [$((SECONDS - started))s]: $*"; }

fail() {
  echo "main road: FAILED in step \"$step\": $*"
  import -window root "$out/failed-step.png" 2>/dev/null &&
    echo "main road: the screen at the failure is in $out/failed-step.png"
  exit 1
}

# Runs a command every tenth of a second (or every $poll_every seconds) until it succeeds, for
# at most the given seconds; false when it never does.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep "${poll_every:-0.1}"
  done
}

# --- Windows -----------------------------------------------------------------------------------

# The visible window with exactly this title (a regular expression), when there is one.
window_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [[ -n $(window_titled "$1") ]]; }
has_no_window() { [[ -z $(window_titled "$1") ]]; }
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }

# Waits for the window with this title and keeps its id in the variable named first.
wait_window() {
  poll 20 has_window "$2" || fail "no window \"$2\" within 20s"
  printf -v "$1" '%s' "$(window_titled "$2")"
}

# Brings a window to the front with the keyboard focus, as a click on its title bar does.
activate() {
  xdotool windowactivate "$1" 2>/dev/null || true
  poll 10 is_active "$1" || fail "the window $1 did not take the focus within 10s"
}

# Sets, in pixels on the screen, a window's client_x and client_y (the top left corner of its
# client area), client_w and client_h, frame_x and frame_y (the top left corner of its frame),
# frame_w, frame_h and title_h.
read_frame() {
  local info border
  info=$(xwininfo -id "$1")
  client_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  client_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  border=$(sed -n 's/.*Relative upper-left X: *//p' <<<"$info")
  title_h=$(sed -n 's/.*Relative upper-left Y: *//p' <<<"$info")
  client_w=$(sed -n 's/.*Width: *//p' <<<"$info")
  client_h=$(sed -n 's/.*Height: *//p' <<<"$info")
  frame_x=$((client_x - border))
  frame_y=$((client_y - title_h))
  frame_w=$((client_w + 2 * border))
  frame_h=$((client_h + title_h + border))
}
frame_at() {
  read_frame "$1"
  [[ $frame_x == "$2" && $frame_y == "$3" ]]
}

# Drags a window by its title bar and waits until it is there.
drag_window() {
  local window=$1 dx=$2 dy=$3
  read_frame "$window"
  local x=$((frame_x + frame_w / 2)) y=$((frame_y + title_h / 2))
  local to_x=$((frame_x + dx)) to_y=$((frame_y + dy))
  xdotool mousemove "$x" "$y" mousedown 1
  for part in 1 2 3 4; do
    sleep 0.05
    xdotool mousemove $((x + dx * part / 4)) $((y + dy * part / 4))
  done
  xdotool mouseup 1
  poll 5 frame_at "$window" "$to_x" "$to_y" ||
    fail "dragged by its title bar, window $window went to $frame_x,$frame_y, not $to_x,$to_y"
}

# Clicks the close box at the right end of a window's title bar.
click_close_box() {
  read_frame "$1"
  xdotool mousemove $((frame_x + frame_w - title_h / 2 - 1)) $((frame_y + title_h / 2)) click 1
}

# --- Controls ----------------------------------------------------------------------------------

# The controls' places in their windows, in twips from the top left corner of the client area,
# as the windows lay them out (at 15 twips to a pixel); a click goes to a control's middle.
px() { echo $(((2 * $1 + 15) / 30)); }

click_at() {  # window, x and y in twips, and "shift" for a Shift-click
  if [[ ${4:-} == shift ]]; then
    xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" keydown shift click 1 keyup shift
  else
    xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1
  fi
}

# frmMain: the navigation strip; the pages begin 3300 twips from the left.
nav_call=(1080 2325)          # lblNav(0) "Preflop Call"
nav_raise=(1080 2865)         # lblNav(1) "Preflop Raise"
range_manager=(1650 6090)     # lblRangeManager
amount_x=5887                 # txtNumber(0) to txtNumber(4)
amount_y=(2132 3332 2012 3032 4052)
new_range_1=(8490 5020)       # lblNewRange(1) "Create a New Range...", beside cmboRanges(1)
chooser_1=(5940 5012)         # cmboRanges(1) "What is his current range?"
chooser_2=(5940 6032)         # cmboRanges(2) "What range will he call with?"
calculate_raise=(5947 7177)   # cmdPreflopEV(1)
results_grid=(3720 840)       # shapeBlue of the page "ALL IN Grid"
# frmNewRange
new_range_grid=(1260 840)     # shapeBlue
range_name=(9697 6217)        # txtRangeName
new_range_ok=(11227 8617)     # cmdOK

# --- Hand classes ------------------------------------------------------------------------------

# The 169 class names by hand index (13 times the grid's row plus its column), and back.
ranks=(A K Q J T 9 8 7 6 5 4 3 2)
declare -a hand_name
declare -A hand_index
for ((row = 0; row < 13; row++)); do
  for ((col = 0; col < 13; col++)); do
    if ((row == col)); then
      name=${ranks[row]}${ranks[row]}
    elif ((col > row)); then
      name=${ranks[row]}${ranks[col]}s
    else
      name=${ranks[col]}${ranks[row]}o
    fi
    hand_name[13 * row + col]=$name
    hand_index[$name]=$((13 * row + col))
  done
done

# The top left corner of cell k, in twips, in a grid whose shapeBlue is at (left, top).
cell_left() { echo $(($1 + 100 + 430 * ($3 % 13))); }
cell_top() { echo $(($2 + 100 + 430 * ($3 / 13))); }

# Clicks a class on the new-range grid, on its caption, and marks it in the expected range; a
# Shift-click ("+AQs") takes its group too: the higher pairs, or the higher kickers of its kind.
declare -a expected_weights
click_class() {
  local window=$1 name=${2#+} shift='' j step
  local k=${hand_index[$name]}
  [[ $2 == +* ]] && shift='shift'
  click_at "$window" $(($(cell_left "${new_range_grid[@]}" "$k") + 202)) \
    $(($(cell_top "${new_range_grid[@]}" "$k") + 250)) "$shift"
  expected_weights[k]=1
  [[ -n $shift ]] || return 0
  case ${name:2:1} in
    s) step=1 ;;
    o) step=13 ;;
    *) step=14 ;;
  esac
  for ((j = k; j >= 0 && (step == 14 || j % 14 != 0); j -= step)); do expected_weights[j]=1; done
}

# The range text of the expected weights: 169 entries in hand-index order, each ending ", ".
expected_range_text() {
  local k
  for ((k = 0; k < 169; k++)); do
    printf '%s (%s), ' "${hand_name[k]}" "${expected_weights[k]:-0}"
  done
}

# Answers the information box of a saved range with Enter: OK is its default button.
answer_box() {
  local box
  wait_window box "Quillmoor"
  activate "$box"
  xdotool key Return
  poll 10 has_no_window "Quillmoor" || fail "the box \"Quillmoor\" did not close on Enter"
}

# Creates a range in the new-range window with clicks on the grid, a name and OK; checks its
# file.
create_range() {
  local name=$1 window class file="$folder/Ranges/$1.txt"
  shift
  wait_window window "Create a New Range for your Opponent"
  activate "$window"
  expected_weights=()
  for class in "$@"; do click_class "$window" "$class"; done
  click_at "$window" "${range_name[@]}"
  xdotool type --delay 30 "$name"
  click_at "$window" "${new_range_ok[@]}"
  answer_box
  poll 10 has_no_window "Create a New Range for your Opponent" ||
    fail "the new-range window stayed open after its OK"
  [[ -f $file ]] || fail "no range file \"$file\""
  { expected_range_text; printf '\r\n'; } >"$out/expected-range.txt"
  cmp -s "$out/expected-range.txt" "$file" ||
    fail "\"$name.txt\" does not hold the range text of $* and CR LF: it holds $(cat -A "$file");" \
      "the expected bytes are in $out/expected-range.txt"
  rm "$out/expected-range.txt"
  say "\"$name.txt\" holds the range text of $* and CR LF"
}

# Types into an amount box and leaves it with Tab, which sums an "=" expression.
type_amount() {
  click_at "$main" "$amount_x" "${amount_y[$1]}"
  xdotool type --delay 30 "$2"
  xdotool key Tab
}

# Picks a range in a chooser: opens its list, types the start of the name and Enter.
list_open() { (($(xdotool search --onlyvisible --class quillmoor 2>/dev/null | wc -l) > $1)); }
list_closed() { ! list_open "$1"; }
pick_range() {  # the start of the name, then the chooser's place
  local windows
  windows=$(xdotool search --onlyvisible --class quillmoor | wc -l)
  click_at "$main" "$2" "$3"
  poll 5 list_open "$windows" || fail "the list of the chooser at $2,$3 did not open"
  xdotool type --delay 30 "$1"
  xdotool key Return
  poll 5 list_closed "$windows" || fail "the list of the chooser stayed open"
}

# The colour of a pixel in a window's client area, as #RRGGBB.
pixel() {
  read_frame "$1"
  import -window root -crop "1x1+$((client_x + $2))+$((client_y + $3))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# A cell of the results grid shows its colour 4 pixels inside its border.
cell_color() {
  local k=${hand_index[$1]}
  pixel "$main" $(($(px "$(cell_left "${results_grid[@]}" "$k")") + 4)) \
    $(($(px "$(cell_top "${results_grid[@]}" "$k")") + 4))
}
cell_is() { [[ $(cell_color "$1") == "$2" ]]; }
# The result colours of a losing class: a red with equal green and blue.
is_red() {
  [[ $1 =~ ^#(..)(..)(..)$ ]] && ((16#${BASH_REMATCH[1]} > 16#${BASH_REMATCH[2]})) &&
    [[ ${BASH_REMATCH[2]} == "${BASH_REMATCH[3]}" ]]
}

# One key of settings.ini; section and key names match without regard to case. False when the
# key is missing.
setting() {
  [[ -f $settings ]] || return 1
  tr -d '\r' <"$settings" | awk -v section="$1" -v key="$2" '
    /^\[/ { inside = tolower($0) == "[" tolower(section) "]"; next }
    inside && index($0, "=") {
      if (tolower(substr($0, 1, index($0, "=") - 1)) == tolower(key)) {
        print substr($0, index($0, "=") + 1); found = 1; exit
      }
    }
    END { exit !found }'
}
expect_setting() {
  local value
  value=$(setting "$1" "$2") ||
    fail "settings.ini holds no key $1/$2; it holds: $(cat "$settings" 2>/dev/null)"
  [[ $value == "$3" ]] || fail "settings.ini holds $1/$2=\"$value\", not \"$3\""
}

# The text of an amount box, copied to the clipboard as a user copies it.
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
expect_amount() {
  click_at "$main" "$amount_x" "${amount_y[$1]}"
  xdotool key ctrl+a ctrl+c
  poll 5 clipboard_is "$2" ||
    fail "amount box $1 holds \"$(xclip -o -selection clipboard 2>/dev/null)\", not \"$2\""
}

start_program() {
  (cd "$folder" && QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work exec ./quillmoor) &
  app_pid=$!
  wait_window main "Quillmoor 0\\.9"
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
close_program() {
  click_close_box "$main"
  poll 15 program_ended || fail "the program still runs 15s after the close box of its main window"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  ((status == 0)) || fail "the program ended with the status $status"
}

# --- The road ----------------------------------------------------------------------------------

mkdir "$folder"
cp "$program" "$folder/quillmoor"
# Openbox as Debian installs it, whatever the user's own configuration holds.
XDG_CONFIG_HOME=$work openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 20 wm_running || fail "openbox did not manage the screen within 20s"

step="1. first start"
start_program
[[ -d $folder/Ranges ]] || fail "no folder \"Ranges\" beside the program"
[[ -d "$folder/Saved Grids" ]] || fail "no folder \"Saved Grids\" beside the program"
say "\"Quillmoor 0.9\" is up, with Ranges and Saved Grids beside the program"
# 15300 x 9045 twips outside, the window manager's frame included.
frame_is() {
  read_frame "$main"
  [[ $frame_w == "$1" && $frame_h == "$2" ]]
}
poll 5 frame_is 1020 603 ||
  fail "the main window is $frame_w x $frame_h pixels with its frame, not 1020 x 603"
say "the main window is 1020 x 603 pixels with its frame"

step="2. a new range"
activate "$main"
click_at "$main" "${nav_raise[@]}"
click_at "$main" "${new_range_1[@]}"
create_range "Loose Open" +22 +AQs AKo

step="3. a calling range, then Preflop Raise"
click_at "$main" "${new_range_1[@]}"
create_range "Tight Call" +TT AKs AKo
activate "$main"
amounts=("\$250" 80 15 5 100)  # as the boxes hold them once "=10+5" is summed
click_at "$main" "${nav_call[@]}"
type_amount 0 "${amounts[0]}"
type_amount 1 "${amounts[1]}"
click_at "$main" "${nav_raise[@]}"
type_amount 2 "=10+5"
type_amount 3 "${amounts[3]}"
type_amount 4 "${amounts[4]}"
pick_range "Loose" "${chooser_1[@]}"
pick_range "Tight" "${chooser_2[@]}"
say "the five amounts are typed and the two ranges picked: Calculate"
click_at "$main" "${calculate_raise[@]}"
# AA has the best EV here, so the deepest green of the results grid. A look at the screen costs
# more than a run's class, so it is taken twice a second only.
poll_every=0.5 poll 30 cell_is AA "#007800" ||
  fail "no results grid with AA in the deepest green, #007800, in 30s: AA shows $(cell_color AA)"
is_red "$(cell_color 72o)" || fail "72o shows $(cell_color 72o), not the red of a losing class"
say "the results grid shows AA $(cell_color AA) and 72o $(cell_color 72o)"
# The hover box of 22, at the foot of the grid, opens above the cell (3780 x 3315 twips, 25
# above it); the pointer leaving the cell downwards, below the page, takes it away.
cell_22_left=$(cell_left "${results_grid[@]}" 168)
cell_22_top=$(cell_top "${results_grid[@]}" 168)
box_look() {
  read_frame "$main"
  import -window root -depth 8 -crop "$(px 3780)x$(px 3315)+$((client_x + $(px "$cell_22_left")))+$((
    client_y + $(px $((cell_22_top - 25 - 3315)))))" rgb:- 2>/dev/null | md5sum
}
looks_as() { [[ $(box_look) == "$1" ]]; }
looks_other() { ! looks_as "$1"; }
below_page() {
  read_frame "$main"
  xdotool mousemove --window "$main" "$(px "$cell_22_left")" $((client_h - 2))
}
below_page
sleep 0.3
without_box=$(box_look)
xdotool mousemove --window "$main" "$(px $((cell_22_left + 202)))" "$(px $((cell_22_top + 202)))"
poll 5 looks_other "$without_box" || fail "no hover box over the grid with the pointer on 22"
below_page
poll 5 looks_as "$without_box" || fail "the hover box of 22 stayed with the pointer below the page"
say "the hover box of 22 opened on its cell and went with the pointer below the page"

step="4. move the windows, close the main window with its close box"
drag_window "$main" -60 -110
main_x=$frame_x main_y=$frame_y
click_at "$main" "${range_manager[@]}"
wait_window manager "Range Manager"
drag_window "$manager" 100 80
manager_at="$frame_x,$frame_y"
say "the main window is at $main_x,$main_y, the range manager moved to $manager_at"
close_program
expect_setting Main Left $((main_x * 15))
expect_setting Main Top $((main_y * 15))
for i in 0 1 2 3 4; do expect_setting Values "$i" "${amounts[i]}"; done
if setting Manager Left >/dev/null || setting Manager Top >/dev/null; then
  fail "settings.ini holds the range manager's position, Left=$(setting Manager Left)" \
    "Top=$(setting Manager Top) (it was moved to $manager_at): closing the main window must not" \
    "save it"
fi
say "settings.ini holds the main window's position and the five amounts, no range manager's"

step="5. start again"
start_program
poll 5 frame_at "$main" "$main_x" "$main_y" ||
  fail "the main window came back at $frame_x,$frame_y, not at $main_x,$main_y"
activate "$main"
click_at "$main" "${nav_call[@]}"
expect_amount 0 "${amounts[0]}"
expect_amount 1 "${amounts[1]}"
click_at "$main" "${nav_raise[@]}"
for i in 2 3 4; do expect_amount "$i" "${amounts[i]}"; done
say "the main window is back at $main_x,$main_y with the five amounts"
close_program
say "passed"
