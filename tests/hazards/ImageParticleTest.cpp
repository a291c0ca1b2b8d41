/*
 * Runs the finale's portal and its flying hand particles in a small world and checks their state
 * frame by frame. The portal tests set the open and image flags by hand, step the frames and read
 * back size, blocker position, emission and hub flags. The particle tests raise Create on the
 * emitter, run a frame and take the new object from creatGameOB.
 */
#include "hazards/ImageParticle.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "hazards/HandGiveParticleTreval.h"
#include "tests/hazards/FinaleRig.h"

namespace {

using namespace kestrune;
using test::FinaleRig;

// Fills the portal's partners, which have to be in place before the constructor's frame runs. The
// right blocker stands at x 3009, the value from which its shift is measured.
struct PortalRig : FinaleRig {
    engine::ParticleSystem* particles = nullptr;
    engine::Object* right = nullptr;
    PortalRig() {
        particles = &portal->gameObject().addComponent<engine::ParticleSystem>();
        portal->particleSystem_ = particles;
        right = &at("Right", {3009, -56, 0});
        portal->Right_Blocker = &right->transform();
        portal->Door_Image = &at("Door", {3008, -56, 0}).addComponent<engine::SpriteRenderer>();
        portal->Stick_Image = &at("StickImage", {3008, -56, 0}).addComponent<engine::SpriteRenderer>();
        frames(1);
    }
};

TEST(ImageParticle, AnEarlyCloseShrinksFromTheSizeItHadAndStopsOnlyBelowZero) {
    struct Row {
        int openFrames, closeFrames;
        float closeDt;
        bool stopped;
    };
    // 1/64 frames are exact: closing as long as it opened lands on exactly 0, which is not below it,
    // so the particles go on; 1/50 frames pass below 0.
    for (const Row row : {Row{20, 25, 1.0f / 64, false}, Row{20, 16, 1.0f / 50, true}, Row{64, 40, 1.0f / 64, false}}) {
        PortalRig r;
        r.portal->PortalOpen = r.portal->Image1 = true;
        r.frames(row.openFrames);
        EXPECT_TRUE(r.portal->Door_Image->enabled());
        EXPECT_FALSE(r.portal->Stick_Image->enabled());
        const float peak = r.portal->floatSize;
        // The blocker moves by half the size: 20 opening frames give 20/64 = 0.3125, so it stands
        // at about 3009.156.
        EXPECT_NEAR(r.right->transform().position().x, 3009 + peak / 2, 1e-4f);
        r.portal->PortalOpen = false;
        r.runner.runFrames(1, row.closeDt);
        EXPECT_NEAR(r.portal->floatSize, peak - row.closeDt, 1e-6f) << "shrinks from where it was";
        // The second row opened to 0.3125; 15 closing steps of 0.02 leave 0.0125 and the 16th
        // passes below 0. The third has closed for 40 of its 64 frames and is still above 0.
        r.runner.runFrames(row.closeFrames - 1, row.closeDt);
        EXPECT_EQ(r.particles->isEmitting(), !row.stopped) << row.openFrames << "/" << row.closeFrames;
        EXPECT_EQ(r.hub->wind, !row.stopped);
    }
}

TEST(ImageParticle, TheStickImageShowsWithImageTwoAndTheResetHidesAll) {
    PortalRig r;
    r.portal->PortalOpen = r.portal->image2 = true;
    r.frames(2);
    EXPECT_TRUE(r.portal->Stick_Image->enabled());
    EXPECT_FALSE(r.portal->Door_Image->enabled());
    EXPECT_TRUE(r.hub->ImageMagic && r.hub->EvilSpalle);
    r.portal->Reset = true;
    r.frames(1);
    EXPECT_FALSE(r.portal->PortalOpen);
    EXPECT_FALSE(r.portal->Stick_Image->enabled());
    EXPECT_EQ(r.portal->floatSize, 0.0f);
    EXPECT_EQ(r.right->transform().position().x, 3009.0f);
}

TEST(HandGiveParticleTreval, TheStartDrawIsAWholeNumberFromMinusOneToTwo) {
    std::set<int> seen;
    FinaleRig r;
    for (int i = 0; i < 60; ++i) {
        r.emitter->Create = true;
        r.frames(1);
        auto* p = r.emitter->creatGameOB->getComponent<Kestrune_456::HandGiveParticleTreval>();
        r.frames(1);
        // The cast drops any fraction, so -0.5 would enter the set as 0; the comparison after it
        // catches such a draw.
        seen.insert(static_cast<int>(p->inDistance));
        EXPECT_EQ(p->inDistance, static_cast<float>(static_cast<int>(p->inDistance)));
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2}));
}

TEST(HandGiveParticleTreval, EqualPointsArriveAtOnceRevealAPieceAndFade) {
    FinaleRig r;
    engine::Transform& emitter = r.emitter->transform();
    emitter.child(1)->setPosition(emitter.child(0)->position());
    r.emitter->Create = true;
    r.frames(1);
    // The Ref turns false when the object is destroyed, which the last wait relies on; p is a
    // plain pointer and must not be read after that.
    engine::Ref<engine::Object> gift = r.emitter->creatGameOB;
    auto* p = gift->getComponent<Kestrune_456::HandGiveParticleTreval>();
    r.zone->FlipHandIK = r.boyObject;
    r.until([&] { return p->Go; }, 64 * 2);
    EXPECT_FALSE(r.arm->HandGiveLayerByLayer);
    r.frames(1);
    EXPECT_TRUE(p->frame) << "arrived on its first flying step";
    EXPECT_TRUE(r.arm->HandGiveLayerByLayer);
    const int n = r.until([&] { return !gift; }, 64 * 5);
    EXPECT_NEAR(n / 64.0f, 3.0f, 3.0f / 64) << "fades by 1 a second from just above 3";
}

} // namespace
