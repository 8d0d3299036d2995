#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <utility>

/// Diverts a standard stream while it lives. It has no lock, so the thread sanitizer sees unguarded writes.
class VCapturedOutput : private std::stringbuf
{
public:
    explicit VCapturedOutput(std::ostream& Stream) : m_Stream(Stream), m_pOriginal(Stream.rdbuf(this)) {}
    ~VCapturedOutput() override { m_Stream.rdbuf(m_pOriginal); }

    /// The text that was flushed since the last call.
    std::string Take() { return std::exchange(m_Flushed, {}); }

private:
    int sync() override
    {
        m_Flushed += view();
        str("");
        return 0;
    }

    std::ostream& m_Stream;
    std::streambuf* m_pOriginal;
    std::string m_Flushed;
};
