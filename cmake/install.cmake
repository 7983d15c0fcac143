# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it.
include(GNUInstallDirs)

set(HALVANE_APP_ID example.halvane.Halvane)
set(resource_dir ${CMAKE_SOURCE_DIR}/resources)
# The window names its desktop entry, so that Wayland desktops show its icon and menu name.
if(TARGET halvane)
  target_compile_definitions(halvane PRIVATE HALVANE_APP_ID="${HALVANE_APP_ID}")
endif()
# Folders the install creates must be world-readable whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Two packages from one install, each file in a component: "halvane", the window and what
# puts it in the desktop's menu and software centre, and "report", halvane-report alone, so
# that a machine without a display installs the report without the window's libraries and
# fonts.
set(component_of_halvane halvane)
set(component_of_halvane-report report)
set(package_of_halvane halvane)
set(package_of_report halvane-report)
foreach(program halvane halvane-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
            COMPONENT ${component_of_${program}})
    # The compiler's version stamps (.comment) serve no one at run time; Debian's own
    # packaging removes them too.
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT ${component_of_${program}})
  endif()
endforeach()
install(FILES ${resource_dir}/${HALVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT halvane)
install(FILES ${resource_dir}/${HALVANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT halvane)
install(FILES ${resource_dir}/${HALVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT halvane)

# The service and timer that keep node_exporter's textfile collector supplied: shipped with the
# report, switched on by the administrator (systemctl enable --now halvane-report-textfile.timer).
# The service names the program where this install puts it, so it is written at install time;
# CPack installs with DESTDIR for that, the prefix then being the package's own. systemd reads
# system units only under /usr and /usr/local (and /etc), and the service runs as root, so an
# install into any other prefix (~/.local) leaves them out and says so.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(systemd_unit_dir lib/systemd/system)
install(CODE "if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/local)?/*$\")
                set(HALVANE_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
                configure_file(\"${resource_dir}/halvane-report-textfile.service.in\"
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${systemd_unit_dir}/halvane-report-textfile.service\"
                  @ONLY)
                file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${systemd_unit_dir}\"
                     TYPE FILE FILES \"${resource_dir}/halvane-report-textfile.timer\")
              else()
                message(STATUS \"Skipped the systemd service and timer: systemd reads them only \"
                               \"under /usr or /usr/local, not \${CMAKE_INSTALL_PREFIX}\")
              endif()"
        COMPONENT report)

# The manual pages carry the project's version; Debian wants them compressed,
# without a name or time stamp inside, so that two builds give the same bytes.
set(man_pages)
foreach(page halvane halvane-report)
  set(man_page ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${resource_dir}/${page}.1.in ${man_page} @ONLY)
  add_custom_command(OUTPUT ${man_page}.gz COMMAND gzip -9 -n -k -f ${man_page}
                     DEPENDS ${man_page} VERBATIM)
  list(APPEND man_pages ${man_page}.gz)
  install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT ${component_of_${page}})
endforeach()
add_custom_target(halvane_man_pages ALL DEPENDS ${man_pages})

# Licence and history where Debian looks for them, under each package's own name: every
# package carries its copyright file, since either may be installed alone. Both come from one
# source and share one changelog, whose newest entry must be this version: a release bumps
# both together.
file(STRINGS ${resource_dir}/debian/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^halvane \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "resources/debian/changelog begins \"${changelog_head}\", "
                      "not an entry for version ${PROJECT_VERSION}")
endif()
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog)
configure_file(${resource_dir}/debian/changelog ${changelog} COPYONLY)
add_custom_command(OUTPUT ${changelog}.gz COMMAND gzip -9 -n -k -f ${changelog}
                   DEPENDS ${changelog} VERBATIM)
add_custom_target(halvane_changelog ALL DEPENDS ${changelog}.gz)
foreach(component halvane report)
  install(FILES ${resource_dir}/debian/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package_of_${component}} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/package_tools.cmake)
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VENDOR "Halvane developers")
set(CPACK_PACKAGE_CONTACT "Halvane developers <support@halvane.example>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL halvane report)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://halvane.example/")
set(CPACK_STRIP_FILES ON)
# Each description's first line is its summary; Debian shows the rest as it stands, so
# lines stay under 80 characters.
set(CPACK_DEBIAN_HALVANE_PACKAGE_NAME halvane)
set(CPACK_DEBIAN_HALVANE_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_HALVANE_PACKAGE_SOURCE halvane)
set(CPACK_DEBIAN_HALVANE_PACKAGE_SECTION utils)
string(JOIN "\n" CPACK_DEBIAN_HALVANE_DESCRIPTION
       "identify the processor and show its caches, features and clock"
       "Halvane identifies the x86 processor it runs on: it decodes CPUID, names"
       "the processor, its core, process and package from built-in tables, decodes"
       "the cache and TLB descriptors and measures the clock with the time-stamp"
       "counter. It shows what it found in one window with five pages.")
set(CPACK_DEBIAN_HALVANE_PACKAGE_SHLIBDEPS ON)
# The window's layout is measured in these fonts; the update check's TLS needs the OpenSSL that
# Qt Network loads at run time and the system's trust store. dpkg-shlibdeps sees none of them.
set(CPACK_DEBIAN_HALVANE_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-comic-neue, libssl3, ca-certificates")
# The window works without the report, but whoever installs it for a desktop gets, as before,
# the same contents as text or JSON too, from the same version; apt --no-install-recommends
# leaves it out.
set(CPACK_DEBIAN_HALVANE_PACKAGE_RECOMMENDS "halvane-report (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_REPORT_PACKAGE_NAME halvane-report)
set(CPACK_DEBIAN_REPORT_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_REPORT_PACKAGE_SOURCE halvane)
set(CPACK_DEBIAN_REPORT_PACKAGE_SECTION utils)
string(JOIN "\n" CPACK_DEBIAN_REPORT_DESCRIPTION
       "print the processor report of Halvane as text, JSON or Prometheus series"
       "halvane-report identifies the x86 processor it runs on as Halvane does and"
       "prints the processor report as plain text, as JSON or as Prometheus series:"
       "name, codename, caches, TLBs, clock and feature flags. It needs no display,"
       "so it suits servers, scripts and monitoring; it also reads recorded CPUID"
       "dumps. A systemd timer, installed switched off, keeps node_exporter's"
       "textfile collector supplied.")
# Only what the program links: no fonts, nothing of a desktop.
set(CPACK_DEBIAN_REPORT_PACKAGE_SHLIBDEPS ON)
include(CPack)
