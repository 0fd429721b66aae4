#pragma once

namespace game {

/// Pays for the time that the player was away: coins, which wait in the offline popup, and weapons for the field's
/// free places. Absences too short to pay are carried over to the next one, and none is counted twice.
class OfflineSystem {
public:
    static constexpr int CLONE_BOX_NEED_MIN = 21;

    void Initialize();
    void SetOfflineLimit();
    /// Settles the absence that has just ended.
    void MathOffline();

    /// Some time has passed since the player left.
    bool IsEnough() const;
    int OfflineMinutes() const;
    /// The most minutes of one absence that earn coins.
    float TimeLimit() const { return OFFLINE_TIME_LIMIT; }

private:
    void OfflineMoney();
    void ShowOffline(float totalMin);
    void OfflineWeapon();

    int OFFLINE_TIME_MIN = 3;
    float OFFLINE_TIME_LIMIT = 240;
};

}  // namespace game
