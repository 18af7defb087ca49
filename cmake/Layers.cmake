# add_layer(<name> [MODULE] FOLDERS <folder>... [USES <layer>...] [LIBRARIES <target>...])
#
# A library of the sources that lie directly in the folders. Its build fails if one of them includes
# a project header from outside the layer and the layers under it, or, in a layer without LIBRARIES,
# the header of a third-party library. A MODULE is not linked to its users: they load it themselves.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "MODULE" "" "FOLDERS;USES;LIBRARIES")
  list(TRANSFORM LAYER_FOLDERS APPEND "/*.[ch]*" OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS ${patterns})

  set(reachable ${LAYER_FOLDERS})
  foreach(lower IN LISTS LAYER_USES)
    get_target_property(folders ${lower} REACHABLE_FOLDERS)
    list(APPEND reachable ${folders})
  endforeach()

  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DREACHABLE=${reachable}" "-DLIBRARIES=${LAYER_LIBRARIES}"
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${files}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)

  if(LAYER_MODULE)
    add_library(${name} MODULE ${files} ${checked})
  else()
    add_library(${name} STATIC ${files} ${checked})
  endif()
  set_target_properties(${name} PROPERTIES REACHABLE_FOLDERS "${reachable}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${LAYER_LIBRARIES})
  foreach(lower IN LISTS LAYER_USES)
    get_target_property(type ${lower} TYPE)
    if(type STREQUAL MODULE_LIBRARY)
      add_dependencies(${name} ${lower})
    else()
      target_link_libraries(${name} PUBLIC ${lower})
    endif()
  endforeach()
endfunction()
