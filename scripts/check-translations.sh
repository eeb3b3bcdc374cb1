#!/usr/bin/env bash
# The program's catalogue of texts, kept by Qt's lupdate.
#
#   bash scripts/check-translations.sh                  # fails when a text is missing
#   bash scripts/check-translations.sh --update TS...   # updates these .ts files from src/
#
# The check runs lupdate over src/ into a temporary copy of translations/zarvel_*.ts and
# prints each text that the sources hold and that a .ts file lacks or leaves unfinished,
# with its language, its location and its context; it fails when there is one. The
# update is what `cmake --build <dir> --target zarvel_lupdate` runs. LUPDATE names Qt's
# lupdate when it is not on the PATH nor in /usr/lib/qt6/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-$(command -v lupdate || command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)}
[[ -x $LUPDATE ]] || { echo "check-translations: Qt's lupdate not found (Debian: qt6-l10n-tools); set LUPDATE" >&2; exit 2; }
# The core's texts are marked with ZARVEL_TR_NOOP, read as QT_TRANSLATE_NOOP.
options=(-silent -locations absolute -source-language fr_FR
         -tr-function-alias QT_TRANSLATE_NOOP+=ZARVEL_TR_NOOP -extensions cpp,h)

if [[ ${1:-} == --update ]]; then
    shift
    exec "$LUPDATE" "${options[@]}" src -ts "$@"
fi

shopt -s nullglob
catalogue=(translations/zarvel_*.ts)
(( ${#catalogue[@]} )) || { echo "check-translations: no translations/zarvel_*.ts" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/translations"
cp "${catalogue[@]}" "$tmp/translations/"
"$LUPDATE" "${options[@]}" src -ts "$tmp"/translations/zarvel_*.ts
python3 - "$tmp/translations" "$PWD" <<'PY'
import glob, os, re, sys
import xml.etree.ElementTree as ET

folder, root = sys.argv[1], sys.argv[2]
missing = 0
for ts in sorted(glob.glob(os.path.join(folder, "zarvel_*.ts"))):
    language = re.search(r"zarvel_(\w+)\.ts$", ts).group(1)
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if kind != "unfinished" and (translation.text or message.find("translation/numerusform") is not None):
                continue
            where = "?"
            location = message.find("location")
            if location is not None:
                path = os.path.normpath(os.path.join(folder, location.get("filename")))
                where = f"{os.path.relpath(path, root)}:{location.get('line')}"
            source = (message.findtext("source") or "").replace("\n", "\\n")
            print(f"{language}: {where}: [{name}] \"{source}\" has no finished translation")
            missing += 1
if missing:
    print(f"check-translations: {missing} text(s) without a finished translation: translate them in "
          "translations/zarvel_*.ts (bash scripts/check-translations.sh --update translations/zarvel_*.ts, "
          "then Qt Linguist)", file=sys.stderr)
    sys.exit(1)
print("check-translations: every text of src/ is translated in " +
      ", ".join(sorted(re.search(r"zarvel_(\w+)\.ts$", t).group(1) for t in glob.glob(os.path.join(folder, "*.ts")))))
PY
