#pragma once

#include "support/Socket.h"

#include <sstream>
#include <string>

namespace ZarnikTest
{

/// Bytes from hexadecimal words. A word can be repeated: "01ff 00*3" is 01 FF 00 00 00.
inline VBytes Hex(const std::string& Text)
{
    VBytes Bytes;
    std::istringstream Words(Text);
    for (std::string Word; Words >> Word;)
    {
        const std::size_t Digits = std::min(Word.find('*'), Word.size());
        for (int Count = Digits < Word.size() ? std::stoi(Word.substr(Digits + 1)) : 1; Count > 0; --Count)
        {
            for (std::size_t Digit = 0; Digit < Digits; Digit += 2)
                Bytes.push_back(static_cast<std::uint8_t>(std::stoi(Word.substr(Digit, 2), nullptr, 16)));
        }
    }
    return Bytes;
}

} // namespace ZarnikTest
