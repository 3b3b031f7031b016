#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// The leading-integer rule stated again, independently of the scanner: C
// blanks, one optional sign, ASCII digits; the value wraps modulo 2^32. Only
// the last 32 digits of a run count, because 10^32 is a multiple of 2^32, and
// those fit in 128 bits; the wrap is then done with plain arithmetic.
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

    unsigned __int128 lastDigits = 0;
    for (size_t i = end - begin > 32 ? end - 32 : begin; i < end; ++i)
        lastDigits = lastDigits * 10 + unsigned(text[i] - '0');
    const long long twoTo32 = 1LL << 32;
    long long value = static_cast<long long>(lastDigits % static_cast<unsigned __int128>(twoTo32));
    if (negative)
        value = (twoTo32 - value) % twoTo32;
    if (value >= twoTo32 / 2)
        value -= twoTo32;
    return {true, static_cast<int32_t>(value)};
}

// Stops the fuzzer with the case that broke the rule.
[[noreturn]] inline void ruleBroken(const char *what, long long got, long long wanted)
{
    std::fprintf(stderr, "%s: got %lld, the rule says %lld\n", what, got, wanted);
    std::abort();
}
