# SPDX-License-Identifier: MIT
#
# daydate's own licence and copyright, read from LICENSE once, at configure,
# by packaging/notices (python3 -m notices own: packaging/notices/own.py is
# the one reader of LICENSE's copyright line), for the Windows resources,
# the packages' vendor and the rest of the build: daydate_licence (the name
# on LICENSE's first line), daydate_holder, daydate_years and daydate_spdx
# (its SPDX expression, from data/licences.json). CMakeLists.txt includes it.
#
# The Python that runs packaging/notices: the system's, which has
# python3-debian where dpkg is, before another on the PATH
find_program(DAYDATE_PYTHON NAMES python3 HINTS /usr/bin)
if(NOT DAYDATE_PYTHON)
  message(FATAL_ERROR "daydate: the notices need python3, which is missing")
endif()
# packaging/notices, as a command
set(python ${CMAKE_COMMAND} -E env PYTHONPATH=${PROJECT_SOURCE_DIR}/packaging PYTHONDONTWRITEBYTECODE=1
           ${DAYDATE_PYTHON} -m notices)
execute_process(COMMAND ${python} own --license ${PROJECT_SOURCE_DIR}/LICENSE
                OUTPUT_VARIABLE own ERROR_VARIABLE why RESULT_VARIABLE failed)
if(failed)
  string(STRIP "${why}" why)
  message(FATAL_ERROR "daydate: ${why}")
endif()
foreach(field licence holder years spdx)
  string(JSON daydate_${field} GET "${own}" ${field})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
             ${PROJECT_SOURCE_DIR}/data/licences.json ${PROJECT_SOURCE_DIR}/packaging/notices/own.py)
