/*
 * Fills and places the bubbles that explain a slot. `SlotHint` does what both kinds share: title,
 * progress, stars, closing on a tap and staying within the frame. `EquipHint` moves to the slot's
 * parent and lists its bonuses as pooled lines, while `ArtifactHint` only shifts sideways and
 * shows one text. In both, placing the hint ends with `KeepInside`, and `Show` fills the content
 * before activating the node.
 */
#include "game/hud/album/SlotHints.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"
#include "game/hud/album/PropertyItem.h"
#include "game/popups/PopupKit.h"
#include "game/progress/CharacterProperty.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

REGISTER_COMPONENT(EquipHint);
REGISTER_COMPONENT(ArtifactHint);

void SlotHint::Describe(Fields& fields) {
    fields.Link("title", title);
    fields.Require("stars", stars);
    fields.Link("expBar", expBar);
    fields.Link("exp", exp);
    fields.Link("Bubble", bubble_);
    fields.Link("Tail", tail_);
    fields.Read("margin", margin_);
}

void SlotHint::ShowProgress(const sEquipData& equipData) {
    title->SetFont(PopupKit::SdfFont());
    title->SetText(PopupKit::Text(equipData.LocalName));

    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const std::string id = equipData.MaterialID();
    const ItemLevel& level = player.GetItemLevel(id);
    // The last level is its own next one, so counting towards it would read "0/100" or more than the whole.
    if (level.Level == ItemLevel::MaxLevel().Level) {
        exp->SetText(ItemLevel::MaxLevelText);
        expBar->SetFillAmount(1);
    } else {
        // The item count runs over all levels, so what the present level took is subtracted: 37
        // items with a total of 30 and a next need of 20 read "7/20".
        exp->SetText(Format("{0}/{1}", player.GetItemCount(id) - level.TotalCount, level.NextLevel().NeedCount));
        expBar->SetFillAmount(CharacterProperty::GetItemExpPercent(equipData.Type));
    }

    // Sets every star, earned or not, because the same hint may have shown a higher or lower rank
    // before.
    for (int i = 0; i < std::ssize(stars); ++i) {
        const bool isEarned = i < equipData.Rank;
        stars[i]->SetColor(Usefull::HexToColor(isEarned ? YELLOW : GRAY));
        stars[i]->GetNode().SetActive(isEarned);
    }
}

void SlotHint::HideOnTap(Node& node) {
    EventTriggerListener::Get(node).onClick = [this](Node&) { Hide(); };
}

// The bubble's holder stands on the slot's centre, and nothing between it and the frame is scaled. The bubble itself
// may be popping in, so its resting width is used rather than its drawn one.
void SlotHint::KeepInside() {
    // Without a frame the bubble stays centred on its slot.
    if (!frame_) return;
    const float slotX = frame_->WorldToLocal(bubble_->Parent()->Position()).x;
    const Rect room = frame_->LocalRect();
    const float half = bubble_->Size().x / 2 + margin_;
    // If the bubble is wider than the room, the left bound wins. In a room from -300 to 300, a
    // bubble 200 wide with a margin of 10 has a half of 110, so a slot at 250 gives a centre of
    // 190 and a shift of -60; the tail moves by 60 the other way and still points at the slot.
    const float centreX = std::max(room.min.x + half, std::min(slotX, room.max.x - half));
    const float shift = centreX - slotX;
    bubble_->SetAnchoredPosition({shift, bubble_->AnchoredPosition().y});
    tail_->SetAnchoredPosition({-shift, tail_->AnchoredPosition().y});
}

void EquipHint::Describe(Fields& fields) {
    SlotHint::Describe(fields);
    fields.Link("thisTran", thisTran);
    fields.Link("content", content);
    fields.Require("hangsAboveY", hangsAboveY_);
}

void EquipHint::OnCreated() {
    HideOnTap(GetNode());
    exp->SetFont(PopupKit::PlainDigitFont());
}

void EquipHint::SetParentAndLocaPos(Node& parent) {
    // The hint becomes the slot's last sibling, so it is drawn over the neighbouring slots.
    thisTran->SetParent(parent.Parent(), Keep::Local);
    thisTran->SetAsLastSibling();
    thisTran->SetLocalPosition(parent.LocalPosition());

    // High slots get the bubble below them, the others above. The pivot is the edge that faces the
    // slot, so the bubble grows away from it whatever its height.
    const bool hangs = parent.LocalPosition().y > hangsAboveY_;
    const float side = hangs ? -1 : 1;
    const Vec2 edge{0.5f, hangs ? 1.f : 0.f};
    bubble_->SetPivot(edge);
    tail_->SetAnchors(edge, edge);
    tail_->SetLocalScale({1, side});
    // The absolute value keeps repeated calls from flipping the offset: 40 becomes -40 for a high
    // slot and 40 again for a low one.
    for (Node* node : {bubble_, tail_}) node->SetAnchoredPosition({0, side * std::abs(node->AnchoredPosition().y)});
    // Last, because the loop above puts both nodes back to x = 0.
    KeepInside();
}

void EquipHint::Show(const sEquipData& equipData) {
    ShowProgress(equipData);
    // Bonuses of zero are passed on too, since that is what hides a line left from another item.
    ShowProperty("Damage", equipData.Damage);
    ShowProperty("Speed", equipData.Speed);
    ShowProperty("Crits", equipData.Crits);
    ShowProperty("CritsDam", equipData.CritsDam);
    ShowProperty("BossTime", equipData.BossTime);
    ShowProperty("MobCoin", equipData.MobCoin);
    GetNode().SetActive(true);
}

void EquipHint::ShowProperty(const std::string& name, float value) {
    // A name seen for the first time inserts a null pointer, and the reference lets the line from
    // the pool be stored in its place. Later calls reuse it, so the pool is asked once per name.
    PropertyItem*& line = propertys[name];
    if (!line)
        line = PoolSystem::Instance().Get<PropertyItem>(
            eBundle::element, name == "BossTime" ? "PropertyBossTime" : "PropertyBaseItem", content);
    line->Refresh(name, value);
}

void ArtifactHint::Describe(Fields& fields) {
    SlotHint::Describe(fields);
    fields.Link("PropertyTran", PropertyTran);
    fields.Link("depiction", depiction);
}

void ArtifactHint::OnCreated() {
    HideOnTap(*PropertyTran);
    exp->SetFont(PopupKit::PlainFont());
    depiction->SetFont(PopupKit::SdfFont());
}

void ArtifactHint::SetTarget(const Node& target) {
    // Only x follows the slot; the hint keeps to one height.
    PropertyTran->SetLocalPosition({target.LocalPosition().x, 0});
    KeepInside();
}

void ArtifactHint::Show(const sEquipData& equipData) {
    ShowProgress(equipData);
    depiction->SetText(equipData.PropertyInfo());
    GetNode().SetActive(true);
}

}  // namespace game
