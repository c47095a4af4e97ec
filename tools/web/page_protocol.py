#!/usr/bin/env python3
"""Writes the numbers the browser program and its page share into the page's script.

    python3 tools/web/page_protocol.py PAGE_PROTOCOL_H OUT_JS

Reads the enums of src/platform/web/PageProtocol.h (`enum class PageEvent`,
`enum class PageRecord` and `enum BatchMode`, every member with its number) and
writes OUT_JS, a --pre-js file defining HF_PAGE = {event: {NAME: N, ...},
record: {NAME: N, ...}, batch: {NAME: N, ...}}; a batch mode's leading k is
dropped (kClear is HF_PAGE.batch.Clear). Exits 1, naming what it missed,
when an enum is not there or a member has no number.
"""
import json
import re
import sys

ENUMS = {
    "event": r"enum\s+class\s+PageEvent\b[^{]*\{(.*?)\}",
    "record": r"enum\s+class\s+PageRecord\b[^{]*\{(.*?)\}",
    "batch": r"enum\s+BatchMode\b[^{]*\{(.*?)\}",
}


def members(header, pattern, what):
    found = re.search(pattern, header, re.S)
    if not found:
        raise ValueError(f"no {what} enum")
    table = {}
    for entry in filter(None, (e.strip() for e in found.group(1).split(","))):
        named = re.fullmatch(r"k?([A-Za-z]\w*)\s*=\s*(\d+)", entry)
        if not named:
            raise ValueError(f"{what}: {entry!r} has no number")
        table[named.group(1)] = int(named.group(2))
    return table


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    header = open(argv[1], encoding="utf-8").read()
    try:
        tables = {name: members(header, pattern, name) for name, pattern in ENUMS.items()}
    except ValueError as error:
        print(f"page_protocol.py: {argv[1]}: {error}", file=sys.stderr)
        return 1
    with open(argv[2], "w", encoding="utf-8") as out:
        out.write("// Made by tools/web/page_protocol.py from PageProtocol.h: do not edit.\n")
        out.write(f"var HF_PAGE = {json.dumps(tables, sort_keys=True)};\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
