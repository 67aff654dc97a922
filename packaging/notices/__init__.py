# SPDX-License-Identifier: MIT
"""The packages' data about the code of others in the program.

From the link map, this package finds what the link took in and writes
the notices, the Debian copyright file, Built-Using, the record of the
build (.buildinfo), the .rpm's licence and bundled libraries, the npm
package's package.json and the SBOMs. The build runs it as
`python3 -m notices COMMAND ...` with packaging/ on PYTHONPATH, one
command per output; `python3 -m notices --help` lists them.
"""
