#pragma once

#include <variant>

#include "game/foundation/Prelude.h"

namespace engine {
class Template;
}

namespace game {

/// One tab of the album. It builds its content when it is first shown; after that, showing and hiding only switch its
/// canvas.
class Pagination : public Component {
public:
    /// What a tab is built from: a template to make sheets of, or a finished page.
    using PageObject = std::variant<std::monostate, const Template*, Node*>;

    virtual PageObject Page() { return {}; }
    virtual void Initialize(PageObject /*page*/) {}
    virtual void Refrersh() {}
    virtual void Show();
    virtual void Hide();

    void Describe(Fields& fields) override;

protected:
    Canvas* canvas = nullptr;
    bool initialized = false;
};

}  // namespace game
