// Takes its input as a stream of packets down the client thread's road: stores, carry-over, video decoding, and on
// into a frame state that is refilled each time.

#include "stream_client/FrameState.h"
#include "stream_client/ZarnikCGStreamClient.h"
#include "support/Scene.h"

namespace
{

struct VReceiver : IZarnikCGStreamClientCallback
{
    void OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects) override { Frame.SetDescriptions(Objects); }
    void OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects) override { Frame.SetFrameData(*Objects); }

    ZarnikCGStreamClientSDK::ICGFrameState Frame;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const auto Receiver = std::make_shared<VReceiver>();
    VZarnikCGStreamClient Connection(Receiver);
    Connection.SetVideoHint(VZarnikCGStreamClient::EDecode);

    // Like a multicast reception, this goes on after a bad packet, and the last one may be cut short. Each packet gets
    // a buffer of exactly its size, so that the address sanitizer sees any read past it.
    for (std::span Rest(Data, Size); !Rest.empty();)
    {
        std::uint32_t Header[2] = {};
        std::memcpy(Header, Rest.data(), std::min(Rest.size(), sizeof Header));
        const std::size_t Length = std::min(Rest.size(), sizeof Header + Header[1]);
        Connection.ProcessPacket(ZarnikTest::BufferOf(Rest.first(Length)));
        Rest = Rest.subspan(Length);
    }
    return 0;
}
