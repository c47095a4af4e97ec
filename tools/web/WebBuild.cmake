# The browser build (emcmake cmake, see tools/web/build.sh): the game alone,
# made small for its download. No threads and no exceptions; no tests, tools
# or desktop backend, which are programs for the machine that builds.
set(HEXFILL_TESTS OFF)
set(HEXFILL_SDL OFF)
set(HEXFILL_TOOLS OFF)
add_compile_options(-Oz -fno-exceptions)
add_link_options(-Oz -fno-exceptions)
