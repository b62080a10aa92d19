set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Results are defined to the bit, so no product may fuse with a sum, in the library or in a test's reference.
add_compile_options(-msse3 -ffp-contract=off -fno-strict-aliasing -Wall -Wextra -Wno-ignored-attributes)

if(KPL_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -O1 -g1)
  add_link_options(${sanitizers})
endif()

# What the code of the library itself is compiled with: it needs no C++ runtime and next to nothing of the C library.
add_library(kpl_options INTERFACE)
target_include_directories(kpl_options INTERFACE
  ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_options(kpl_options INTERFACE
  -fPIC -fno-math-errno -fno-exceptions -fno-rtti -fno-threadsafe-statics -fcf-protection -fvisibility=hidden)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  target_compile_options(kpl_options INTERFACE -fno-tree-loop-distribute-patterns)
else()
  target_compile_options(kpl_options INTERFACE -fno-builtin-memcpy -fno-builtin-memmove -fno-builtin-memset)
endif()
