/*
 * Turns UTF-8 into code points and back. Decode steps through the text with Next, and Encode
 * builds its string with Append. Both directions share one test for valid code points and one for
 * encoded length.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine::Utf8 {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

int EncodedLength(char32_t codePoint) {
    return 1 + (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;

    // Keeps the payload bits: 0xE2 has three leading ones, so the mask is 0x0F and leaves 2.
    char32_t codePoint = lead & (0x7F >> length);
    std::size_t end = position;
    for (int i = 1; i < length; ++i, ++end) {
        // `position` stays just past the lead, so the bytes after it are read afresh.
        if (end == text.size() || !IsContinuation(text[end])) return Replacement;
        codePoint = codePoint << 6 | (text[end] & 0x3F);
    }
    // Rejects a stray continuation byte and overlong forms: C0 80 yields 0, which needs one byte,
    // not two.
    if (length == 1 || length != EncodedLength(codePoint) || !IsScalar(codePoint)) return Replacement;
    position = end;
    return codePoint;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    for (std::size_t position = 0; position < text.size();) codePoints += Next(text, position);
    return codePoints;
}

void Append(std::string& text, char32_t codePoint) {
    if (!IsScalar(codePoint)) codePoint = Replacement;
    constexpr char32_t Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two following bytes: E2, then 82 AC.
    int following = EncodedLength(codePoint) - 1;
    text += static_cast<char>(Leads[following] | codePoint >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

void PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine::Utf8
