#!/usr/bin/env bash
# The include check passes on a tree whose includes follow its CMake targets
# and fails, naming the file, on each planted include of an upper layer and
# on each part of a window that includes the window's header.
# Usage: CheckIncludesTest.sh <source root of the project>
set -uo pipefail
project=$1
check="$project/scripts/check-includes"
fixture="$project/tests/scripts/data/layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The targets do not depend on what the files include, so the fixture is
# configured once; each case plants one include line (none when empty; no
# target of the fixture links Qt) in a fresh copy of one file and runs the
# check, printing its output.
cp -r "$fixture" "$work/src"
cmake -S "$work/src" -B "$work/build" >/dev/null 2>&1 || { echo "FAIL: the fixture does not configure"; exit 1; }
run_case() {
  local file=$1 include=$2
  rm -rf "$work/src/Platform" "$work/src/Client"
  cp -r "$fixture/Platform" "$work/src/Platform"
  cp -r "$fixture/Client" "$work/src/Client"
  case "$include" in
    "") ;;
    "<"*) printf '#include %s\n' "$include" >>"$work/src/$file" ;;
    *) printf '#include "%s"\n' "$include" >>"$work/src/$file" ;;
  esac
  "$check" "$work/build"
}

# file | planted include | expected: pass or fail
cases=(
  "||pass"
  "Platform/Base/Geometry.h|Platform/Gui/Window.h|fail"
  "Platform/Base/Geometry.cpp|Platform/Gui/Widget.h|fail"
  "Platform/Gui/Widget.h|Platform/Base/Geometry.h|pass"
  "Platform/Contracts/Socket.h|Platform/Base/Geometry.h|pass"
  "Platform/Gui/Window.cpp|Platform/Contracts/Socket.h|pass"
  "Platform/Base/Geometry.h|Platform/Contracts/Socket.h|fail"
  "Platform/Contracts/Socket.h|Platform/Gui/Window.h|fail"
  "Platform/Base/Geometry.cpp|<QString>|fail"
  "Platform/Room/RoomHigh.cpp|Platform/Gui/Widget.h|pass"
  "Platform/Room/RoomViews.h|Platform/Base/Geometry.h|pass"
  "Platform/Room/RoomViews.h|Platform/Gui/Window.h|fail"
  "Platform/Room/RoomLow.h|Platform/Gui/Window.h|fail"
  "Client/ClientUI/Room/RoomMicrophones.cpp|Client/ClientUI/Room/frmRoom.h|fail"
  "Client/ClientUI/RoomViews/RoomGifts.cpp|Client/ClientUI/Room/frmRoom.h|fail"
  "Client/ClientUI/Room/RoomConnection.cpp|Client/ClientUI/Room/frmRoom.h|pass"
  "Client/ClientUI/HallRooms/HallRooms.cpp|Client/ClientUI/Room/frmRoom.h|pass"
  "Client/ClientUI/Hall/HallConnection.cpp|Client/ClientUI/HallWindows/frmHall.h|fail"
  "Client/ClientUI/UserList/UserListView.cpp|Client/ClientUI/UserList/UserListPanel.h|fail"
  "Client/ClientUI/UserList/UserListPanelInput.cpp|Client/ClientUI/UserList/UserListPanel.h|pass"
)
for c in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$c"
  output=$(run_case "$file" "$include")
  code=$?
  if [ "$expected" = pass ] && [ $code -ne 0 ]; then
    echo "FAIL: '$file' including '$include' should pass; got $code:"
    echo "$output"
    failures=1
  elif [ "$expected" = fail ] && { [ $code -ne 1 ] || ! grep -q "^$file:.*includes $include" <<<"$output"; }; then
    echo "FAIL: '$file' including '$include' should be reported; got $code:"
    echo "$output"
    failures=1
  fi
done
exit $failures
