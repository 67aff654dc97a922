// SPDX-License-Identifier: MIT

/* The limit of a process that reads once and writes once: no C library at
   all, only the three system calls, from the entry point. x86-64 Linux.
   Built with -nostdlib -static. */
static long syscall3(long number, long a, long b, long c)
{
    long result;
    __asm__ volatile("syscall"
                     : "=a"(result)
                     : "a"(number), "D"(a), "S"(b), "d"(c)
                     : "rcx", "r11", "memory");
    return result;
}

void _start(void)
{
    char buf[64];
    static const char line[] = "22.01.2006\n";

    syscall3(0, 0, (long)buf, sizeof buf);             /* read */
    syscall3(1, 1, (long)line, sizeof line - 1);       /* write */
    syscall3(231, 0, 0, 0);                            /* exit_group */
    for (;;)
        ;
}
