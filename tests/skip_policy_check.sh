#!/usr/bin/env bash
# tests/test_results.sh under CI fails a run with a skip that tests/allowed_skips.txt does not
# allow on its system, and passes one whose skips it allows (GoogleTest results made here).
#
#   tests/skip_policy_check.sh SOURCE_DIR
set -euo pipefail
results=$1/tests/test_results.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One shard's results: a test passed, and the skips given as "Suite Name" pairs.
shard() {
    local dir=$1
    shift
    mkdir -p "$dir"
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<testsuites tests="1">'
        echo '  <testsuite name="Passing" tests="1">'
        echo '    <testcase name="Works" file="x.cpp" line="1" status="run" result="completed" time="0" classname="Passing" />'
        echo '  </testsuite>'
        while (($#)); do
            echo "    <testcase name=\"$2\" file=\"x.cpp\" line=\"2\" status=\"run\" result=\"skipped\" time=\"0\" classname=\"$1\">"
            echo '      <skipped message="x.cpp:2&#x0A;why &quot;here&quot;"><![CDATA[]]></skipped>'
            echo '    </testcase>'
            shift 2
        done
        echo '</testsuites>'
    } >"$dir/shard.xml"
}
failures=0
expect() { # status, system, dir, what
    local got=0
    CI=true bash "$results" "$3" "$2" >"$work/out" 2>&1 || got=$?
    if ((got != $1)); then
        echo "FAILED: $4: status $got, expected $1"
        cat "$work/out"
        failures=$((failures + 1))
    fi
}
shard "$work/none"
expect 0 linux "$work/none" "no skip"
shard "$work/unlisted" NumberText IgnoresTheProcessLocale
expect 1 linux "$work/unlisted" "a skip no line allows"
shard "$work/allowed" PrivilegedRun FilesItCreatesAreTheUsers Files/UnreadableVarIni \
    WriteRefusesCheckReportsAndNothingChanges/ModeNone
expect 0 linux "$work/allowed" "skips allowed on linux"
shard "$work/windowsOnly" WindowsFolder ThenXdgConfig
expect 1 linux "$work/windowsOnly" "a skip allowed on windows alone, on linux"
expect 0 windows "$work/windowsOnly" "a skip allowed on windows, on windows"
# Outside CI the unlisted skip is said, not failed.
if ! CI= bash "$results" "$work/unlisted" >"$work/out" 2>&1 || ! grep -q "NOT ALLOWED" "$work/out"; then
    echo "FAILED: outside CI an unlisted skip is named and the run passes"
    cat "$work/out"
    failures=$((failures + 1))
fi
((failures == 0)) && echo "the skip policy holds"
exit $((failures != 0))
