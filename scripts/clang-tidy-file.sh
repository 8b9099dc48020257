#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy on one source file of a build, as the ClangTidy
# tests do. A clean result is remembered until the file's object is built again (which a
# change to the file or to any header it includes causes) or .clang-tidy changes, so a test
# run after a small change checks only what it touched.
# Arguments: CLANG_TIDY BUILD_DIR SOURCE
set -euo pipefail
tidy="$1"
build="$2"
source="$3"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

object="$(/usr/bin/python3 - "$build" "$source" <<'PY'
import json, os, shlex, sys
build, source = sys.argv[1:]
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    if entry["file"] == source:
        args = shlex.split(entry["command"])
        print(os.path.join(entry["directory"], args[args.index("-o") + 1]))
        break
PY
)"
[ -n "$object" ] || { echo "not in $build/compile_commands.json: $source" >&2; exit 1; }
stamp="$build/clang-tidy/${source#"$root"/}.clean"
if [ "$stamp" -nt "$object" ] && [ "$stamp" -nt "$root/.clang-tidy" ]; then
    echo "clean, and unchanged since"
    exit 0
fi
"$tidy" -p "$build" --quiet "$source"
mkdir -p "$(dirname "$stamp")"
touch "$stamp"
