# Fails unless each event log of a play holds the events named for it.
#   cmake -DDATA=<data folder> -P CheckEventLogs.cmake
foreach(check "stats|\"event\":\"app_open\"" "stats|\"event\":\"app_run\""
              "analytics|\"event\":\"ui_open\",\"params\":{\"ui_name\":\"pictures\"}"
              "analytics|\"event\":\"item_use\"")
  string(REPLACE "|" ";" parts "${check}")
  list(GET parts 0 log)
  list(GET parts 1 wanted)
  set(file "${DATA}/events/${log}.jsonl")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing")
  endif()
  file(READ "${file}" text)
  string(FIND "${text}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} has no line with ${wanted}")
  endif()
endforeach()
