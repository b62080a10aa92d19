# The public headers are the only list of exports. From them this writes, below <build>/generated:
#
#   j5/<folder>/<family>.h   the declarations of the implementations, one file for each public header
#   entry_table.cpp          a stub and a slot for each export
#   exports.txt              the names, for the test of the shared object
#
# CMake runs it again when a header changes, and leaves the files alone whose text stays the same.

function(kpl_generate_entry_table)
  set(root ${PROJECT_SOURCE_DIR}/include/kpl)
  set(out ${PROJECT_BINARY_DIR}/generated)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.h)

  foreach(header IN LISTS headers)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/${header})
    file(READ ${root}/${header} text)
    string(REGEX MATCHALL "\nKPL_API [^(]*\\(" names "${text}")
    list(TRANSFORM names REPLACE "^.*[ *\n](kpls[A-Za-z0-9_]+)\\($" "\\1")
    list(APPEND exports ${names})

    list(TRANSFORM names REPLACE "^(.+)$" "decltype(::\\1) j5_\\1@SEMICOLON@" OUTPUT_VARIABLE declarations)
    list(JOIN declarations "\n" declarations)
    string(REPLACE "@SEMICOLON@" ";" declarations "${declarations}")
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/implementations.h.in ${out}/j5/${header} @ONLY)
  endforeach()

  list(TRANSFORM exports PREPEND "entry " OUTPUT_VARIABLE entries)
  list(JOIN entries "\n" entries)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/entry_table.cpp.in ${out}/entry_table.cpp @ONLY)
  list(JOIN exports "\n" exports)
  file(CONFIGURE OUTPUT ${out}/exports.txt CONTENT "@exports@\n" @ONLY)
endfunction()

kpl_generate_entry_table()
