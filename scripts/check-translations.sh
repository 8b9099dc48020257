#!/usr/bin/env bash
# Fails when a text the sources mark for translation is missing from a catalog, left
# unfinished there, or when a catalog keeps a text the sources no longer have: each catalog
# is brought up to the sources in a temporary copy, as update_translations would, and read.
# Usage: check-translations.sh LUPDATE SOURCE_DIR CATALOG...
set -euo pipefail
lupdate="$1"
src="$2"
shift 2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mapfile -t sources < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)

faults=0
for catalog in "$@"; do
    copy="$work/$(basename "$catalog")"
    cp "$catalog" "$copy"
    "$lupdate" -locations none -no-obsolete -silent -I "$src" "${sources[@]}" -ts "$copy"
    python3 - "$catalog" "$copy" <<'PY' || faults=$((faults + 1))
import sys
import xml.etree.ElementTree as tree

# A carriage return is written as <byte value="xd"/>, an element inside the text.
def text(element):
    return "".join(element.itertext()) if element is not None else ""

def messages(path):
    found = {}
    for context in tree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            done = (translation is not None and translation.get("type", "") == ""
                    and text(translation) != "")
            found[(name, text(message.find("source")), text(message.find("comment")))] = done
    return found

catalog, updated = sys.argv[1], sys.argv[2]
before, after = messages(catalog), messages(updated)
faults = [f"{catalog}: {c}: {s!r} is not translated" for (c, s, _), done in after.items()
          if not done]
faults += [f"{catalog}: {c}: {s!r} is no longer in the sources" for (c, s, n) in before
           if (c, s, n) not in after]
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    print(f"{len(faults)} fault(s): update the catalog (cmake --build BUILD --target "
          "update_translations) and translate what it marks unfinished", file=sys.stderr)
    sys.exit(1)
print(f"{catalog}: every one of {len(after)} texts translated")
PY
done
exit $((faults > 0))
