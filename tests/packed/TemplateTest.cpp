/*
 * Builds nodes from packed templates and checks how a use is merged, refused or loaded as a scene.
 * For scenes, each dweller writes its callbacks to a diary held by the world, so one list gives
 * their order across nodes. The diary outlives the scene change and can be read after the old
 * nodes are gone.
 */
#include "engine/core/ContentError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "packed/PackedTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TemplateTest = PackedTest;

struct SceneDiary {
    std::vector<std::string> lines;
};

struct SceneDweller final : Component {
    void Describe(Fields& fields) override { fields.OptionalLink("Neighbour", neighbour); }
    // Tells whether the linked node already exists and is active by the time this callback runs.
    void OnCreated() override { Note(neighbour && neighbour->IsActive() ? "created beside its neighbour" : "created"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDestroy() override { Note("destroyed"); }
    void Note(const std::string& what) const {
        World::Current().Global<SceneDiary>().lines.push_back(GetNode().Name() + " " + what);
    }

    Node* neighbour = nullptr;
};
REGISTER_COMPONENT(SceneDweller);

TEST_F(TemplateTest, AUseMergesKeyByKeyAndLeavesTheUsedTemplateAlone) {
    Pack({{"Icon.template.json", R"({"size": 10, "Image": {"touchable": true, "fillAmount": 0.5}})"},
          {"Frame.template.json", R"({"children": {"Icon": {"use": "Icon", "scale": 2}, "Title": {}}})"}});
    // Null takes away what the template gave: Bare loses its Image and the popup its Title. Icon
    // changes only fillAmount and keeps touchable.
    const Node& popup = Make(R"({"use": "Frame", "children": {
        "Bare": {"use": "Icon", "Image": null}, "Title": null, "Icon": {"Image": {"fillAmount": 0.25}}}})");

    ASSERT_EQ(popup.ChildCount(), 2);
    const Node& icon = popup.Child(0);
    EXPECT_EQ(icon.WorldRect().Size(), Vec2::All(20));
    EXPECT_TRUE(icon.Get<Image>()->IsTouchable());
    EXPECT_EQ(icon.Get<Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(popup.Find("Bare")->Get<Image>(), nullptr);

    // A fresh use still has the Title and 0.5, so the merge above wrote nothing into the
    // templates.
    const Node& frame = Make(R"({"use": "Frame"})");
    EXPECT_NE(frame.Find("Title"), nullptr);
    EXPECT_EQ(frame.GetBelow<Image>()->FillAmount(), 0.5f);
}

TEST_F(TemplateTest, AMissingOrCircularUseIsRefused) {
    // The packer reports no problem with this circle; it is refused when a node is made from it.
    Pack({{"Hen.template.json", R"({"children": {"Egg": {"use": "Egg"}}})"},
          {"Egg.template.json", R"({"use": "Hen"})"}});
    EXPECT_THAT([] { Make(R"({"use": "Hen"})"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("itself")));
    EXPECT_THAT([] { Make(R"({"use": "Fox"})"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("Fox")));
}

TEST_F(TemplateTest, ASceneIsWholeBeforeItsFirstCallbackAndReplacesAllButKeptNodes) {
    Pack({{"Main.template.json", R"({"children": {
        "A": {"SceneDweller": {"Neighbour": "B"}}, "B": {"SceneDweller": {}}}})"}});
    Make(R"({"name": "Old", "SceneDweller": {}})");
    Make(R"({"name": "Kept", "SceneDweller": {}})").KeepAcrossScenes();
    Run(1);
    std::vector<std::string>& diary = world.Global<SceneDiary>().lines;
    // Drops what Old and Kept wrote during their own first frame.
    diary.clear();

    world.LoadScene("Main");
    // No callback runs within LoadScene; they come with the next frame.
    EXPECT_THAT(diary, ElementsAre());
    Run(1);
    EXPECT_THAT(diary,
                ElementsAre("Old destroyed", "A created beside its neighbour", "B created", "A first", "B first"));
    EXPECT_EQ(world.Root().ChildCount(), 3);
}

}  // namespace
}  // namespace engine
