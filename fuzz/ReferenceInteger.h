#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The leading-integer rule stated again, independently of the scanner: C
// blanks, one optional sign, ASCII digits; a value beyond 32 bits saturates
// to INT32_MAX or INT32_MIN by its sign. Leading zeros are dropped and a run
// of more than ten significant digits is out of range whatever they are, so
// what is left fits in 64 bits.
struct ReferenceInteger
{
    bool found = false;
    int32_t value = 0;
};

inline ReferenceInteger referenceLeadingInteger(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    size_t begin = 0;
    while (begin < text.size() && blank(text[begin]))
        ++begin;
    bool negative = false;
    if (begin < text.size() && (text[begin] == '+' || text[begin] == '-'))
        negative = text[begin++] == '-';
    size_t end = begin;
    while (end < text.size() && digit(text[end]))
        ++end;
    if (end == begin)
        return {};

    size_t significant = begin;
    while (significant < end && text[significant] == '0')
        ++significant;
    const long long largest = 2147483647LL, smallest = -2147483648LL;
    if (end - significant > 10)
        return {true, int32_t(negative ? smallest : largest)};
    long long value = 0;
    for (size_t i = significant; i < end; ++i)
        value = value * 10 + (text[i] - '0');
    if (negative)
        value = -value;
    return {true, int32_t(value > largest ? largest : value < smallest ? smallest : value)};
}

// Stops the fuzzer with the case that broke the rule.
[[noreturn]] inline void ruleBroken(const char *what, long long got, long long wanted)
{
    std::fprintf(stderr, "%s: got %lld, the rule says %lld\n", what, got, wanted);
    std::abort();
}
