// Writes what the test server would send for a few scenes into the current directory, as the fuzzer's first inputs.

#include "support/Scene.h"

#include <fstream>

using namespace ZarnikCGStream;
using namespace ZarnikTest;

namespace
{

bool WriteSeed(const std::string& Name, const VScene& Scene, const VTypes& Wanted)
{
    std::ofstream File(Name, std::ios::binary);
    const auto Append = [&](const VBytes& Bytes) {
        std::copy(Bytes.begin(), Bytes.end(), std::ostreambuf_iterator(File));
    };

    ZarnikCGStreamIO::VBuffer Buffer;
    for (const std::uint32_t Frame : {1, 2})
    {
        WriteFrame(Buffer, Scene.Descriptions, Frame == 1, Scene.Frame(Frame), Wanted);
        Append(BytesOf(Buffer));
    }

    VContents CarryOver;
    CarryOver.Unchanged = Wanted;
    Append(PacketOf(VStreamInfo{}, VFrameInfo{}, CarryOver));
    return File.flush().good();
}

} // namespace

int main()
{
    bool Written = WriteSeed("every-kind", SceneOfEveryKind(), AllServerTypes());
    for (const std::uint32_t TypeID : AllServerTypes())
        Written &= WriteSeed("type-" + std::to_string(TypeID), SceneOfEveryKind(), {TypeID});
    return Written ? 0 : 1;
}
