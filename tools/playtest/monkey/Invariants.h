#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "playtest/Driver.h"

namespace playtest {

/// While it lives, checks after every frame what no way of playing may break, and throws `DriverError` if it is broken:
///
/// - no balance is negative;
/// - the weapons' worth, which a merge keeps, changes only by cloning, buying and the tutorial's gifts, and a restart
///   loses none of it;
/// - whatever is saved loads without repair, and holds every weapon once.
class Invariants {
public:
    explicit Invariants(Driver& game);
    ~Invariants();
    Invariants(const Invariants&) = delete;
    Invariants& operator=(const Invariants&) = delete;

private:
    /// The weapons after one frame, and all that could account for a change in them. Worth counts in first weapons.
    struct Books {
        static Books Read(int run);

        int run = 0;
        std::int64_t worth = 0;
        std::int64_t worthBought = 0;
        std::int64_t worthOfClone = 0;
        float cloneTimer = 0;
        engine::DateTime leaveTime;
        bool isInOpening = false;
        bool isTeaching = false;
    };

    void Check();
    void CheckWorth(const Books& before, const Books& after) const;
    void CheckSave(const Books& books);

    Driver& game_;
    engine::Signal<>::Id listener_;
    std::optional<Books> books_;
    std::string checkedSave_;
};

}  // namespace playtest
