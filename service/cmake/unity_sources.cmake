# quillet_unity_sources(<out-var> <base-dir> <batch-size> <sources>...)
#
# Compiles a dozen files as one: most of a file's compile time is spent
# reading the same heavy headers (JSON, SOCI), so a unit of twelve costs little
# more than one. CMake's own unity build names the files by absolute path,
# which makes every clone's units differ for ccache; these units include the
# files relative to <base-dir> (an include directory of the target), so a
# clean clone reuses the cache of earlier builds. Units are rewritten only
# when their list changes.
function(quillet_unity_sources out_var base_dir batch_size)
  set(sources ${ARGN})
  list(SORT sources)
  set(units)
  set(content "")
  set(count 0)
  set(index 0)
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel ${base_dir} ${src})
    string(APPEND content "#include \"${rel}\"\n")
    math(EXPR count "${count} + 1")
    if(count EQUAL batch_size)
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/unity/unit_${index}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
      list(APPEND units ${unit})
      set(content "")
      set(count 0)
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  if(count GREATER 0)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/unity/unit_${index}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "${content}")
    list(APPEND units ${unit})
  endif()
  set(${out_var} ${units} PARENT_SCOPE)
endfunction()
