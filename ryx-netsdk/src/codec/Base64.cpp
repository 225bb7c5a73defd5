#include "codec/Base64.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kDigitBits = 6;
constexpr unsigned kDigitMask = 0x3F;
constexpr int kByteBits = 8;

}  // namespace

std::string kpl_client_wrapper_baseencode(std::string_view data) {
    std::string text;
    unsigned pending = 0;
    int bits = 0;
    for (const unsigned char byte : data) {
        pending = pending << kByteBits | byte;
        for (bits += kByteBits; bits >= kDigitBits; bits -= kDigitBits) {
            text += kAlphabet[pending >> (bits - kDigitBits) & kDigitMask];
        }
    }
    if (bits > 0) {
        text += kAlphabet[pending << (kDigitBits - bits) & kDigitMask];
    }
    return text.append((4 - text.size() % 4) % 4, kPad);
}

std::string kpl_client_wrapper_basedecode(std::string_view text) {
    std::string data;
    unsigned pending = 0;
    int bits = 0;
    for (const char digit : text.substr(0, text.find_first_not_of(kAlphabet))) {
        pending = pending << kDigitBits | static_cast<unsigned>(kAlphabet.find(digit));
        bits += kDigitBits;
        if (bits >= kByteBits) {
            bits -= kByteBits;
            data += static_cast<char>(pending >> bits);
        }
    }
    return data;
}
