# Debian's hardening flags (dpkg-buildflags' "hardening=+all" set), on every build that can make the package.
# Sanitized and fuzzing builds go without: ASan reports through its own checks, and
# _FORTIFY_SOURCE's checked copies hide the accesses it would see.
if(NOT (HALVANE_SANITIZE OR HALVANE_FUZZ))
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
  # glibc's checked functions need the optimiser's object sizes and warn without -O,
  # so a Debug build goes without them.
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
