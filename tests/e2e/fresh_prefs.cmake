# Empties a play script's prefs folder; with SEED, starts it from that saved
# progress (a prefs.json as the game writes it).
file(REMOVE_RECURSE "${DIR}")
if(SEED)
  if(NOT EXISTS "${SEED}")
    message(FATAL_ERROR "no prefs seed file ${SEED}")
  endif()
  file(MAKE_DIRECTORY "${DIR}")
  file(COPY_FILE "${SEED}" "${DIR}/prefs.json")
endif()
