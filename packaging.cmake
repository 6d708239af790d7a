# Installation and the Debian package. `cmake --install` puts the two
# programs in bin/, the initial pair in share/lotto49/ (copied into a working
# directory by the user, see lotto49(1)), the manual pages and the README.
include(GNUInstallDirs)

install(TARGETS lotto49 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET lotto49-import)
  install(TARGETS lotto49-import RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

foreach(initial data/fsa49.ini data/datum.ini)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${initial})
    install(FILES ${PROJECT_SOURCE_DIR}/${initial} DESTINATION ${CMAKE_INSTALL_DATADIR}/lotto49)
  endif()
endforeach()

# Manual pages are installed compressed, as Debian expects, when gzip is there.
find_program(LOTTO49_GZIP gzip)
set(lotto49_manuals "")
foreach(page lotto49.1 lotto49-import.1)
  set(source ${PROJECT_SOURCE_DIR}/doc/${page})
  if(NOT EXISTS ${source})
    continue()
  endif()
  if(LOTTO49_GZIP)
    set(compressed ${PROJECT_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${LOTTO49_GZIP} -9nc ${source} > ${compressed}
      DEPENDS ${source} VERBATIM)
    list(APPEND lotto49_manuals ${compressed})
  else()
    list(APPEND lotto49_manuals ${source})
  endif()
endforeach()
if(lotto49_manuals)
  add_custom_target(lotto49_manuals ALL DEPENDS ${lotto49_manuals})
  install(FILES ${lotto49_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

foreach(readme README.md data/README.md)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${readme})
    get_filename_component(readme_dir ${readme} DIRECTORY)
    if(readme_dir)
      install(FILES ${PROJECT_SOURCE_DIR}/${readme} DESTINATION ${CMAKE_INSTALL_DOCDIR}
              RENAME README.initial-pair.md)
    else()
      install(FILES ${PROJECT_SOURCE_DIR}/${readme} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    endif()
  endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lotto49)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "lotto49")
set(CPACK_PACKAGE_CONTACT "lotto49 maintainers <maintainers@lotto49.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Spielzahlen-Generierung für das Zahlenlotto 6 aus 49 (Textbildschirm)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "lotto49 is a full-screen 80x25 German text program for players of the\n"
    "lottery 6 aus 49. It keeps the history of past draws, removes numbers by\n"
    "window statistics, generates reproducible games that avoid combinations\n"
    "seen too often, evaluates them against new draws and prints the results.\n"
    "lotto49-import builds the draw history from downloaded CSV or JSON archives.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libncursesw6, libtinfo6")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Build output and the work tree never go into a source package.
set(CPACK_SOURCE_IGNORE_FILES "/build/" "/run/" "/\\\\.git/")
include(CPack)
