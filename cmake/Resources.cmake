# Makes an object library of the resources that a resource script lists, one to a line:
#
#   <id or name> <type> "<file beside the script>"
#
# Windows compiles the script itself. On Linux the same files go into the table that
# os::FindModuleResource reads.
function(veltr_resources target script)
  get_filename_component(script ${script} ABSOLUTE)
  get_filename_component(folder ${script} DIRECTORY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})

  set(row "^([A-Za-z0-9_.]+) +([A-Z]+) +\"(.+)\"$")
  file(STRINGS ${script} lines REGEX ${row})
  set(files "")
  set(rows "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH ${row} _ ${line})
    set(name ${CMAKE_MATCH_1})
    set(type ${CMAKE_MATCH_2})
    set(file ${folder}/${CMAKE_MATCH_3})
    list(APPEND files ${file})
    file(SIZE ${file} size)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
    string(APPEND rows "    {\"${type}\", \"${name}\", \"${bytes}\", ${size}},\n")
  endforeach()

  if(WIN32)
    add_library(${target} OBJECT ${script})
    target_include_directories(${target} PRIVATE ${folder})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${files}")
  else()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.cc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/resources.cc.in ${source} @ONLY)
    add_library(${target} OBJECT ${source})
    target_link_options(${target} INTERFACE LINKER:--export-dynamic-symbol=ModuleResources)
  endif()
endfunction()
