/*
 * Follows cooldown timers through a clock that the test controls. The fixture registers itself
 * with a timer as both kinds of observer and records what it hears: changes collects the switches
 * between waiting and idle, seconds the countdown values. Watch registers before it calls Init,
 * because the first state is reported during that set-up. The tests then set end times in the
 * player's record, or use a timer's own action, and let frames run.
 */
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "support/ProgressTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class CoolDownTest : public ProgressTest, public ICoolDownObserver, public ICoolDownTimeObserver {
protected:
    void Watch(CoolDownSystem& timer) {
        timer.RegisterCD(*this);
        timer.RegisterCDTime(*this);
        timer.Init();
    }

    void OnCD(bool isCD, CoolDownType type) override {
        changes.push_back(isCD);
        speaker = type;
    }
    void OnCDTime(double second, CoolDownType) override { seconds.push_back(second); }

    std::vector<bool> changes;
    std::vector<double> seconds;
    // Stands for no timer until the first report, since typeid(void) matches none of them.
    CoolDownType speaker = typeid(void);
    AdsGachaSystem box;
    DailyWheelSystem wheel;
    TripleStrikeSystem triple;
};

TEST_F(CoolDownTest, ANewRecordIsIdleEvenWhenTheDeviceClockIsAhead) {
    clock.ShiftDeviceClock(TimeSpan::FromHours(3));
    Watch(box);
    Watch(triple);
    EXPECT_THAT(changes, ElementsAre(false, false));
    EXPECT_THAT(seconds, testing::IsEmpty());
    EXPECT_EQ(speaker, typeid(TripleStrikeSystem));
}

TEST_F(CoolDownTest, TheWaitIncludesItsEndAndOnlyTheWheelStartsItAnew) {
    Watch(box);
    wheel.Init();
    box.GetFreeGacha();
    wheel.DoWheelSpin();
    clock.Advance(TimeSpan::FromHours(4));
    box.GetFreeGacha();
    wheel.DoWheelSpin();
    // Exactly four hours on, the box still counts as waiting. The second GetFreeGacha leaves its
    // end alone, so one tick more frees it, while the second spin moves the wheel's end to four
    // hours from now.
    EXPECT_TRUE(box.IsCD());
    EXPECT_EQ(Stored().SceneDatas.at(player.NowScene()).WheelCDEndTime, clock.Now().AddHours(4));

    clock.Advance(TimeSpan::FromTicks(1));
    EXPECT_FALSE(box.IsCD());
    box.UpdateCD();
    Run(1);
    EXPECT_THAT(changes, ElementsAre(false, true, false));
    EXPECT_EQ(seconds.back(), 0);
}

TEST_F(CoolDownTest, AnEndInThePastEndsTheCountWithinTheCall) {
    Watch(box);
    // With no end time ahead, entering CD reports true, a countdown of 0 and false before SetState
    // returns. The two frames that follow must add nothing.
    box.SetState(eCoolDownStateNow::CD);
    EXPECT_EQ(box.StateNow, eCoolDownStateNow::Idle);
    Run(2);
    EXPECT_THAT(changes, ElementsAre(false, true, false));
    EXPECT_THAT(seconds, ElementsAre(0));
}

TEST_F(CoolDownTest, AnEffectRunsIntoItsCoolDownWithoutAChange) {
    player.SetTripleStrikeEffectTime(clock.Now().AddSeconds(1));
    player.SetTripleStrikeEndTime(clock.Now().AddSeconds(5));
    Watch(triple);
    EXPECT_TRUE(triple.IsDoubleStrike());
    EXPECT_FALSE(DoubleStrikeSystem().IsDoubleStrike());

    // Ninety frames are 1.5 seconds: the one-second effect is over and 5 - 1.5 = 3.5 seconds
    // remain. The observer hears no second true, as the effect and the cooldown both count as
    // waiting.
    Run(90);
    EXPECT_FALSE(triple.IsDoubleStrike());
    EXPECT_NEAR(seconds.back(), 3.5, 0.05);
    EXPECT_THAT(changes, ElementsAre(true));
    Run(215);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(CoolDownTest, AResetLetsTheEffectFinishAndSkipsTheCoolDown) {
    player.SetTripleStrikeEffectTime(clock.Now().AddSeconds(1));
    player.SetTripleStrikeEndTime(clock.Now().AddSeconds(500));
    Watch(triple);
    player.ResetSkillCD();
    triple.UpdateCD();
    // 50 frames, about 0.83 seconds, still lie within the effect. 65 frames pass its end, and the
    // timer goes idle although its end time had been set 500 seconds ahead.
    Run(50);
    EXPECT_THAT(changes, ElementsAre(true));
    Run(15);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
}  // namespace game
