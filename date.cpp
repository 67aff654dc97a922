// SPDX-License-Identifier: MIT
//
// daydate: reads a day number from standard input and writes the date it
// stands for, counted in days from 22 January 2006: up to 9 the day falls in
// January (n + 22), from 10 on in February (n - 9).
//
// The number is read with the stream's default formatted input; when no number
// can be read, n keeps its starting 0, and a number beyond the int range is
// stored as the nearest limit. A UTF-8 byte order mark (EF BB BF), which
// Windows editors put at the start of a file, is skipped where it opens the
// input, and only there; an input that opens with EF but not with the whole
// mark holds no number. The only failure reported is a line that could not be
// written.

#include <cerrno>
#include <cstring>
#include <iostream>

int main()
{
    int n = 0;
    if (std::cin.peek() == 0xEF) {
        char mark[3];
        if (!std::cin.read(mark, 3) || std::memcmp(mark, "\xEF\xBB\xBF", 3) != 0)
            std::cin.setstate(std::ios::failbit);
    }
    std::cin >> n;

    errno = 0;
    if (n > 9)
        std::cout << n - 9 << ".02.2006" << std::endl;
    else
        std::cout << n + 22 << ".01.2006" << std::endl;

    if (!std::cout) {
        int e = errno;
        std::cerr << "daydate: cannot write standard output";
        if (e != 0)
            std::cerr << ": " << std::strerror(e);
        std::cerr << '\n';
        return 1;
    }
    return 0;
}
