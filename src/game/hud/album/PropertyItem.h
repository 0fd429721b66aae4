// The lines of the gear hint, one for each bonus. A line shows only while its value is above zero.
#pragma once

#include <string_view>

#include "game/foundation/Prelude.h"

namespace game {

class SdfTextLocalization;

class PropertyItem {
public:
    virtual void Refresh(std::string_view iconName, float value) = 0;
    virtual void Show(bool active) = 0;

protected:
    ~PropertyItem() = default;
};

/// An icon and a percentage.
class PropertyBaseItem final : public Component, public PropertyItem {
public:
    void Refresh(std::string_view iconName, float amount) override;
    void Show(bool active) override { GetNode().SetActive(active); }

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Image* icon = nullptr;
    Label* value = nullptr;
};

/// Seconds, put into words by the text that its label names.
class PropertyBossTime final : public Component, public PropertyItem {
public:
    void Refresh(std::string_view iconName, float amount) override;
    void Show(bool active) override { GetNode().SetActive(active); }

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    Label* value = nullptr;
    SdfTextLocalization* tmp = nullptr;
};

}  // namespace game
