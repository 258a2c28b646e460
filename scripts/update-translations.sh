#!/usr/bin/env bash
# Brings the translation catalogues in resources/translations up to date with the texts
# of the application's sources (new texts come in unfinished, vanished ones go).
# The build compiles the catalogues; run this after changing user-visible texts.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for lang in de es fr it; do
  "$lupdate" -silent -no-obsolete -locations none -target-language "$lang" app -ts "resources/translations/luqt_$lang.ts"
done
