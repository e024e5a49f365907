#!/usr/bin/env bash
# Runs the tree's scripts/lint, .clang-format and .clang-tidy over a small git tree with one
# planted fault of each kind, and says whether each case came out as it should.
set -uo pipefail
project=$1
tree=$(mktemp -d)
# The lint keeps a failing run's log in the temp folder for the reader: here it goes with the tree.
scratch=$(mktemp -d)
trap 'rm -rf "$tree" "$scratch"' EXIT
export TMPDIR=$scratch
mkdir -p "$tree/scripts" "$tree/src" "$tree/build/default"
cp "$project/scripts/lint" "$project/scripts/tidy-batches" "$tree/scripts/"
cp "$project/.clang-format" "$project/.clang-tidy" "$tree/"
cat >"$tree/src/Good.cpp" <<'CPP'
#include <string>
#include <utility>

int length(std::string text) {
    std::string kept = std::move(text);
    return int(kept.size());
}
CPP
# Out of the style: the body on the signature's line, two-space indent.
printf 'int twice(int x) {\n  return x * 2; }\n' >"$tree/src/Drifted.cpp"
# A use after move, which bugprone-use-after-move finds.
cat >"$tree/src/Moved.cpp" <<'CPP'
#include <string>
#include <utility>

std::size_t moved(std::string text) {
    std::string other = std::move(text);
    return text.size() + other.size();
}
CPP
printf '[%s,%s,%s]\n' \
  "{\"directory\": \"$tree\", \"file\": \"src/Good.cpp\", \"command\": \"c++ -std=c++20 -c src/Good.cpp\"}" \
  "{\"directory\": \"$tree\", \"file\": \"src/Drifted.cpp\", \"command\": \"c++ -std=c++20 -c src/Drifted.cpp\"}" \
  "{\"directory\": \"$tree\", \"file\": \"src/Moved.cpp\", \"command\": \"c++ -std=c++20 -c src/Moved.cpp\"}" \
  >"$tree/build/default/compile_commands.json"
cd "$tree" && git init -q . && git add -A

passed=0
expect() {  # expect NAME STATUS-WANTED PATTERN-WANTED PATTERN-UNWANTED -- command...
  local name=$1 want=$2 has=$3 hasnot=$4
  shift 5
  local out status
  out=$("$@" 2>&1)
  status=$?
  if [ "$status" = "$want" ] && grep -q -- "$has" <<<"$out" && { [ -z "$hasnot" ] || ! grep -q -- "$hasnot" <<<"$out"; }; then
    passed=$((passed + 1))
  else
    echo "planted: $name: exit $status (wanted $want), output:"
    echo "$out"
  fi
}
expect "format names the drifted source only" 1 "src/Drifted.cpp" "Good.cpp" -- bash scripts/lint format
expect "format --fix mends it" 0 "formatted 1 files" "" -- bash scripts/lint format --fix
expect "format passes after the fix" 0 "every source" "" -- bash scripts/lint format
expect "tidy names the use after move only" 1 "Moved.cpp:6:.*bugprone-use-after-move" "Good.cpp" -- bash scripts/lint tidy
# A second definition of Good.cpp's function: the batch of all four fails to compile, so it is
# checked in halves, which keep the twins apart; the compiler's word on the batch is no finding.
cp src/Good.cpp src/Twin.cpp
python3 - build/default/compile_commands.json <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))
entries.append(dict(entries[0], file="src/Twin.cpp", command="c++ -std=c++20 -c src/Twin.cpp"))
json.dump(entries, open(sys.argv[1], "w"))
PY
expect "tidy checks a batch holding a name twice in halves" 1 "a batch of 4 checked in halves" "" -- bash scripts/lint tidy
expect "and names the use after move only" 1 "Moved.cpp:6:.*bugprone-use-after-move" "^/.*redefinition" -- bash scripts/lint tidy
echo "planted: $passed cases as expected"
