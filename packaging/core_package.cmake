# The core for other programs: "cmake --install" (component "dev") puts the static library,
# the headers a caller needs under include/kalender/, a CMake package
# (find_package(KalenderCore), target Kalender::core) and a pkg-config file (kalender-core).
# The Debian packages do not carry it.
include(CMakePackageConfigHelpers)

# Only these headers are public; the rest of the core serves the two programs.
set(KAL_PUBLIC_HEADERS
    kalender.hpp
    calendar/calendar_facts.hpp
    calendar/day_info.hpp
    calendar/day_numbers.hpp
    calendar/easter.hpp
    calendar/holidays.hpp
    calendar/interest_days.hpp
    calendar/legal_time.hpp
    calendar/moon.hpp
    calendar/named_days.hpp
    calendar/periods.hpp
    calendar/regions.hpp
    calendar/sun_times.hpp
    calendar/working_days.hpp
    numbers/interest.hpp
    services/clock.hpp
    texts/deadlines.hpp
    texts/ics.hpp
    texts/interest_lists.hpp
    texts/interest_report.hpp
    texts/interest_run.hpp
    texts/period_text.hpp
    texts/value_date.hpp)
foreach(header IN LISTS KAL_PUBLIC_HEADERS)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/core/${header}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kalender/${folder} COMPONENT dev)
endforeach()

set(KAL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/KalenderCore)
install(TARGETS kal_core EXPORT KalenderCoreTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT KalenderCoreTargets NAMESPACE Kalender:: DESTINATION ${KAL_CMAKE_DIR}
        COMPONENT dev)
configure_file(KalenderCoreConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/KalenderCoreConfig.cmake
               COPYONLY)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/KalenderCoreConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/KalenderCoreConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/KalenderCoreConfigVersion.cmake
        DESTINATION ${KAL_CMAKE_DIR} COMPONENT dev)

# Relative to its own folder, so the file stays right under any --prefix.
file(RELATIVE_PATH KAL_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(kalender-core.pc.in ${CMAKE_CURRENT_BINARY_DIR}/kalender-core.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kalender-core.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
