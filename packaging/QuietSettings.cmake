# Writes TARGET: the settings file SOURCE with the engine log switched off.
file(READ "${SOURCE}" text)
string(REGEX MATCHALL "\ndebug_show = true\n" found "${text}")
list(LENGTH found count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${SOURCE} needs exactly one line \"debug_show = true\" to switch off for the installed program")
endif()
string(REPLACE "\ndebug_show = true\n" "\ndebug_show = false\n" text "${text}")
file(WRITE "${TARGET}" "${text}")
