#pragma once

#include "game/foundation/ObserverList.h"
#include "game/foundation/Singleton.h"

namespace game {

/// The classes of screen shape. The number is the height over the width, times 100.
enum class eDPI { DPI_4_3 = 133, DPI_16_10 = 160, DPI_16_9 = 178, DPI_18_9 = 200, DPI_195_90 = 217, DPI_21_9 = 233 };

/// The layout for one class of screen shape.
struct DpiValue {
    /// Half the visible height in world units.
    float CameraSize = 0;
    /// The reference resolution of the canvases.
    Vec2 Resolutions;
    /// Where flying gems and coins land.
    Vec2 GemTarget;
    Vec2 MoneyTarget;
    float WeaponPlaceY = 0;
    Vec2 WeaponPlaceSize;
    Vec2 WeaponPlaceBackgroundSize;
    float SkillPosX = 0;
    /// The fairy's places in the tutorial's theater.
    Vec2 FairyPos1;
    Vec2 FairyPos2;
    Vec2 FairyPos3;
    float FairyScale = 1;
};

class IDpiObserver {
public:
    virtual void UpdateDPI(const DpiValue& dpiValue) = 0;

protected:
    ~IDpiObserver() = default;
};

class IDpiSubject {
public:
    virtual void Register(IDpiObserver& observer) = 0;
    virtual void UnRegister(IDpiObserver& observer) = 0;
    virtual void Notify(const DpiValue& dpiValue) = 0;

protected:
    ~IDpiSubject() = default;
};

/// Classifies the screen's shape once at start-up and hands the layout of that class to whoever registered.
class DpiSystem final : public Singleton<DpiSystem>, public IDpiSubject {
public:
    static void SetDPI();
    static eDPI NowDPI() { return Instance().nowDPI; }
    static const DpiValue& GetDpiValue();

    void Register(IDpiObserver& observer) override { DpiObservers.Add(observer); }
    void UnRegister(IDpiObserver& observer) override { DpiObservers.Remove(observer); }
    void Notify(const DpiValue& dpiValue) override { DpiObservers.Notify(&IDpiObserver::UpdateDPI, dpiValue); }

    /// Tells the observers the layout, unless the main scene was opened without the loader.
    void Init();

private:
    eDPI nowDPI = eDPI::DPI_16_9;
    ObserverList<IDpiObserver> DpiObservers;
};

}  // namespace game
