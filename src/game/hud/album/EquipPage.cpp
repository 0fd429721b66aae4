/*
 * Runs the album's equipment page: gear and artifact slots, the dressed hero, the bonus list, the
 * level bar and the hints. `OnCreated` builds a helper object for each slot, doll layer and bonus
 * line found in the template, and `Refresh` later brings them in step with the player's data. Two
 * sets of doll layers exist, plain and plus, and the daily tip's state decides which is visible.
 * Experience and the daily tip also reach the page as notifications. A tap on a slot goes through
 * its callback to one of two shared hints, which are created on first use.
 */
#include "game/hud/album/EquipPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/EquipScriptableObject.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/hud/album/SlotHints.h"
#include "game/popups/PopupKit.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/progress/CharacterProperty.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(EquipPage);

namespace {

/// The hero has a second picture for each outfit, with the hair tucked under this helm.
constexpr const char* kHelmItemID = "191";

const EquipScriptableObject& EquipAssetOf(const sEquipData& data) {
    return *ResourceStation::LoadAsset<EquipScriptableObject>(eBundle::equip, data.Asset);
}

}  // namespace

void EquipPage::Describe(Fields& fields) {
    fields.Link("thisTra", thisTra);
    fields.Link("ImageCharacter", ImageCharacter);
    fields.Link("level", level);
    fields.Link("expBar", expBar);
    fields.Link("ImageBox", ImageBox);
    fields.Link("richBox", richBox);
    fields.Link("propertyRoot", propertyRoot);
    fields.Require("PaperDoll", PaperDoll);
    fields.Require("PaperDollBack", PaperDollBack);
    fields.Require("PaperDollPlus", PaperDollPlus);
    fields.Require("PaperDollBackPlus", PaperDollBackPlus);
}

void EquipPage::OnCreated() {
    // Nodes are numbered from one in the template, so index 0 of the gear is "Equip/ItemBack1".
    const auto slotOf = [this](std::string_view group, std::size_t index) -> Node& {
        return *UIStation::Find(thisTra, Format("{0}/ItemBack{1}", group, index + 1));
    };
    // A slot's address serves as a map key and is captured by its own click handler, so the
    // container must not move its elements as it grows. The size passed to `slotOf` is read before
    // the slot is added and is therefore the new slot's index.
    for (const int type : equip_types) {
        equips.emplace_back(type, slotOf("Equip", equips.size()), std::bind_front(&EquipPage::ShowEquipHint, this));
        equipTypes[&equips.back()] = type;
    }
    for (const int type : artifact_types) {
        artifact.emplace_back(type, slotOf("Artifact", artifact.size()),
                              std::bind_front(&EquipPage::ShowArtifactHint, this));
        artifTypes[&artifact.back()] = type;
    }
    // The node's name does triple duty: key of the line, name of its icon, and name of the bonus
    // that `PropertyStr` looks up. Renaming a node in the template changes all three.
    for (const auto& line : propertyRoot->Children()) {
        propertys.try_emplace(line->Name(), line->Name(), line->GetBelow<Image>(), line->Get<Label>(),
                              line->GetAllBelow<Label>().at(1));
    }
    AddDollLayers(PaperDoll, /*isPlus=*/false, /*isBack=*/false);
    AddDollLayers(PaperDollBack, /*isPlus=*/false, /*isBack=*/true);
    AddDollLayers(PaperDollPlus, /*isPlus=*/true, /*isBack=*/false);
    AddDollLayers(PaperDollBackPlus, /*isPlus=*/true, /*isBack=*/true);
    level->SetFont(PopupKit::PlainFont());
}

// Layers carry no kind of their own: entry i is paired with `equip_types[i]`. The template's lists
// must follow that order and be no longer than it.
void EquipPage::AddDollLayers(const DollLayers& layers, bool isPlus, bool isBack) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        dollLayers_.push_back({.Type = equip_types[i],
                               .root = layers[i],
                               .ImageEquip = layers[i]->Get<Image>(),
                               .IsPlus = isPlus,
                               .IsBack = isBack});
        // Both sets get their pictures here, since `Refresh` of the page later updates just the
        // set in use.
        dollLayers_.back().Refresh();
    }
}

void EquipPage::OnFirstFrame() {
    EventTriggerListener::Get(ImageBox->GetNode()).onDown = [this](Node&) { OpenGacha(); };
    ValueSystem& values = ValueSystem::Instance();
    values.RegisterExp(*this);
    // The bar is filled by hand once, so that it does not depend on a change of experience to show
    // the current value.
    OnExp(static_cast<float>(values.Exp()));
    TutorialSystem::Instance().RegisterDailyTip(*this);
}

