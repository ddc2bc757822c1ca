# The hardening Debian builds its packages with (dpkg-buildflags with hardening=+all on
# bookworm): fortified libc calls, strong stack protector, format checks, and a read-only
# relocation table resolved at start. Release builds only: _FORTIFY_SOURCE needs the
# optimiser, and the sanitizer and fuzz builds bring their own checks.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(KAL_HARDENING_DEFAULT ON)
else()
  set(KAL_HARDENING_DEFAULT OFF)
endif()
option(KAL_HARDENING "Build with Debian's hardening flags" ${KAL_HARDENING_DEFAULT})

set(KAL_HARDENING_DEFINITIONS _FORTIFY_SOURCE=2)
set(KAL_HARDENING_COMPILE_OPTIONS -Wdate-time -fstack-protector-strong -Wformat
                                  -Werror=format-security)
if(KAL_HARDENING)
  add_compile_definitions(${KAL_HARDENING_DEFINITIONS})
  add_compile_options(${KAL_HARDENING_COMPILE_OPTIONS})
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# For a folder whose own code measures rather than ships (the benchmarks): compiled as before,
# so that figures before and after the hardening time the hardened libraries inside the same
# measuring loops. Hardening a loop itself costs up to a fifth of a 100 ns call.
macro(kal_measuring_code_unhardened)
  get_property(kal_definitions DIRECTORY PROPERTY COMPILE_DEFINITIONS)
  get_property(kal_options DIRECTORY PROPERTY COMPILE_OPTIONS)
  list(REMOVE_ITEM kal_definitions ${KAL_HARDENING_DEFINITIONS})
  list(REMOVE_ITEM kal_options ${KAL_HARDENING_COMPILE_OPTIONS})
  set_property(DIRECTORY PROPERTY COMPILE_DEFINITIONS ${kal_definitions})
  set_property(DIRECTORY PROPERTY COMPILE_OPTIONS ${kal_options})
endmacro()
