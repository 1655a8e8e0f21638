#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the language file, its check and the format directives with libFuzzer for a while (default 60 s):
#   tools/fuzz-language-file.sh [seconds] [libFuzzer options...]
# Starts from tests/fuzz/corpus/language_file and the shipped files below; what it finds new is kept in
# build/fuzz/corpus/language_file. See tools/fuzz.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
shift || true
exec "$top/tools/fuzz.sh" language_file "$seconds" -max_len=90000 "$@" -- "$top/data/languages.ini"
