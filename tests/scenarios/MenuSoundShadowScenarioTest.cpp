// The demo world through the real loop: the carousel in the pause menu, section 1's shadows, and the play
// group's fade at a death.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"
#include "frame/AudioMenager.h"
#include "frame/Drop_Shadow.h"
#include "frame/MainLevels.h"
#include "frame/SwipeLevel.h"
#include "frame/Ui_Manu.h"
#include "hazards/RIP.h"
#include "player/Play_Boy.h"
#include "support/SkipTitle.h"
#include "support/TempFolder.h"

using namespace kestrune::engine;
using kestrune::test::TempFolder;
using namespace Kestrune_456;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Demo {
    TempFolder folder;
    LogCapture log;
    SceneRunner runner;
    World& world = runner.world();

    explicit Demo(const std::string& script = "") {
        DataFolder::setOverride(folder.path());
        std::string error;
        EXPECT_TRUE(runner.setInputScript(script, "scenario-input.txt", error)) << error;
        EXPECT_TRUE(runner.loadScene(ContentFolder::root() / "scenes" / "world.json", error)) << error;
    }
    ~Demo() { DataFolder::clearOverride(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runner.runFrame(kDt);
    }
    Object* named(std::string_view name) const {
        for (const auto& o : world.objects())
            if (o->name() == name && !o->isDestroying()) return o.get();
        return nullptr;
    }
    void click(std::string_view name) {
        Object* o = named(name);
        ASSERT_NE(o, nullptr) << name;
        Button* b = o->getComponent<Button>();
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    Object* childNamed(std::string_view parent, std::string_view name) const {
        Object* p = named(parent);
        if (!p) return nullptr;
        for (Transform* c : p->transform().children())
            if (c->gameObject().name() == name && !c->gameObject().isDestroying()) return &c->gameObject();
        return nullptr;
    }
    Vector3 boyAt() const { return world.findFirst<Play_Boy>()->transform().position(); }
    void placeBoy(float x, float y) {
        world.findFirst<Play_Boy>()->transform().setPosition(Vector3(x, y, 0));
        frames(10);
    }
};

} // namespace

// With game time held by the pause, the arrows step the carousel a page at a time, a drag of the bar settles
// on the nearest page, and a page's button chooses its level.
TEST(CarouselScenario, ArrowsAndADragSettleOnAPageAndAPageButtonChoosesTheLevel) {
    Demo d("240 tap action\n");
    d.frames(900);
    d.click("Pause Button");
    d.frames(80);
    auto* menu = d.world.findFirst<Ui_Manu>();
    ASSERT_TRUE(menu && menu->uiManuFrame) << "the menu is open";
    EXPECT_EQ(d.world.time().timeScale(), 0.0f);
    auto* swipe = d.world.findFirst<SwipeLevel>();
    ASSERT_NE(swipe, nullptr);
    EXPECT_EQ(swipe->getButtonFrame, 0) << "the current level's page";
    for (int i = 1; i <= 19; ++i)
        EXPECT_TRUE(d.named("Level Button " + std::to_string(i))->getComponent<Button>()->enabled()) << i;

    d.click("Right Button");
    d.frames(70);
    d.click("Right Button");
    d.frames(70);
    EXPECT_EQ(swipe->getButtonFrame, 2);
    d.click("Left Button");
    d.frames(70);
    EXPECT_EQ(swipe->getButtonFrame, 1);

    auto* bar = d.named("Level Scrollbar")->getComponent<Scrollbar>();
    bar->onPointerDown(PointerEventData{});
    bar->setValue(0.52f); // 9.4 pages along
    d.frames(5);
    bar->onPointerUp(PointerEventData{});
    d.frames(60);
    EXPECT_EQ(swipe->getButtonFrame, 9);
    EXPECT_FLOAT_EQ(bar->value, 9.0f / 18);
    EXPECT_EQ(d.named("Level Dot 10")->getComponent<Image>()->color, SwipeLevel::kDotOn);

    d.click("Level Button 10");
    const Vector2 start = MainLevels::startOf(10);
    EXPECT_EQ(d.boyAt(), Vector3(start.x, start.y, 0));
}

// Walking section 1: each caster makes its shadow while the boy (with the step driver's trigger) is near and
// removes it when he has gone; the lit room clears around his light marker.
TEST(ShadowScenario, WalkingSectionOneMakesShadowsAndLeavingRemovesThem) {
    Demo d;
    kestrune::test::skipTitle(d.world);
    d.frames(2);
    d.placeBoy(4, 0);
    ASSERT_NE(d.childNamed("Hanging Crate", "Shadow"), nullptr);
    auto* crate = d.named("Hanging Crate")->getComponent<Drop_Shadow>();
    EXPECT_TRUE(crate->shadowON);

    d.placeBoy(10.5f, 2.4f);
    EXPECT_EQ(d.childNamed("Hanging Crate", "Shadow"), nullptr) << "gone once the boy left";
    auto* wall = d.named("Shadow Pillar")->getComponent<MeshRenderer>();
    EXPECT_EQ(wall->triangles().size(), 8u * 3u);
    EXPECT_NE(wall->vertices()[1], wall->vertices()[0]);

    auto* room = d.named("Lit Room")->getComponent<SpriteRenderer>();
    d.placeBoy(28.5f, -3.5f);
    EXPECT_LT(room->color.a, 0.05f) << "clear around the light";
    d.placeBoy(25.0f, -3.5f);
    EXPECT_NEAR(room->color.a, 3.5f / 5.0f, 0.02f);
    d.placeBoy(40.0f, -3.5f);
    EXPECT_EQ(room->color.a, 1.0f) << "dark again once he has left";
}

// A death lowers the play group: "PlayMood" fades to -80 dB; the respawn raises it again.
TEST(SoundScenario, ADeathFadesThePlayGroupOutAndTheRespawnBackIn) {
    Demo d("2 press right\n50 release right\n51 press action\n");
    kestrune::test::skipTitle(d.world);
    auto* mixer = d.world.service<AudioMixer>();
    auto* audio = d.world.findFirst<AudioMenager>();
    auto* rip = d.world.findFirst<RIP>();
    ASSERT_TRUE(mixer && audio && rip);
    audio->MasterAudioPlay = true;
    d.frames(1);
    const Vector2 course = MainLevels::startOf(4); // the death course: its kill strip lies ahead
    d.placeBoy(course.x, course.y);
    auto mood = [&] {
        float db = 1;
        mixer->getFloat("PlayMood", db);
        return db;
    };
    bool silenced = false, back = false;
    bool died = false;
    for (int f = 0; f < 60 * 40 && !back; ++f) {
        d.frames(1);
        died = died || rip->DEAD;
        if (died && !silenced && mood() <= AudioMixer::kMinDecibels) silenced = true;
        if (silenced && !rip->DEAD && mood() > -1.0f) back = true;
    }
    EXPECT_TRUE(died);
    EXPECT_TRUE(silenced) << "the play group faded out during the death";
    EXPECT_TRUE(back) << "and back in after the respawn";
}
