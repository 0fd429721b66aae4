// What every file of the game starts from: the engine's everyday types, under their short names. Widgets, animators
// and renderers are only declared here; include their headers where they are used.
#pragma once

#include "engine/core/BigValue.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class Font;
class Image;
class Label;
class ParticleEffect;
class Slider;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {
using namespace engine;
}  // namespace game
