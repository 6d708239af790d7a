# Installation and the Debian package. `cmake --install` puts the two
# programs in bin/, the initial pair in share/lotto49/ (copied into a working
# directory by the user, see lotto49(1)), the manual pages, and in the
# documentation directory the README, the Debian changelog and the
# machine-readable copyright file. `make package` builds the .deb from the
# release build and checks it (scripts/check-package.sh).
include(GNUInstallDirs)

set(LOTTO49_MAINTAINER "The lotto49 developers <maintainers@lotto49.example>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")

# Directories the install step creates are 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS lotto49 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET lotto49-import)
  install(TARGETS lotto49-import RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET lotto49-tickets)
  install(TARGETS lotto49-tickets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The initial pairs of real draws: Saturday in share/lotto49/, Wednesday in
# share/lotto49/mittwoch/ (both have a datum.ini).
foreach(initial fsa49.ini datum.ini fsa49.sz fsa49.zd quoten.dat mittwoch/fmi49.ini mittwoch/datum.ini mittwoch/fmi49.sz
                mittwoch/fmi49.zd mittwoch/quoten.dat)
  if(EXISTS ${PROJECT_SOURCE_DIR}/data/${initial})
    get_filename_component(initial_dir ${initial} DIRECTORY)
    install(FILES ${PROJECT_SOURCE_DIR}/data/${initial} DESTINATION ${CMAKE_INSTALL_DATADIR}/lotto49/${initial_dir})
  endif()
endforeach()

# Manual pages and documents are installed compressed, as Debian expects:
# gzip -9n, which leaves the name and time stamp out of the header, so the
# bytes depend on the content alone.
find_program(LOTTO49_GZIP gzip REQUIRED)
set(lotto49_packaging_dir ${PROJECT_BINARY_DIR}/packaging)
set(lotto49_compressed "")
# lotto49_install_gzipped(SOURCE DESTINATION NAME): SOURCE as DESTINATION/NAME.gz.
function(lotto49_install_gzipped source destination name)
  set(compressed ${lotto49_packaging_dir}/${destination}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${lotto49_packaging_dir}/${destination}
    COMMAND ${LOTTO49_GZIP} -9nc ${source} > ${compressed}
    DEPENDS ${source} VERBATIM)
  install(FILES ${compressed} DESTINATION ${destination})
  set(lotto49_compressed ${lotto49_compressed} ${compressed} PARENT_SCOPE)
endfunction()

foreach(page lotto49.1 lotto49-import.1 lotto49-tickets.1)
  if(EXISTS ${PROJECT_SOURCE_DIR}/doc/${page})
    lotto49_install_gzipped(${PROJECT_SOURCE_DIR}/doc/${page} ${CMAKE_INSTALL_MANDIR}/man1 ${page})
  endif()
endforeach()
lotto49_install_gzipped(${PROJECT_SOURCE_DIR}/README.md ${CMAKE_INSTALL_DOCDIR} README.md)
if(EXISTS ${PROJECT_SOURCE_DIR}/data/README.md)
  lotto49_install_gzipped(${PROJECT_SOURCE_DIR}/data/README.md ${CMAKE_INSTALL_DOCDIR} README.initial-pair.md)
endif()
lotto49_install_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_INSTALL_DOCDIR} changelog.Debian)
add_custom_target(lotto49_compressed_docs ALL DEPENDS ${lotto49_compressed})

# The copyright file in Debian's machine-readable format: the header from
# packaging/, the licence text from LICENSE (one home for it), indented as a
# field body with "." for its empty lines.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" licence_start)
string(SUBSTRING "${licence}" ${licence_start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${lotto49_packaging_dir}/copyright.head @ONLY)
file(READ ${lotto49_packaging_dir}/copyright.head copyright)
file(WRITE ${lotto49_packaging_dir}/copyright.new "${copyright} ${licence}\n")
configure_file(${lotto49_packaging_dir}/copyright.new ${lotto49_packaging_dir}/copyright COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/copyright.in)
install(FILES ${lotto49_packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lotto49)

# The package's version and date come from the newest entry of the Debian
# changelog: "lotto49 (UPSTREAM-REVISION) ..." and the date of its trailer.
# That date is the time stamp of every file in the package (SOURCE_DATE_EPOCH),
# so that two builds of the same sources give the same bytes.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_lines)
list(GET changelog_lines 0 changelog_head)
if(NOT changelog_head MATCHES "^lotto49 \\(([^)-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/changelog: the first line is no entry of lotto49: ${changelog_head}")
endif()
set(lotto49_changelog_version ${CMAKE_MATCH_1})
set(lotto49_debian_revision ${CMAKE_MATCH_2})
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 changelog_trailer)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
                OUTPUT_VARIABLE lotto49_source_date OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "packaging/changelog: cannot read the date \"${changelog_date}\"")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lotto49)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${lotto49_debian_revision})
set(CPACK_PACKAGE_VENDOR "The lotto49 developers")
set(CPACK_PACKAGE_CONTACT "${LOTTO49_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LOTTO49_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game numbers for the German lottery 6 aus 49 on a text screen")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "lotto49 is a full-screen 80x25 German text program for players of the\n"
    "lottery 6 aus 49. It keeps the history of past draws, removes numbers by\n"
    "window statistics, generates reproducible games that avoid combinations\n"
    "seen too often, evaluates them against new draws and prints the results.\n"
    "lotto49-import builds the draw history from downloaded CSV or JSON archives;\n"
    "lotto49-tickets checks the player's own tickets against it, in euro.")
# A tool for players of a lottery, not a game: Debian's section "games" is
# for games, which also live in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Versioned dependencies of the two programs, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Checked and completed inside each cpack run (see the file).
configure_file(${PROJECT_SOURCE_DIR}/packaging/cpack-options.cmake.in
               ${lotto49_packaging_dir}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${lotto49_packaging_dir}/cpack-options.cmake)
# Build output and the work tree never go into a source package.
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/run/" "/\\\\.git/")
include(CPack)
