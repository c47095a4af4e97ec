#!/usr/bin/env python3
"""Serves the browser build on this machine only, to try it in a browser.

    python3 tools/web/serve.py [PORT] [--dir SITE_DIR] [--quiet]

PORT defaults to 8080 (0 picks a free one); SITE_DIR defaults to build/web. It
prints the address once it listens. Every answer says "no-cache", so that a
reload after a new build revalidates (the service worker still serves offline).
"""
import argparse
import http.server
import sys
from functools import partial
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".html": "text/html; charset=utf-8",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def parse(argv):
    parser = argparse.ArgumentParser(description="Serves hexfill's browser build on 127.0.0.1.")
    parser.add_argument("port", nargs="?", type=int, default=8080)
    parser.add_argument("--dir", type=Path, default=ROOT / "build" / "web")
    parser.add_argument("--quiet", action="store_true", help="no line for each request")
    return parser.parse_args(argv)


def main(argv):
    options = parse(argv)
    if not (options.dir / "index.html").is_file():
        print(f"serve.py: no site in {options.dir}: build it first (tools/web/build.sh)", file=sys.stderr)
        return 1
    handler = partial(SiteHandler, directory=str(options.dir))
    SiteHandler.quiet = options.quiet
    with http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler) as server:
        print(f"serving {options.dir} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
