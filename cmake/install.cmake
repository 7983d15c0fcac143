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

foreach(program halvane halvane-report)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    # The compiler's version stamps (.comment) serve no one at run time; Debian's own
    # packaging removes them too.
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                    COMMAND_ERROR_IS_FATAL ANY)")
  endif()
endforeach()
install(FILES ${resource_dir}/${HALVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${resource_dir}/${HALVANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${resource_dir}/${HALVANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages carry the project's version; Debian wants them compressed,
# without a name or time stamp inside, so that two builds give the same bytes.
set(man_pages)
foreach(page halvane halvane-report)
  set(man_page ${CMAKE_BINARY_DIR}/man/${page}.1)
  configure_file(${resource_dir}/${page}.1.in ${man_page} @ONLY)
  add_custom_command(OUTPUT ${man_page}.gz COMMAND gzip -9 -n -k -f ${man_page}
                     DEPENDS ${man_page} VERBATIM)
  list(APPEND man_pages ${man_page}.gz)
endforeach()
add_custom_target(halvane_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Licence and history where Debian looks for them, under the package's own name. The
# changelog's newest entry must be this version: a release bumps both together.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/halvane)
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
install(FILES ${resource_dir}/debian/copyright ${changelog}.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VENDOR "Halvane developers")
set(CPACK_PACKAGE_CONTACT "Halvane developers <support@halvane.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "identify the processor and show its caches, features and clock")
# Debian shows the long description as it stands: lines under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Halvane identifies the x86 processor it runs on: it decodes CPUID, names"
       "the processor, its core, process and package from built-in tables, decodes"
       "the cache and TLB descriptors and measures the clock with the time-stamp"
       "counter. It shows what it found in one window with five pages."
       "halvane-report prints the same as text or JSON without a display.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://halvane.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is measured in these fonts; dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-comic-neue")
set(CPACK_STRIP_FILES ON)
include(CPack)
