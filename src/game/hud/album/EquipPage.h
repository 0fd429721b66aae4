#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/data/EquipTable.h"
#include "game/progress/ValueObservers.h"
#include "game/tutorial/IDailyTipObserver.h"

namespace game {

class ArtifactHint;
class EquipHint;
class ItemLevel;

/// The character sheet: the hero wearing the gear collected so far, a slot for each kind of gear and artifact, the
/// level, and the sums of the bonuses. A tap on a slot explains it. There are two heroes, each with a paper doll of
/// their own; the second ("Plus") takes over when the daily rewards open.
class EquipPage final : public Component, public IExpObserver, public IDailyTipObserver {
public:
    static constexpr std::array equip_types{2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr std::array artifact_types{11, 12, 13, 14, 15, 16};

    void Refresh();
    void HideHint();
    void ShowEquipHint(Node& parent, const sEquipData& equipData);
    void ShowArtifactHint(Node& parent, const sEquipData& equipData);
    void OpenGacha();

    void OnExp(float exp) override;
    void ApplyDailyTip(bool isOpen) override;

    /// The bonus of that name as text; empty for a name that is no bonus.
    static std::string PropertyStr(const sEquipData& data, std::string_view variable);

    void Describe(Fields& fields) override;

private:
    /// One slot. Its icon's listener refers to it, so it stays where it was made.
    class sEquip {
    public:
        using EquipClick = std::function<void(Node& parent, const sEquipData& equipData)>;

        sEquip(int type, Node& slot, EquipClick showHint);
        sEquip(const sEquip&) = delete;
        sEquip& operator=(const sEquip&) = delete;

        const std::string& MaterialID() const;
        const game::ItemLevel& ItemLevel() const;
        void Refresh();

    private:
        void onClick();
        void RecoverMark();

        int Type;
        Node& root;
        Image* Icon;
        Image* Grid;
        Node* mark = nullptr;
        EquipClick ShowHint;
    };

    /// One layer of a paper doll.
    struct sPaperDoll {
        void Refresh();

        int Type = 0;
        /// The rank whose sprite it shows.
        int Rank = 0;
        Node* root = nullptr;
        Image* ImageEquip = nullptr;
        bool IsPlus = false;
        bool IsBack = false;
    };

    /// One line of the sums, named after its field of `sEquipData`.
    struct sProperty {
        sProperty(std::string name, Image* icon, Label* value, Label* hint);

        std::string Name;
        Image* Icon;
        Label* Value;
        Label* Hint;
    };

    using DollLayers = std::array<Node*, equip_types.size()>;

    void OnCreated() override;
    void OnFirstFrame() override;
    void AddDollLayers(const DollLayers& layers, bool isPlus, bool isBack);
    void Propertys();
    void CreateHints();

    Node* thisTra = nullptr;
    Image* ImageCharacter = nullptr;
    Label* level = nullptr;
    Image* expBar = nullptr;
    Image* ImageBox = nullptr;
    Button* richBox = nullptr;
    Node* propertyRoot = nullptr;
    DollLayers PaperDoll{};
    DollLayers PaperDollBack{};
    DollLayers PaperDollPlus{};
    DollLayers PaperDollBackPlus{};

    std::deque<sEquip> equips;
    std::deque<sEquip> artifact;
    std::map<const sEquip*, int> equipTypes;
    std::map<const sEquip*, int> artifTypes;
    std::map<std::string, sProperty> propertys;
    std::vector<sPaperDoll> dollLayers_;
    EquipHint* equipHint = nullptr;
    ArtifactHint* artifactHint = nullptr;
};

}  // namespace game
