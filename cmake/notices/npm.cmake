# SPDX-FileCopyrightText: 2026 The daydate authors
# SPDX-License-Identifier: MIT
#
# The npm package's package.json, from NPM_MANIFEST (the WebAssembly build):
# its licence is the SPDX expression of what the module holds, as the .rpm's
# is (spdx-licence)
if(NPM_MANIFEST)
  licence_expression(LICENCE ${linked_bodies})
  configure_file("${NPM_MANIFEST}" "${OUT}/package.json" @ONLY)
endif()
