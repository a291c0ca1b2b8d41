# Checks a kestrune-run dump of the first level walk: the boy has walked off the step (its end at x = 36, top
# at y = -2.5) onto the way down to level 2.
# cmake -DDUMP=file.json -P check-boy-dump.cmake
file(READ "${DUMP}" dump)
string(JSON count LENGTH "${dump}" objects)
math(EXPR last "${count} - 1")
set(found FALSE)
foreach(i RANGE ${last})
  string(JSON path GET "${dump}" objects ${i} path)
  if(path STREQUAL "World/++ Player ++")
    string(JSON x GET "${dump}" objects ${i} position 0)
    string(JSON y GET "${dump}" objects ${i} position 1)
    set(found TRUE)
  endif()
endforeach()
if(NOT found)
  message(FATAL_ERROR "no World/++ Player ++ in ${DUMP}")
endif()
message(STATUS "the boy is at ${x}, ${y}")
# Past the step's end and below its top, but not fallen: the ramp drops 0.44 per unit.
if(x LESS 36.5 OR x GREATER 45 OR y GREATER -2.6 OR y LESS -6.5)
  message(FATAL_ERROR "the boy ended at ${x}, ${y}, not on the way down past the step")
endif()
