#!/bin/sh
# Firefox on an X display of its own (drivers/firefox.mjs launches it through this): two
# Firefox windows on one display cover each other, and a covered one now and then loses
# a drag's touches. Xvfb's number is looked for from one the process id gives, so that
# browsers started at once do not reach for the same one.
exec xvfb-run -a -n "$((100 + $$ % 800))" -s "-screen 0 1600x1200x24 -nolisten tcp" \
    "${HEXFILL_FIREFOX:-/usr/bin/firefox-esr}" "$@"
