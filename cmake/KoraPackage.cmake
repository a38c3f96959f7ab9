# The Debian package: `cpack -G DEB` in a build tree (scripts/package.sh does it and checks the
# result). The library dependencies come from dpkg-shlibdeps; the map's coastlines and the ship
# list's flags are data packages the tool uses when they are there.

set(KORA_DEB_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/kora-tool)

# Manual pages and the Debian changelog go in compressed, as Debian policy wants them
# (gzip -n: no name or time stamp, so the package builds the same twice).
find_program(KORA_GZIP gzip)
set(kora_gz_files)
function(kora_gzip source output)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${KORA_GZIP} -9n -c ${source} > ${output}
                       DEPENDS ${source} VERBATIM)
    set(kora_gz_files ${kora_gz_files} ${output} PARENT_SCOPE)
endfunction()

set(KORA_MAN_PAGES kora-tool kora-ctl kora-nmea kora-sim)
foreach(page IN LISTS KORA_MAN_PAGES)
    kora_gzip(${PROJECT_SOURCE_DIR}/data/man/${page}.1 ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
endforeach()
kora_gzip(${PROJECT_SOURCE_DIR}/data/debian/changelog ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
add_custom_target(kora_compressed_docs ALL DEPENDS ${kora_gz_files})

foreach(page IN LISTS KORA_MAN_PAGES)
    if(page STREQUAL "kora-tool" AND NOT KORA_GUI)
        continue()
    endif()
    install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES data/kora-tool.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.kora_tool.KoraTool.metainfo.xml)
install(FILES data/debian/copyright DESTINATION ${KORA_DEB_DOCDIR})
install(FILES ${PROJECT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${KORA_DEB_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kora-tool)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "kora-tool maintainers <maintainers@kora-tool.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure and monitor Kora and KoraS AIS transponders")
# The summary is the synopsis line; cpack indents the lines below it and turns the empty one
# into the paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "kora-tool reads out and programs the configuration of the Kora family of
Class B AIS transponders over USB or Wi-Fi, and shows what the transponder
reports: alarms, supply and antenna health, GNSS, the own ship's
transmissions and the AIS targets it receives, in a ship list and on a map.

The package also holds kora-ctl (read-out, backup, restore and report from
the command line), kora-nmea (NMEA 0183 and AIS lines as JSON) and kora-sim
(a simulated transponder for tests and demonstrations).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "iso-flags-svg, gmt-gshhg-low | gmt-gshhg-high | gmt-gshhg-full, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gmt-gshhg-high, gmt-gshhg-full")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only what `install()` names goes in: no build tree paths, no test programs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)
