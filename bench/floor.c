// SPDX-License-Identifier: MIT

/* The least a query can cost: one read of standard input, one write of a
   fixed date line, and exit. Built statically, as daydate is. */
#include <unistd.h>

int main(void)
{
    char buf[64];
    static const char line[] = "22.01.2006\n";

    if (read(0, buf, sizeof buf) < 0)
        return 1;
    return write(1, line, sizeof line - 1) == (ssize_t)(sizeof line - 1) ? 0 : 1;
}
