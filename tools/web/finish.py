#!/usr/bin/env python3
"""Finishes the browser build's site folder: the last step of tools/web/build.sh.

    python3 tools/web/finish.py SITE_DIR

Copies the page shell (index.html, manifest.webmanifest) into SITE_DIR, paints the
home-screen icons into SITE_DIR/icons/ from the desktop window's icon's design, and writes
SITE_DIR/sw.js: the service worker with the list of every file in SITE_DIR and a
version hashed from their contents. Run it after everything else is in SITE_DIR;
running it again gives the same files.

The icons are painted, each at its own size, by the art generator (hexfill-art
--web-icons): $HEXFILL_ART, else the newest build/*/tools/art/hexfill-art
(tools/web/build.sh builds one when there is none). Without it the site is not
finished: no icon is made any other way.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import urllib.parse
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WEB = ROOT / "web"  # the page shell: index.html, manifest.webmanifest, sw.js
SHELL_FILES = ("index.html", "manifest.webmanifest")
# The icons the manifest and the page name, as the art generator paints them (kWebIcons
# in tools/art/DesktopIcons.cpp).
ICONS = ("icon-32.png", "icon-192.png", "icon-512.png", "icon-maskable-512.png")

def icon_painter():
    """The art generator to paint the icon with, or None."""
    chosen = os.environ.get("HEXFILL_ART")
    if chosen is not None:
        return Path(chosen) if chosen else None
    built = [p for p in ROOT.glob("build/*/tools/art/hexfill-art") if os.access(p, os.X_OK)]
    return max(built, key=lambda p: p.stat().st_mtime, default=None)


class IconError(Exception):
    pass


def paint_icons(site):
    """Paints every icon into SITE/icons with the art generator; names the painter."""
    painter = icon_painter()
    if not painter:
        raise IconError("no art generator (hexfill-art) to paint them: build it, or set HEXFILL_ART")
    folder = site / "icons"
    folder.mkdir(exist_ok=True)
    result = subprocess.run([str(painter), "--web-icons", str(folder)], capture_output=True, text=True)
    missing = [name for name in ICONS if not (folder / name).is_file()]
    if result.returncode != 0 or missing:
        raise IconError(f"{painter} --web-icons failed: {result.stderr.strip() or 'no ' + ', '.join(missing)}")
    return painter


def site_files(site):
    files = (p for p in site.rglob("*") if p.is_file() and p.relative_to(site).as_posix() != "sw.js")
    return sorted(p.relative_to(site).as_posix() for p in files)


def content_hash(site, files):
    digest = hashlib.sha256()
    for name in files:
        data = (site / name).read_bytes()
        digest.update(f"{name}\0{len(data)}\0".encode() + data)
    return digest.hexdigest()[:16]


def write_service_worker(site):
    files = site_files(site)
    build = {"version": content_hash(site, files), "files": [urllib.parse.quote(f) for f in files]}
    template = (WEB / "sw.js").read_text()
    lines = [f"const BUILD = {json.dumps(build)};" if line.startswith("const BUILD = ") else line
             for line in template.splitlines()]
    (site / "sw.js").write_text("\n".join(lines) + "\n")
    return build


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    site = Path(argv[1])
    if not site.is_dir():
        print(f"finish.py: {site} is not a folder", file=sys.stderr)
        return 2
    for name in SHELL_FILES:
        shutil.copyfile(WEB / name, site / name)
    try:
        painter = paint_icons(site)
    except (OSError, IconError) as error:
        print(f"finish.py: cannot paint the icons: {error}", file=sys.stderr)
        return 1
    build = write_service_worker(site)
    print(f"finish.py: {site}: {len(build['files'])} files, version {build['version']}; icons painted by {painter}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