void EquipPage::Refresh() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    for (sEquip& slot : equips) slot.Refresh();
    for (sEquip& slot : artifact) slot.Refresh();
    for (sPaperDoll& layer : dollLayers_) {
        // Layers of the hidden set are skipped; `ApplyDailyTip` at the end shows the set that was
        // refreshed.
        if (layer.IsPlus == tutorial.OpenDaily()) layer.Refresh();
    }
    Propertys();
    HideHint();
    richBox->GetNode().SetActive(tutorial.OpenIAP());
    ApplyDailyTip(tutorial.OpenDaily());
}

void EquipPage::ApplyDailyTip(bool isOpen) {
    const bool hasHelm = PlayerDataSystem::Instance().GetItemCount(kHelmItemID) > 0;
    // The name is built from two choices: "Ch01" or "Ch02" for the outfit, then a "2" with the
    // helm. An open daily tip with the helm owned gives "Ch022".
    const std::string picture = Format("{0}{1}", isOpen ? "Ch02" : "Ch01", hasHelm ? "2" : "");
    ImageCharacter->SetSprite(AtlasStation::Instance().GetSprite(eBundle::characteratlas, picture));
    for (const sPaperDoll& layer : dollLayers_) layer.root->SetActive(layer.IsPlus == isOpen);
}

void EquipPage::Propertys() {
    const sEquipData totals = PlayerDataSystem::Instance().CharacterPropertyData();
    for (const auto& [name, line] : propertys) line.Value->SetText(Format("+{0} %", PropertyStr(totals, name)));
}

// Maps a bonus name to its field in the totals. An unknown name yields an empty text, so its line
// reads "+ %".
std::string EquipPage::PropertyStr(const sEquipData& data, std::string_view variable) {
    const std::map<std::string_view, float> bonuses{
        {"Damage", data.Damage},           {"Speed", data.Speed},       {"Crits", data.Crits},
        {"CritsDam", data.CritsDam},       {"BossTime", data.BossTime}, {"FairyTime", data.FairyTime},
        {"OfflineCoin", data.OfflineCoin}, {"Time2X", data.Time2X},     {"MobCoin", data.MobCoin},
        {"BoxTime", data.BoxTime},         {"BoxLv", data.BoxLv},
    };
    const auto found = bonuses.find(variable);
    return found != bonuses.end() ? ToText(found->second) : std::string();
}

// The argument is ignored: level and fill are read from `ValueSystem`, so it has to be up to date
// before it notifies.
void EquipPage::OnExp(float /*exp*/) {
    constexpr float kSeconds = 0.1f;
    const ValueSystem& values = ValueSystem::Instance();
    level->SetText(ToText(values.Level()));
    tween::Fill(*expBar, values.ExpFill(), kSeconds);
}

void EquipPage::OpenGacha() {
    // The gear hint is drawn above the tabs, and so would be above the shop too.
    HideHint();
    PlayerDataSystem::Instance().SetItemsNormal();
    UIStation::Canvas<PopupIAP>().Show(/*isOpenByEquip=*/true);
}

// Showing one hint hides the other, so the first use of either makes both.
void EquipPage::CreateHints() {
    // Both hints are made together, so testing one pointer is enough.
    if (equipHint) return;
    equipHint = UIStation::LoadElement<EquipHint>("EquipHint", thisTra);
    artifactHint = UIStation::LoadElement<ArtifactHint>("ArtifactHint", thisTra);
    // The artifact hint stays at the height of the artifact row, whichever slot it points to.
    artifactHint->GetNode().SetLocalPosition({0, UIStation::Find(thisTra, "Artifact")->LocalPosition().y});
    equipHint->KeepWithin(*thisTra);
    artifactHint->KeepWithin(*thisTra);
}

void EquipPage::ShowEquipHint(Node& parent, const sEquipData& equipData) {
    CreateHints();
    HideHint();
    // The slot moves to the end of its siblings so that its neighbours do not cover the hint
    // placed on it. The order of the slot nodes therefore changes with use and must not be relied
    // on after `OnCreated`.
    parent.SetAsLastSibling();
    equipHint->SetParentAndLocaPos(parent);
    equipHint->Show(equipData);
}

void EquipPage::ShowArtifactHint(Node& parent, const sEquipData& equipData) {
    CreateHints();
    HideHint();
    artifactHint->SetTarget(parent);
    artifactHint->Show(equipData);
}

