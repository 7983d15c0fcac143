# The window library (window/, components/ and the Qt edges of platform/) and the window program.
find_package(Qt6 REQUIRED COMPONENTS Widgets Network)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

file(GLOB gui_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/window/*.cpp ${CMAKE_SOURCE_DIR}/window/*.h
  ${CMAKE_SOURCE_DIR}/components/*.cpp ${CMAKE_SOURCE_DIR}/components/*.h
  ${CMAKE_SOURCE_DIR}/platform/mail_submission.cpp ${CMAKE_SOURCE_DIR}/platform/http_client.cpp
  ${CMAKE_SOURCE_DIR}/resources/*.qrc)
list(FILTER gui_sources EXCLUDE REGEX "/window/main\\.cpp$")
add_library(halvane_gui STATIC ${gui_sources})
target_link_libraries(halvane_gui PUBLIC halvane_core Qt6::Widgets Qt6::Network JPEG::JPEG PkgConfig::XCB
                      PkgConfig::FONTCONFIG)

add_executable(halvane ${CMAKE_SOURCE_DIR}/window/main.cpp)
target_link_libraries(halvane PRIVATE halvane_gui)
