// The top bar's quick feedback: damage numbers, rewards flying to their counters, and the beat as they land.
#include "engine/ui/Canvas.h"
#include "game/battle/effects/Damage.h"
#include "game/foundation/PoolSystem.h"
#include "game/hud/CanvasTopCenter.h"
#include "game/hud/Exp.h"
#include "game/progress/ValueSystem.h"

namespace game {

namespace {

// With five waiting and a tenth of a second between them, a number appears at most about half a
// second after its hit.
constexpr std::size_t kMaxWaitingDamages = 5;
constexpr float kSecondsBetweenDamages = 0.1f;
constexpr int kStarsOfBoss = 10;
constexpr int kStarsOfMonster = 3;
constexpr Vec2 kStarRingOffset{0, 200};
constexpr float kStarRingRadius = 270;
constexpr float kHalfBeatSeconds = 0.1f;
// One above the order ExplodeAndMove gives its flyers in the same layer, so a lifted counter stays
// in front of the coins reaching it.
constexpr int kCounterOrderOverPopups = 10;

struct BeatScales {
    float peak;
    float rest;
};
// The two counters rest at 0.8 and swell to full size, while the level rests at full size and
// swells beyond it.
constexpr BeatScales kCounterBeat{1, 0.8f};
constexpr BeatScales kLevelBeat{1.25f, 1};

// Both halves are kept in `running`, so a landing during the 0.2 seconds of a beat is ignored
// instead of restarting it. The node and the tween are captured by reference and must outlive the
// beat.
void Beat(Node& target, Tween& running, BeatScales scales) {
    if (running.IsRunning()) return;
    running = tween::Scale(target, scales.peak, kHalfBeatSeconds).OnComplete([&target, &running, scales] {
        running = tween::Scale(target, scales.rest, kHalfBeatSeconds);
    });
}

// Order 0 hangs the shortest, so it lands first and carries `catchUp`; the others get an empty
// action, which Land skips. A count of 0 still sends one flyer, and a count of 3 sends orders 0, 1
// and 2.
void BurstToCounter(std::string_view flyer, Node& counter, Vec2 startPos, int count, float radius, const Action& beat,
                    const Action& catchUp) {
    for (int order = 0; order < std::max(count, 1); ++order) {
        PoolSystem::Instance()
            .Get<ExplodeAndMove>(eBundle::element, flyer, &counter)
            ->SetData(startPos, {}, radius, /*isHollow=*/false, order, {beat, order == 0 ? catchUp : Action{}});
    }
}

void LiftCounter(Canvas& counter, bool isLifted) {
    counter.SetSortingLayer("Popup");
    counter.SetSortingOrder(kCounterOrderOverPopups);
    counter.SetOverrideSorting(isLifted);
}

}  // namespace

void CanvasTopCenter::SetDamageGroupPosition(Vec2 pos) {
    DamageGroup->SetPosition(pos);
}

void CanvasTopCenter::SetDamage(const BigValue& damage, bool isCritical, eDamage damageType) {
    if (preparedDamages.size() < kMaxWaitingDamages) preparedDamages.push_back({damage, isCritical, damageType});
    // The push comes first because ShowDamage ends at once on an empty queue. One routine serves
    // all waiting numbers.
    if (!EnumeratorShowDamage.IsRunning()) EnumeratorShowDamage = Launch(ShowDamage());
}

Routine CanvasTopCenter::ShowDamage() {
    while (!preparedDamages.empty()) {
        const PreparedDamage& next = preparedDamages.front();
        PoolSystem::Instance()
            .Get<Damage>(eBundle::element, next.IsCritical ? "CriticalDamage" : "Damage", DamageGroup)
            ->setData(next.Damage, next.DamageType);
        // `next` refers into the queue, so it may be popped only after its last use. Popping
        // before the wait frees a place for the next hit.
        preparedDamages.pop_front();
        // The wait follows the last number too, so a hit arriving just after it still keeps its
        // distance.
        co_await Seconds(kSecondsBetweenDamages);
    }
}

void CanvasTopCenter::CreateExpStars(Vec2 monsterPos, bool isBoss) {
    const int count = isBoss ? kStarsOfBoss : kStarsOfMonster;
    for (int order = 0; order < count; ++order) {
        std::vector<Action> actions{[this] { LevelBeat(); }};
        // The highest order hangs the longest: the tenth star of a boss waits 0.19 seconds and the
        // first 0.1, so this runs once the others have landed.
        if (order == count - 1) actions.emplace_back([] { ValueSystem::Instance().AddExp(0, /*delay=*/false); });
        PoolSystem::Instance()
            .Get<Exp>(eBundle::particle, "ParticleExp", RectTransformExpStars)
            ->SetData(monsterPos, kStarRingOffset, kStarRingRadius, /*isHollow=*/true, order, std::move(actions));
    }
}

void CanvasTopCenter::CreateCoins(Vec2 startPos, int coinsCount, float radius) {
    const auto beat = [this] { MoneyBeat(); };
    // The balance is read at the landing, not at the launch, so money that came in during the
    // flight is counted.
    const auto catchUp = [] { ValueSystem::Instance().SetMoneyFake(ValueSystem::Instance().Money()); };
    BurstToCounter("FlyingCoin", *RectTransformCoins, startPos, coinsCount, radius, beat, catchUp);
}

void CanvasTopCenter::CreateGems(Vec2 startPos, int gemsCount, float radius) {
    const auto beat = [this] { GemBeat(); };
    const auto catchUp = [] { ValueSystem::Instance().SetGemFake(ValueSystem::Instance().TotalGem()); };
    BurstToCounter("FlyingGem", *RectTransformGems, startPos, gemsCount, radius, beat, catchUp);
}

void CanvasTopCenter::MoneyBeat() {
    Beat(*RectTransformMoney, TweenerMoney, kCounterBeat);
}

void CanvasTopCenter::GemBeat() {
    Beat(*RectTransformGem, TweenerGem, kCounterBeat);
}

void CanvasTopCenter::LevelBeat() {
    Beat(*RectTransformLevel, TweenerLevel, kLevelBeat);
}

void CanvasTopCenter::OverrideCanvasMoney(bool doOverride) {
    LiftCounter(*CanvasMoney, doOverride);
}

void CanvasTopCenter::OverrideCanvasGem(bool doOverride) {
    LiftCounter(*CanvasGem, doOverride);
}

}  // namespace game
