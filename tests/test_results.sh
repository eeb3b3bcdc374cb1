#!/usr/bin/env bash
# Sums up the GoogleTest results that a ctest run left in a folder (one XML file a test
# program's shard): every skipped test by name with its reason, so that nothing is left
# out without a word, then one line "N passed, N failed, N skipped".
#
#   tests/test_results.sh RESULTS_DIR
set -euo pipefail
dir=$1
shopt -s nullglob
files=("$dir"/*.xml)
if ((${#files[@]} == 0)); then
    echo "no test results in $dir: no GoogleTest program ran" >&2
    exit 1
fi
# GoogleTest writes one <testcase .../> a line, its result as an attribute; a skipped one
# is followed by <skipped message="..."> holding the reason.
awk '
    function attribute(line, name,    m) {
        if (match(line, " " name "=\"[^\"]*\"")) {
            m = substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
            return m
        }
        return ""
    }
    /<testcase / {
        tests++
        current = attribute($0, "classname") "." attribute($0, "name")
        if ($0 ~ /result="skipped"/) { skipped++; skippedNames[skipped] = current }
        next
    }
    /<failure / { failedNames[current] = 1 }
    /<skipped / { reasons[current] = attribute($0, "message") }
    END {
        for (name in failedNames) failed++
        for (i = 1; i <= skipped; i++) {
            reason = reasons[skippedNames[i]]
            gsub(/&#x0A;/, " ", reason); gsub(/&quot;/, "\"", reason); gsub(/&apos;/, "'\''", reason)
            gsub(/&lt;/, "<", reason); gsub(/&gt;/, ">", reason); gsub(/&amp;/, "\\&", reason)
            printf "   skipped: %s (%s)\n", skippedNames[i], reason
        }
        printf "GoogleTest: %d passed, %d failed, %d skipped\n", tests - failed - skipped, failed + 0, skipped + 0
    }
' "${files[@]}"
