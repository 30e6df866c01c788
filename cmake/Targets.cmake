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

# Sources of this folder that no target of this build compiles, by intent: the other system's, or
# those of a test program that this build leaves out. The orphan check passes them over.
function(veltr_account_for_sources)
  foreach(source IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    set_property(GLOBAL APPEND PROPERTY VELTR_SOURCES_LEFT_OUT ${source})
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
    veltr_account_for_sources(${arg_POSIX})
  else()
    target_sources(${target} PRIVATE ${arg_POSIX})
    veltr_account_for_sources(${arg_WINDOWS})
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

# A test program that this build leaves out, by an option or as one for the other system. It takes
# the arguments of veltr_test.
function(veltr_test_left_out target)
  cmake_parse_arguments(arg "" "" "SOURCES;WINDOWS;POSIX" ${ARGN})
  veltr_account_for_sources(${arg_SOURCES} ${arg_WINDOWS} ${arg_POSIX})
endfunction()

# The files of `directory` and of the folders below it that some target compiles.
function(veltr_compiled_sources directory out)
  set(compiled)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    get_target_property(base ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "^\\$<")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${base} NORMALIZE)
        list(APPEND compiled ${source})
      endif()
    endforeach()
  endforeach()
  get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    veltr_compiled_sources(${folder} below)
    list(APPEND compiled ${below})
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# A test file that no target compiles never runs, and nothing would say so. Call this once every
# folder has been added. The glob is checked again at each build, so a new file is judged at once.
function(veltr_refuse_orphan_tests)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*_test.cc)
  veltr_compiled_sources(${PROJECT_SOURCE_DIR} compiled)
  get_property(leftOut GLOBAL PROPERTY VELTR_SOURCES_LEFT_OUT)
  list(REMOVE_ITEM tests ${compiled} ${leftOut})
  if(tests)
    set(orphans)
    foreach(test IN LISTS tests)
      cmake_path(RELATIVE_PATH test BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
      string(APPEND orphans "\n  ${test}")
    endforeach()
    message(FATAL_ERROR "No target compiles these tests, so they would never run:${orphans}")
  endif()
endfunction()

# Adds the folders in the given order, which scripts/lint reads as the direction of includes.
function(veltr_folders)
  foreach(folder IN LISTS ARGN)
    add_subdirectory(${folder})
  endforeach()
endfunction()
