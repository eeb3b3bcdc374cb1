#!/usr/bin/env bash
# Sums up the GoogleTest results that a ctest run left in a folder (one XML file a test
# program's shard): every skipped test by name with its reason, so that nothing is left
# out without a word, then one line "N passed, N failed, N skipped".
#
#   tests/test_results.sh RESULTS_DIR [linux|windows]
#
# Under CI (CI set and not "false") a skip fails the run unless tests/allowed_skips.txt
# allows it on this system (the second argument, linux unless given): a test that stopped
# running reads as a failure, not as one more skip.
set -euo pipefail
dir=$1
system=${2:-linux}
allowed_file=$(dirname "$0")/allowed_skips.txt
shopt -s nullglob
files=("$dir"/*.xml)
if ((${#files[@]} == 0)); then
    echo "no test results in $dir: no GoogleTest program ran" >&2
    exit 1
fi
under_ci() { [ -n "${CI:-}" ] && [ "${CI:-}" != false ]; }
# The reason a skip of test name is allowed on this system, or nothing.
allowed_reason() {
    local where pattern reason
    while read -r where pattern reason; do
        [[ -z "$where" || "$where" == \#* ]] && continue
        [[ "$where" == any || "$where" == "$system" ]] || continue
        # shellcheck disable=SC2053 # the pattern is a glob
        if [[ "$1" == $pattern ]]; then
            echo "$reason"
            return
        fi
    done <"$allowed_file"
}
# GoogleTest writes one <testcase .../> a line, its result as an attribute; a skipped one
# is followed by <skipped message="..."> holding the reason.
summary=$(awk '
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
            printf "skipped\t%s\t%s\n", skippedNames[i], reason
        }
        printf "total\tGoogleTest: %d passed, %d failed, %d skipped\n", tests - failed - skipped, failed + 0, skipped + 0
    }
' "${files[@]}")
unlisted=0
while IFS=$'\t' read -r kind name reason; do
    if [ "$kind" = total ]; then
        echo "$name"
        continue
    fi
    if [ -n "$(allowed_reason "$name")" ]; then
        printf '   skipped: %s (%s)\n' "$name" "$reason"
    else
        printf '   skipped, NOT ALLOWED on %s by %s: %s (%s)\n' "$system" "$allowed_file" "$name" "$reason"
        unlisted=$((unlisted + 1))
    fi
done <<<"$summary"
if ((unlisted > 0)) && under_ci; then
    echo "FAILED: $unlisted test(s) skipped that tests/allowed_skips.txt does not allow on $system" >&2
    exit 1
fi
