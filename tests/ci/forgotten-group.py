# SPDX-License-Identifier: MIT
#
# A group of cases whose one method is not named as a case (test_...), so
# that it runs none: CI plants it in a copy of tests/blackbox.py, before its
# groups(), and the suite must fail on it.
class Forgotten(Case):
    def forgotten_case(self):
        pass
