#!/usr/bin/env bash
# The catalogue check fails on what a translator has still to do, and names it: a new text
# marked in a window (QT_TRANSLATE_NOOP) or in the core (ZARVEL_TR_NOOP) that the .ts files
# lack, and a text left unfinished in one language; the catalogue as committed passes.
set -euo pipefail
source_dir=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r "$source_dir/src" "$source_dir/translations" "$source_dir/scripts" "$root/"
check() { bash "$root/scripts/check-translations.sh" >"$root/out" 2>&1; }
fail() {
    echo "FAILED: $*"
    cat "$root/out"
    exit 1
}

check || fail "the committed catalogue does not pass"

# New texts, one in a window, one in the core.
cat >"$root/src/ui/zz_new_text.cpp" <<'CPP'
#include <QtGlobal>
const char* const kNew = QT_TRANSLATE_NOOP("zarvel::ui", "Un texte tout neuf");
CPP
cat >"$root/src/core/zz_new_text.cpp" <<'CPP'
#include "core/texts.h"
const char* const kCoreNew = ZARVEL_TR_NOOP("zarvel", "Une phrase du noyau");
CPP
if check; then fail "new texts without translations pass"; fi
for language in en de it; do
    grep -q "^$language: src/ui/zz_new_text.cpp:2: \[zarvel::ui\] \"Un texte tout neuf\"" "$root/out" ||
        fail "the window's new text is not named for $language"
    grep -q "^$language: src/core/zz_new_text.cpp:2: \[zarvel\] \"Une phrase du noyau\"" "$root/out" ||
        fail "the core's new text is not named for $language"
done
rm "$root/src/ui/zz_new_text.cpp" "$root/src/core/zz_new_text.cpp"
check || fail "the catalogue does not pass again once the new texts are gone"

# One translation left unfinished in German only.
python3 - "$root/translations/zarvel_de.ts" <<'PY'
import re, sys
path = sys.argv[1]
text = open(path, encoding="utf-8").read()
text, count = re.subn(r"(<source>Annuler</source>\s*<translation)>", r'\1 type="unfinished">', text, count=1)
assert count == 1, "no Annuler in the German catalogue"
open(path, "w", encoding="utf-8").write(text)
PY
if check; then fail "an unfinished German translation passes"; fi
grep -q '^de: src/.*"Annuler" has no finished translation' "$root/out" || fail "the unfinished text is not named"
if grep -q '^\(en\|it\): ' "$root/out"; then fail "other languages named for a German gap"; fi
echo "the catalogue check names every missing and unfinished text"
