/*
 * Converts text between Java's UTF-16 and the engine's UTF-8, one code point at a time. Each
 * direction pairs a `takeCharacter`, which decodes one character and moves past it, with an
 * `append`, which encodes it in the other form. The decoders turn whatever they cannot accept into
 * U+FFFD, so the `append` functions receive valid code points and check nothing. Both decoders
 * need input that is not empty, which the loops in `readString` and `newString` ensure.
 */
#include "jni/support/Strings.h"

#include <vector>

#include "jni/support/Exceptions.h"

namespace {

using Utf16 = std::vector<jchar>;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

constexpr unsigned kFirstTrail = 0x80;
constexpr unsigned kLastTrail = 0xBF;
constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3F;

bool isSurrogate(char32_t code) {
    return code >= kFirstHighSurrogate && code <= kLastSurrogate;
}

bool isLowSurrogate(char32_t code) {
    return code >= kFirstLowSurrogate && code <= kLastSurrogate;
}

/// What may follow a lead byte. The range of the second byte rules out overlong forms and codes past U+10FFFF.
struct Sequence {
    int trailCount;
    unsigned secondMin = kFirstTrail;
    unsigned secondMax = kLastTrail;
};

std::optional<Sequence> sequenceOf(unsigned lead) {
    // A character cannot start with a trail byte (0x80 to 0xBF). 0xC0 and 0xC1 would begin
    // overlong forms, and 0xF5 and above would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;
    if (lead < 0xE0) return Sequence{1};
    if (lead == 0xE0) return Sequence{2, 0xA0};
    if (lead < 0xF0) return Sequence{2};
    if (lead == 0xF0) return Sequence{3, 0x90};
    if (lead < 0xF4) return Sequence{3};
    return Sequence{3, kFirstTrail, 0x8F};
}

/// Takes one character off the front of `text`; of a broken one, the bytes that fitted.
char32_t takeCharacter(std::string_view& text) {
    const auto front = [&]() -> unsigned { return static_cast<unsigned char>(text.front()); };
    const unsigned lead = front();
    text.remove_prefix(1);
    if (lead < kFirstTrail) return lead;

    const auto sequence = sequenceOf(lead);
    if (!sequence) return kReplacement;

    // The shift leaves the payload bits of the lead byte. For E2 82 AC the mask is 0x3F >> 2 =
    // 0x0F, and the code grows from 0x02 to 0x82 and then to 0x20AC.
    char32_t code = lead & (kTrailMask >> sequence->trailCount);
    for (int i = 0; i < sequence->trailCount; ++i) {
        const unsigned min = i == 0 ? sequence->secondMin : kFirstTrail;
        const unsigned max = i == 0 ? sequence->secondMax : kLastTrail;
        // The byte that does not fit stays in `text` and is read again as the start of the next
        // character: E2 41 gives U+FFFD and then "A".
        if (text.empty() || front() < min || front() > max) return kReplacement;
        code = code << kTrailBits | (front() & kTrailMask);
        text.remove_prefix(1);
    }
    // ED A0 80 passes the range checks but decodes to 0xD800, so the three bytes together become
    // one U+FFFD.
    return isSurrogate(code) ? kReplacement : code;
}

/// Reads the character at `position` and steps past it.
char32_t takeCharacter(const Utf16& units, size_t& position) {
    const char32_t unit = units[position++];
    if (!isSurrogate(unit)) return unit == 0 ? kReplacement : unit;
    // Only the lone surrogate is consumed here; the unit after it is read on its own next time.
    // The size test must come before the access to `units[position]`.
    if (isLowSurrogate(unit) || position == units.size() || !isLowSurrogate(units[position])) return kReplacement;
    // D83D DE00 gives 0x3D << 10 | 0x200 = 0xF600, and with 0x10000 added U+1F600.
    return kFirstSupplementary + ((unit & kSurrogateMask) << kSurrogateBits | (units[position++] & kSurrogateMask));
}

void append(Utf16& units, char32_t code) {
    if (code < kFirstSupplementary) {
        units.push_back(static_cast<jchar>(code));
        return;
    }
    const char32_t offset = code - kFirstSupplementary;
    units.push_back(static_cast<jchar>(kFirstHighSurrogate + (offset >> kSurrogateBits)));
    units.push_back(static_cast<jchar>(kFirstLowSurrogate + (offset & kSurrogateMask)));
}

void append(std::string& text, char32_t code) {
    constexpr unsigned kLeadByTrailCount[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Each threshold reached adds one trail byte. U+20AC reaches two, so the lead is 0xE0 | 0x2 =
    // 0xE2, followed by 0x82 and 0xAC.
    const int trailCount = (code >= 0x80) + (code >= 0x800) + (code >= kFirstSupplementary);
    text += static_cast<char>(kLeadByTrailCount[trailCount] | code >> (kTrailBits * trailCount));
    for (int i = trailCount - 1; i >= 0; --i) {
        text += static_cast<char>(kFirstTrail | (code >> (kTrailBits * i) & kTrailMask));
    }
}

}  // namespace

std::optional<std::string> readString(JNIEnv* env, jstring string) {
    if (!string) return std::nullopt;
    Utf16 units(env->GetStringLength(string));
    if (!units.empty()) env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    checkException(env);

    std::string text;
    for (size_t position = 0; position < units.size();) append(text, takeCharacter(units, position));
    return text;
}

jstring newString(JNIEnv* env, std::string_view utf8) {
    Utf16 units;
    // No input byte yields more than one UTF-16 unit, so the buffer need not grow in the loop.
    units.reserve(utf8.size() + 1);  // Never zero, so that data() is not null.
    while (!utf8.empty()) append(units, takeCharacter(utf8));
    return checked(env, env->NewString(units.data(), static_cast<jsize>(units.size())));
}
