# C++20 without extensions, warnings on, and ccache where it is installed (rebuilds of several
# checkouts on one machine then share their objects). Used by the program's build and by the
# core-only build under windows/.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra)
option(ONDULOR_WERROR "Treat every warning as an error (CI builds so)" OFF)
if(ONDULOR_WERROR)
  add_compile_options(-Werror)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
