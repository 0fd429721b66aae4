#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class Graphic;
class Node;

/// An animated channel tied to the real node or graphic that it moves, with the value that it had at rest.
class ChannelBinding {
public:
    ChannelBinding(Node& animated, const AnimatedChannel& channel);

    /// False when the node is missing, or lacks the kind of graphic that has the property.
    bool IsValid() const;
    /// Takes the present value as the one at rest.
    void Remember();
    void Restore() const { Write(rest_); }
    void Write(const AnimatedValue& value) const;

private:
    AnimatedValue Read() const;

    AnimatedProperty property_;
    Node* node_;
    Graphic* graphic_;
    AnimatedValue rest_;
    Vec2 restPosition_;
};

}  // namespace engine
