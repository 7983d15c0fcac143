# Debian's hardening flags (dpkg-buildflags' "hardening=+all" set), on every build that can make the package.
# Sanitized and fuzzing builds go without: the sanitizers report through checks of their own,
# and _FORTIFY_SOURCE's checked copies hide the accesses they would see.
if(NOT (HALVANE_SANITIZE OR HALVANE_FUZZ OR HALVANE_TSAN))
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
  # glibc's checked functions need the optimiser's object sizes and warn without -O,
  # so a Debug build goes without them.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
