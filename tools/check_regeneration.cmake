# Runs the generators into WORK_DIR and fails unless they reproduce the committed
# sprite sheet, its colour marks, the sounds and the icons (made from the regenerated sheet)
# byte for byte.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/WAVE ${WORK_DIR}/icons)

foreach(step "${MAKE_SPRITES};${WORK_DIR}/sprites.png;${WORK_DIR}/colour_marks_data.h" "${MAKE_SOUNDS};${WORK_DIR}/WAVE"
             "${MAKE_ICONS};${WORK_DIR}/sprites.png;${WORK_DIR}/icons")
  execute_process(COMMAND ${step} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "generator failed: ${step}")
  endif()
endforeach()

file(GLOB made RELATIVE ${WORK_DIR} ${WORK_DIR}/sprites.png ${WORK_DIR}/WAVE/* ${WORK_DIR}/icons/*)
file(GLOB committed RELATIVE ${ASSETS_DIR} ${ASSETS_DIR}/sprites.png ${ASSETS_DIR}/WAVE/* ${ASSETS_DIR}/icons/*)
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "generated files ${made} differ from committed files ${committed}")
endif()
foreach(name ${made})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name} ${ASSETS_DIR}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} is not what the generator makes; run the regenerate_assets target")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/colour_marks_data.h ${MARKS_CODE}
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${MARKS_CODE} is not what the generator makes; run the regenerate_assets target")
endif()
message(STATUS "all ${made} and the colour marks regenerate identically")
