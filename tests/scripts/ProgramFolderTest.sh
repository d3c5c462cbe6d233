#!/usr/bin/env bash
# The program folder holds the program: its only programs are Client and the
# demo community (beside its libraries and data); none of the developers'
# programs (corvane_tool: contact sheets, demos, skntool, RoomProbe, ...)
# lies in it, and no test, benchmark or script looks for one there (they are
# in the tools folder, CORVANE_TOOLS_DIR).
# Usage: ProgramFolderTest.sh <program folder> <source root> <tool>...
set -uo pipefail
program=$1
source=$2
shift 2
failures=0
for file in "$program"/*; do
  name=$(basename "$file")
  case $name in Client | community | *.so) continue ;; esac
  if [ -f "$file" ] && [ -x "$file" ]; then
    echo "FAIL: $file: only Client and community are programs of the program folder (build it with corvane_tool)"
    failures=$((failures + 1))
  fi
done
names=$(IFS='|'; echo "$*")
# A path made of the program folder and a tool's name, in C++ or a script.
if hits=$(cd "$source" && grep -rEn --include='*.cpp' --include='*.h' --include='*.txt' --include='*.cmake' \
    "((CORVANE_PROGRAM_DIR|kProgram)[^;]{0,40}[\"/]|program/)(${names})\"" tests bench fuzz tools Client 2>/dev/null); then
  echo "FAIL: looked for in the program folder; these are in CORVANE_TOOLS_DIR (CorvaneTestPaths.h):"
  echo "$hits"
  failures=$((failures + 1))
fi
if hits=$(cd "$source" && grep -En "program/(${names})\b" scripts/* .ci/* 2>/dev/null); then
  echo "FAIL: a script looks for a developer's program in the program folder (it is in the build's devtools/):"
  echo "$hits"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "the program folder holds no developer's program"
exit $((failures > 0))
