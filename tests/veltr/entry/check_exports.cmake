# Fails unless LIBRARY exports exactly the plug-in's entry points. Takes NM and OBJDUMP.
set(expected PlugInMain iVELTRSetTestPerms)

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "Name Pointer\\] Table[^\n]*\n((\t[^\n]+\n)+)" _ "${dump}")
  set(table "${CMAKE_MATCH_1}")
else()
  list(APPEND expected ModuleResources)
  execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY}
    OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
endif()

# In both listings a line ends with its name.
string(REGEX MATCHALL "[^ \n]+\n" exported "${table}")
list(TRANSFORM exported STRIP)
list(SORT exported)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports \"${exported}\" instead of \"${expected}\"")
endif()
