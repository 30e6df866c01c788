include(GoogleTest)

# The presets that CI tests compile the files of one folder as one unit, which is several times
# faster. So names in unnamed namespaces must be unique within a folder.
function(veltr_group_by_folder kind)
  foreach(source IN LISTS ARGN)
    get_filename_component(folder ${source} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${kind}_${folder}" group)
    set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${group})
  endforeach()
endfunction()

# The arguments that all three functions below take:
#   SOURCES       built everywhere
#   WINDOWS       built for Windows alone
#   POSIX         built for Linux alone
#   DEPS          what the target's headers and sources use
#   WINDOWS_DEPS  and what they use on Windows alone
function(veltr_populate target)
  cmake_parse_arguments(arg "" "" "SOURCES;WINDOWS;POSIX;DEPS;WINDOWS_DEPS" ${ARGN})
  target_sources(${target} PRIVATE ${arg_SOURCES})
  target_link_libraries(${target} PUBLIC ${arg_DEPS})
  set_property(TARGET ${target} PROPERTY UNITY_BUILD_MODE GROUP)
  veltr_group_by_folder(portable ${arg_SOURCES})
  veltr_group_by_folder(system ${arg_WINDOWS} ${arg_POSIX})
  if(WIN32)
    target_sources(${target} PRIVATE ${arg_WINDOWS})
    target_link_libraries(${target} PUBLIC ${arg_WINDOWS_DEPS})
  else()
    target_sources(${target} PRIVATE ${arg_POSIX})
  endif()
endfunction()

# The static library of one folder.
function(veltr_library target)
  add_library(${target} STATIC)
  veltr_populate(${target} ${ARGN})
endfunction()

# A folder of the plug-in. Its headers are included as "<folder>/<file>.h", and all of it goes into
# the plug-in, whether or not anything refers to it.
function(veltr_plugin_library target)
  veltr_library(${target} ${ARGN})
  get_filename_component(parent ${CMAKE_CURRENT_SOURCE_DIR} DIRECTORY)
  target_include_directories(${target} PUBLIC ${parent})
  set_property(GLOBAL APPEND PROPERTY VELTR_PLUGIN_LIBRARIES ${target})
endfunction()

# A test program. The plug-in's state is process-wide, so CTest gives each case its own process.
# TIMEOUT is in seconds, for each case.
function(veltr_test target)
  cmake_parse_arguments(arg "" TIMEOUT "" TIMEOUT 120 ${ARGN})
  add_executable(${target})
  veltr_populate(${target} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE deps::gtest)
  target_compile_options(${target} PRIVATE -O0 -Wno-missing-field-initializers)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS ${target})
endfunction()

# Adds the folders in the given order, which scripts/lint reads as the direction of includes.
function(veltr_folders)
  foreach(folder IN LISTS ARGN)
    add_subdirectory(${folder})
  endforeach()
endfunction()
