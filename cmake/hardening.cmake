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

if(KAL_HARDENING)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-Wdate-time -fstack-protector-strong -Wformat -Werror=format-security)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