// Works before the first hint exists too, as `Refresh` calls it without creating any.
void EquipPage::HideHint() {
    if (equipHint) equipHint->Hide();
    if (artifactHint) artifactHint->Hide();
}

EquipPage::sEquip::sEquip(int type, Node& slot, EquipClick showHint)
    : Type(type),
      root(slot),
      Icon(UIStation::Find<Image>(&slot, "Image")),
      Grid(UIStation::Find<Image>(&slot, "Grid")),
      ShowHint(std::move(showHint)) {
    EventTriggerListener::Get(Icon->GetNode()).onClick = [this](Node&) { onClick(); };
}

// Progress is kept under the material that upgrades this kind of gear, not under the piece itself.
// The level, the new state and the level-up state are all asked for by this ID.
const std::string& EquipPage::sEquip::MaterialID() const {
    return ResourceStation::LoadJson<EquipTable>().GetUpgradeMaterialID(Type);
}

const ItemLevel& EquipPage::sEquip::ItemLevel() const {
    return PlayerDataSystem::Instance().GetItemLevel(MaterialID());
}

void EquipPage::sEquip::Refresh() {
    Icon->SetSprite(EquipAssetOf(CharacterProperty::GetNowEquipData(Type)).SpriteIcon);
    // At level 0 the frame is made transparent instead of taking a rank colour.
    Grid->SetColor(ItemLevel().Level != 0 ? ItemLevel().RankColor : Color::Clear());

    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const bool isNew = player.IsItemNew(MaterialID());
    // New wins over levelled up when both hold, as the choice of element below shows. With
    // neither, any mark goes back to the pool.
    if (!isNew && !player.IsItemLevelUp(MaterialID())) return RecoverMark();
    // A mark that is already up is kept, so a slot never holds more than one pooled object.
    if (mark) return;
    mark = &PoolSystem::Instance().GetSceneObject(eBundle::element, isNew ? "EquipNew" : "EquipLevelup", &root);
    // A pooled node may still carry the placement it had under another parent.
    mark->SetLocalPosition({});
    mark->SetLocalScale(1);
}

void EquipPage::sEquip::onClick() {
    const sEquipData data = CharacterProperty::GetNowEquipData(Type);
    // A piece at the base level has no hint, and the tap leaves its mark alone. The type needs its
    // namespace here because the member function `ItemLevel` hides it.
    if (data.Rank == game::ItemLevel::Level0().Level) return;
    ShowHint(root, data);
    // The mark is removed right away, without waiting for the page's next `Refresh`.
    RecoverMark();
    PlayerDataSystem::Instance().SetItemsNormal(data.MaterialID());
}

void EquipPage::sEquip::RecoverMark() {
    // The pointer is cleared as the node is handed back, so a second call does nothing and the
    // slot cannot touch a node that the pool may have lent elsewhere.
    if (mark) PoolSystem::Instance().Recover(std::exchange(mark, nullptr));
}

void EquipPage::sPaperDoll::Refresh() {
    // The layer's kind is fixed, so the rank alone tells whether the piece has changed. The asset
    // is loaded only then, and the flags pick one of its four pictures.
    if (const sEquipData data = CharacterProperty::GetNowEquipData(Type); data.Rank != Rank) {
        Rank = data.Rank;
        const EquipScriptableObject& asset = EquipAssetOf(data);
        const Sprite* front = IsPlus ? asset.SpritePaperDollPlus : asset.SpritePaperDoll;
        const Sprite* back = IsPlus ? asset.SpritePaperDollBackPlus : asset.SpritePaperDollBack;
        ImageEquip->SetSprite(IsBack ? back : front);
    }
    // A piece may lack a picture for this layer, for example one with nothing behind the hero.
    // Such a layer is made transparent and keeps its size.
    ImageEquip->SetColor(ImageEquip->GetSprite() ? Color::White() : Color::Clear());
    if (ImageEquip->GetSprite()) ImageEquip->SetNativeSize();
}

EquipPage::sProperty::sProperty(std::string name, Image* icon, Label* value, Label* hint)
    : Name(std::move(name)), Icon(icon), Value(value), Hint(hint) {
    // The bonus name is also the sprite's name in the icon atlas.
    Icon->SetSprite(AtlasStation::Instance().GetSprite(eBundle::propertyicon, Name));
    Value->SetFont(PopupKit::DigitFont());
    Hint->SetFont(PopupKit::DigitFont());
}

}  // namespace game
