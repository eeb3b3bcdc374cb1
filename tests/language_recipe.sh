#!/usr/bin/env bash
# docs/languages.md's recipe for a new language, followed in a copy of the sources: Spanish,
# "ESP", is one row of src/core/languages.h, its legend file in data/Lang, and its
# translations/zarvel_es.ts made by the lupdate target. Before the .ts is made the table's
# check of the translations fails; after it the language tests of the copy (the command
# line's --lang and session language, the general editor's load and OK) hold for Spanish
# as for the others, and the build takes the new .ts into the program.
#
#   bash tests/language_recipe.sh SOURCE CXX BUILD_TYPE SANITIZE [LAUNCHER]
#
# Only what the check needs is built (the core, the modules' tables, the command line and
# the language tests); with ccache most of it comes from the cache of the first build.
set -euo pipefail
source_dir=$1 compiler=$2 build_type=$3 sanitize=$4 launcher=${5:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zarvel-language.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "language_recipe: $*" >&2; exit 1; }

copy=$scratch/src
mkdir "$copy"
tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$copy" -xf -

# 1. One row in the table.
table=$copy/src/core/languages.h
row='    {"ESP", "es", 0,      ZARVEL_TR_NOOP("CGeneralForm", "Espagnol"), ") ;Langue espagnol"},'
awk -v row="$row" '{ print } /^    \{"ITA", "it",/ { print row }' "$table" >"$table.new"
mv "$table.new" "$table"
grep -qF '{"ESP", "es"' "$table" || fail "the row was not added to $table"
# 2. The add-on's legend file (here a stand-in: the English one).
cp "$copy/data/Lang/ZarvelMsg_ENG.txt" "$copy/data/Lang/ZarvelMsg_ESP.txt"

build=$scratch/build
export CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S "$copy" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="$build_type" \
      -DZARVEL_SANITIZE="$sanitize" ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} \
      -DZARVEL_NEW_LANGUAGES=es >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; fail "configure"; }
cmake --build "$build" --target language_tests -j2 >"$scratch/build.log" 2>&1 || { tail -40 "$scratch/build.log"; fail "build"; }

tests=$build/language_tests
export LSAN_OPTIONS=suppressions=$copy/tests/lsan.supp ZARVEL_NEW_LANGUAGE=ESP
# Without its translations the language is caught, not skipped.
if "$tests" --gtest_filter='LanguageTable.EachLanguageButFrenchHasItsTranslations*' >"$scratch/before.log" 2>&1; then
    cat "$scratch/before.log"
    fail "a language without translations/zarvel_es.ts passed the check"
fi
grep -q 'EachLanguageButFrenchHasItsTranslations.*FAILED\|FAILED.*EachLanguageButFrenchHasItsTranslations' \
    "$scratch/before.log" || { cat "$scratch/before.log"; fail "the check did not fail as a test"; }

# 3. The lupdate target makes zarvel_es.ts.
cmake --build "$build" --target zarvel_lupdate >"$scratch/lupdate.log" 2>&1 || { cat "$scratch/lupdate.log"; fail "lupdate"; }
ts=$copy/translations/zarvel_es.ts
[[ -f $ts ]] || fail "zarvel_lupdate made no $ts"
grep -q '<source>Espagnol</source>' "$ts" || fail "$ts lacks the new caption"

# The language is now held to every check of the others.
"$tests" >"$scratch/after.log" 2>&1 || { cat "$scratch/after.log"; fail "the language tests fail with ESP"; }
grep -q '\[  PASSED  \]' "$scratch/after.log" || { cat "$scratch/after.log"; fail "no test ran"; }

# The build takes the new .ts into the program (CMake finds it in translations/).
cmake --build "$build" --target i18n/zarvel_es.qm >"$scratch/qm.log" 2>&1 || { cat "$scratch/qm.log"; fail "no zarvel_es.qm target"; }
[[ -s $build/i18n/zarvel_es.qm ]] || fail "zarvel_es.qm was not made"
echo "language_recipe: ESP added in one row: --lang ESP, the session's es, the general editor's OK, zarvel_es.ts and .qm"
