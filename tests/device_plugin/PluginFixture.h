#pragma once

#include "device_plugin/Studio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace ZarnikTest
{

using namespace ORSDK2014;
using VVector = FBVector3<double>;

/// A scene that shows the values of one frame for ever, so that a test need not know which frame it got.
inline VScene Still(VCast Cast, std::uint32_t Frame)
{
    VScene Scene = MakeScene(std::move(Cast));
    Scene.Frame = [Items = Scene.Frame(Frame)](std::uint32_t) { return Items; };
    return Scene;
}

/// The same scene without the per-frame items of one type.
inline VScene Without(std::uint32_t TypeID, VScene Scene)
{
    Scene.Frame = [TypeID, Whole = std::move(Scene.Frame)](std::uint32_t Frame) {
        VItems Items = Whole(Frame);
        std::erase_if(Items, [TypeID](const auto& Item) { return Item->TypeID() == TypeID; });
        return Items;
    };
    return Scene;
}

/// Small subjects of these names, with the IDs 1, 2 and so on.
inline VCast CastOf(const std::vector<std::string>& Names, std::uint32_t UnlabeledMarkers = 0)
{
    VCast Cast{.UnlabeledMarkers = UnlabeledMarkers};
    for (const std::string& Name : Names)
        Cast.Subjects.push_back(SmallSubject(static_cast<std::uint32_t>(Cast.Subjects.size() + 1), Name));
    return Cast;
}

inline auto IsNear(const VVector& Expected)
{
    return testing::Pointwise(testing::DoubleNear(1e-6), Expected);
}

/// A streamed position in the host's unit.
inline auto IsAt(const VVector& Streamed)
{
    return IsNear({Streamed[0] / 10, Streamed[1] / 10, Streamed[2] / 10});
}

inline std::string LongNameOf(const FBModel& Model)
{
    return Model.GetLongName();
}

inline std::string LongNameOf(const FBModelTemplate& Template)
{
    return Template.LongName;
}

/// Models or templates as "Parent(Child, Child)". The depth is bounded, so that a cycle fails a test in good order.
template <class TNode>
std::string Outline(const TNode& Node, int Depth = 8)
{
    std::string Text = LongNameOf(Node);
    const int Count = Depth > 0 ? Node.Children.GetCount() : 0;
    for (int Index = 0; Index < Count; ++Index)
        Text += (Index == 0 ? "(" : ", ") + Outline(*Node.Children[Index], Depth - 1);
    return Count > 0 ? Text + ")" : Text;
}

/// The outline of a small subject in the namespace, with stripped names.
inline std::string SmallOutline(const std::string& Namespace)
{
    const std::string In = Namespace + ":";
    return In + "RootNode(" + In + "Hip, " + In + "Knee, " + In + "Pelvis(" + In + "Arm, " + In + "Thigh))";
}

/// The server holds frame 10 of Bob. Names are stripped, and no unlabeled marker gets a model.
class VPluginTest : public testing::Test, public VStudio
{
protected:
    explicit VPluginTest(VHost::EClock Clock = VHost::EClock::Manual) : VStudio(Still(CastOf({"Bob"}), 10), Clock)
    {
        Configure({{"StripCharacterNameFromObjectName", "1"}, {"UnlabeledMarkerCount", "0"}});
    }

    void AddAndStart()
    {
        AddDevice();
        if (!Start())
            throw std::runtime_error("Start failed: " + Device->InformationText.Get());
    }

    FBModel& GoLive(VCast Cast = CastOf({"Bob"}))
    {
        Server->SetScene(Still(std::move(Cast), 10));
        AddAndStart();
        return Bind();
    }

    /// Brings the models up to what the server shows now. One older frame can be queued and another under way.
    void CatchUp()
    {
        for (int Count = 0; Count < 3; ++Count)
            EXPECT_TRUE(Sample());
        Host->Evaluate();
    }

    void Show(VScene Scene)
    {
        Server->SetScene(std::move(Scene));
        CatchUp();
    }

    void Show(VCast Cast, std::uint32_t Frame = 10) { Show(Still(std::move(Cast), Frame)); }

    static FBModel& Model(const std::string& LongName)
    {
        FBModel* Found = FBFindModelByLabelName(LongName.c_str());
        if (!Found)
            throw std::runtime_error("The scene has no model " + LongName);
        return *Found;
    }

    static VVector PositionOf(const std::string& LongName) { return Model(LongName).Translation; }
    static bool Exists(const std::string& LongName) { return FBFindModelByLabelName(LongName.c_str()) != nullptr; }

    /// Checks a bone and a marker of the small subject whose models are in the namespace.
    static void ExpectPose(const std::string& Namespace, std::uint32_t SubjectID, std::uint32_t Frame)
    {
        SCOPED_TRACE(Namespace + " at frame " + std::to_string(Frame));
        EXPECT_THAT(PositionOf(Namespace + ":Arm"), IsAt(LocalPose(Frame, SubjectID, 3).Translation));
        EXPECT_THAT(PositionOf(Namespace + ":Knee"), IsAt(MarkerPosition(Frame, SubjectID, 2)));
    }

    const FBAnimationNode& Node(const std::string& Name) const
    {
        for (const auto& Candidate : Host->OutputNodes(*Device))
            if (Candidate->Name == Name)
                return *Candidate;
        throw std::runtime_error("The device has no node " + Name);
    }

    /// A control of the device's panel, which is opened at first use.
    template <class TControl = FBVisualComponent>
    TControl& Control(const std::string& Region)
    {
        if (!Panel)
            Panel = &Host->OpenPanel(*Device);
        Host->Idle();
        return VHost::Control<TControl>(*Panel, Region);
    }

    void Click(const std::string& Region) { VHost::Click(Control<FBButton>(Region)); }
    void Type(const std::string& Region, const std::string& Text) { VHost::Type(Control<FBEdit>(Region), Text); }
    void ChooseFrame(const std::string& Item) { VHost::Choose(Control<FBList>("mListAxisMapping"), Item); }
    std::string TextIn(const std::string& Region) { return Control<FBEdit>(Region).Text; }

    void ClosePanel()
    {
        if (Panel)
            Host->ClosePanel(*std::exchange(Panel, nullptr));
    }

    std::filesystem::path SceneFile() const { return Folder / "scene.txt"; }

    void LoadIntoFreshHost()
    {
        ClosePanel();
        RestartHost();
        Host->LoadScene(SceneFile());
        Device = Host->Devices().at(0);
    }

    FBLayout* Panel = nullptr;
};

} // namespace ZarnikTest
