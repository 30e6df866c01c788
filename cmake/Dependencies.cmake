# Third-party libraries, as targets that mean the same in both builds. scripts/setup installs them.
find_package(Threads REQUIRED)

# Header-only libraries. The Windows build must not see the rest of the system's include folder,
# so each is reached through a folder of links to its own headers.
function(veltr_header_library name)
  set(folder ${PROJECT_BINARY_DIR}/deps/${name})
  file(MAKE_DIRECTORY ${folder})
  foreach(entry IN LISTS ARGN)
    get_filename_component(leaf ${entry} NAME)
    file(CREATE_LINK /usr/include/${entry} ${folder}/${leaf} SYMBOLIC)
  endforeach()
  add_library(deps::${name} INTERFACE IMPORTED)
  target_include_directories(deps::${name} INTERFACE ${folder})
endfunction()

veltr_header_library(json nlohmann)
veltr_header_library(utf8 utf8cpp/utf8.h utf8cpp/utf8)

find_library(GCRYPT_LIBRARY gcrypt REQUIRED)
add_library(deps::gcrypt INTERFACE IMPORTED)
target_link_libraries(deps::gcrypt INTERFACE ${GCRYPT_LIBRARY})

if(WIN32)
  set(pugixml ${PROJECT_SOURCE_DIR}/build/sources/pugixml/src)
  add_library(pugixml STATIC ${pugixml}/pugixml.cpp)
  target_include_directories(pugixml SYSTEM PUBLIC ${pugixml})
  target_compile_options(pugixml PRIVATE -w)
  add_library(deps::pugixml ALIAS pugixml)

  set(googletest /usr/src/googletest)
  add_library(gtest STATIC EXCLUDE_FROM_ALL
    ${googletest}/googletest/src/gtest-all.cc
    ${googletest}/googlemock/src/gmock-all.cc
    ${googletest}/googlemock/src/gmock_main.cc)
  target_include_directories(gtest
    SYSTEM PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include
    PRIVATE ${googletest}/googletest ${googletest}/googlemock)
  target_compile_options(gtest PRIVATE -w -O0)
  add_library(deps::gtest ALIAS gtest)
else()
  find_package(pugixml REQUIRED)
  add_library(deps::pugixml ALIAS pugixml::shared)

  find_library(QPDF_LIBRARY qpdf REQUIRED)
  add_library(deps::qpdf INTERFACE IMPORTED)
  target_link_libraries(deps::qpdf INTERFACE ${QPDF_LIBRARY})
  target_compile_definitions(deps::qpdf INTERFACE POINTERHOLDER_TRANSITION=4)

  find_package(GTest CONFIG REQUIRED)
  add_library(deps::gtest ALIAS GTest::gmock_main)
endif()
