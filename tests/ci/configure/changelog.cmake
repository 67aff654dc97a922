# SPDX-License-Identifier: MIT
#
# A locale that is not installed: perl's warning about it must be neither
# taken for dpkg-parsechangelog's complaint nor shown.
set(ENV{LANG} xx_XX.UTF-8)
set(ENV{LC_ALL} xx_XX.UTF-8)
set(ENV{LANGUAGE} xx)
