#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

namespace DebugServices
{

/// Writes the pieces and a newline, and flushes. Builds no string, and is not affected by any formatting that the
/// program has left set on the stream.
inline void WriteLine(std::ostream& Stream, std::initializer_list<std::string_view> Pieces)
{
    for (const std::string_view Piece : Pieces)
    {
        Stream.write(Piece.data(), std::ssize(Piece));
    }
    Stream.put('\n').flush();
}

} // namespace DebugServices
