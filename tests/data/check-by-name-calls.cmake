# Fails when game code reaches another class by a name that is not checked: every by-name call
# goes through PeerLink with a name from frame/PendingPeers.h (checked against the registry by
# PendingPeers.ListOnlyPartnersThatAreNotBuilt); nothing else looks members up by name.
# cmake -DROOT=<source dir> -P check-by-name-calls.cmake
set(problems "")
foreach(folder frame player mechanisms hazards app)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
  foreach(f ${files})
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    file(READ "${f}" text)
    # A quoted name inside a PeerLink call (up to the end of the statement).
    string(REGEX MATCHALL "PeerLink::[A-Za-z]+[ \t\r\n]*\\([^;]*" calls "${text}")
    foreach(call IN LISTS calls)
      if(call MATCHES "\"")
        string(REGEX REPLACE "[ \t\r\n]+" " " shown "${call}")
        list(APPEND problems "${rel}: a by-name call with a name not from PendingPeers: ${shown}")
      endif()
    endforeach()
    # Names made up outside the one list.
    if(NOT rel STREQUAL "frame/PendingPeers.h" AND text MATCHES "PeerName[ \t]*[A-Za-z_0-9]*[ \t]*[({]")
      list(APPEND problems "${rel}: makes a PeerName: partners not built yet are rows of frame/PendingPeers.h")
    endif()
    # The registry's by-name members, reached around PeerLink.
    if(text MATCHES "findMethod[ \t]*\\(|findField[ \t]*\\(|[.>]invoke[ \t]*\\(")
      list(APPEND problems "${rel}: looks a member up by name: call a built class directly, a pending one through PeerLink")
    endif()
  endforeach()
endforeach()
if(problems)
  list(JOIN problems "\n" shown)
  message(FATAL_ERROR "${shown}")
endif()
message(STATUS "every by-name call takes a checked name")
