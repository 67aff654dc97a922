/* SPDX-License-Identifier: MIT

   A layout that links but breaks start-up: the written data inside RELRO,
   which start-up makes read-only, as riscv64's default script places the
   layout's own. */
SECTIONS { .data.early : { *(.data .data.*) } }
INSERT BEFORE .data.rel.ro;
