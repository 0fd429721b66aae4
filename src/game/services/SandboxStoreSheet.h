#pragma once

#include <vector>

#include "device/Store.h"
#include "game/services/DeviceSheet.h"

namespace game {

/// The sandbox store's question whether to buy a pack. It says that no money is charged.
class SandboxStoreSheet final : public DeviceSheet {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroy() override;
    void Present(const device::Product& product, Answer decide);

    Image* picture_ = nullptr;
    /// One for each gem pack, in the order of the product table.
    std::vector<const Sprite*> packPictures_;
    Label* count_ = nullptr;
    Label* price_ = nullptr;
    Button* buy_ = nullptr;
    Button* cancel_ = nullptr;
};

}  // namespace game
