# model/ and chart/: standard C++ only, so they build for any platform a C++20 compiler targets.
# Included by the program's build and by the core-only build under windows/.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH ONDULOR_ROOT)

# model/: the calendar and the cycle arithmetic, standard library only.
file(GLOB MODEL_SOURCES CONFIGURE_DEPENDS ${ONDULOR_ROOT}/model/*.cpp)
add_library(ondulor_model STATIC ${MODEL_SOURCES})
target_include_directories(ondulor_model PUBLIC ${ONDULOR_ROOT})
# The cycle arithmetic depends on every multiplication being rounded on its own, wherever it is built.
target_compile_options(ondulor_model PUBLIC -ffp-contract=off)

# chart/: the drawing surface and the renderer, no Qt.
file(GLOB CHART_SOURCES CONFIGURE_DEPENDS ${ONDULOR_ROOT}/chart/*.cpp)
add_library(ondulor_chart STATIC ${CHART_SOURCES})
target_link_libraries(ondulor_chart PUBLIC ondulor_model)
