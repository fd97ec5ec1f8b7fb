#!/usr/bin/env bash
# Fails when a test suite is not named after the file that holds it, so a
# failing case's name says which file to open. A file FooTest.cpp holds the
# suites Foo, FooTest and Foo<Anything> (FooDamaged, FooWheel...). A suite too
# large for one file may be spread over files named after it and what each
# covers: RecordWriterOnCallerTest.cpp holds cases of RecordWriterTest (the
# suite's name without a trailing "Test" or "Fixture" begins the file's name).
# Test names never change between builds: rename or split the file, never the suite.
set -euo pipefail
cd "$(dirname "$0")/.."

failures=0
while IFS= read -r file; do
  stem=$(basename "$file" .cpp)
  stem=${stem%Test}
  while IFS= read -r suite; do
    subject=${suite%Test}
    subject=${subject%Fixture}
    [[ $suite == "$stem"* || $stem == "$subject"* ]] && continue
    echo "$file: the suite $suite is not named after its file; move it to ${suite%Test}Test.cpp or name the file after it"
    failures=$((failures + 1))
  done < <(grep -hoE '^[[:space:]]*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)[[:space:]]*\([[:space:]]*[A-Za-z0-9_]+' "$file" |
             sed -E 's/.*\([[:space:]]*//' | sort -u)
done < <(find tests -name '*.cpp' | sort)

if (( failures > 0 )); then
  echo "$failures suite(s) not named after their file (docs/ARCHITECTURE.md, Tests)"
  exit 1
fi
echo "suite names: every suite is named after its file"
