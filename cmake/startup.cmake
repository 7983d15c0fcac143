# Link options that make the programs start with less work for the dynamic loader. Each start of
# a position-independent program relocates every pointer in its tables; packed relative
# relocations (DT_RELR: binutils 2.38, glibc 2.36) describe those thousands of entries in a few
# kilobytes instead of 24 bytes each, so the loader reads a few pages instead of some forty.
# A toolchain without them links as before.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" HALVANE_LINKER_PACKS_RELATIVE_RELOCS)
if(HALVANE_LINKER_PACKS_RELATIVE_RELOCS)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()
# A library no object of the program calls into is not loaded at start.
add_link_options(-Wl,-O1 -Wl,--as-needed)
