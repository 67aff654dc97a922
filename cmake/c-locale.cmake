# SPDX-License-Identifier: MIT
#
# The tools that the build runs and whose output or messages it reads
# (dpkg's, rpm's and git's, the linker's map, objdump, perl's warnings on
# standard error) run in the C locale, whatever LANG, LC_ALL and LANGUAGE
# say: C is there on every system, and nothing in it is translated. A locale
# that is not installed would have perl warn before it reads anything, and
# an installed one would have the linker write its map's headings in the
# user's language.
#
# Included by CMakeLists.txt and by every script that runs such a tool in a
# process of its own (cmake -P, cpack). DAYDATE_C_LOCALE is the command
# prefix that runs one tool in it from the build itself (the link).
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})
set(DAYDATE_C_LOCALE "${CMAKE_COMMAND}" -E env --unset=LANGUAGE LC_ALL=C)
