/*
 * Draw turns the scene into batches of geometry, and Redraw sends them to SDL. The viewport,
 * background and batches stay in State, so Redraw can repeat the last frame without painting it
 * again. Present, SavePng and Finish then work on what was sent.
 */
#include "engine/draw/Renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Window.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// What rounds to nothing in eight bits.
constexpr float kInvisibleAlpha = 0.002f;

// The source is added in full and the target fades by the source's alpha, so an alpha of 0 purely
// adds light.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlOwner<SDL_Renderer> OpenRenderer(const Window& window) {
    // SDL reads this hint when it creates the renderer, so it has to be set before that.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (window.IsHidden() ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SdlOwner<SDL_Renderer> renderer(SDL_CreateRenderer(SDL_GetWindowFromID(window.Id()), -1, flags));
    // Setting the blend mode also finds out at once whether the driver supports it. Batches
    // without a texture are drawn with this mode.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        throw std::runtime_error(std::string("The game needs an OpenGL driver (Mesa's will do): ") + SDL_GetError());
    }
    return renderer;
}

void PaintGraphics(const std::vector<Placed>& drawOrder, Painter& painter) {
    for (const Placed& placed : drawOrder) {
        if (!placed.graphic || placed.opacity * placed.graphic->Alpha() < kInvisibleAlpha) continue;
        // A node that is scaled flat has a determinant of 0 and covers no area. Infinite and NaN
        // transforms are skipped here as well.
        if (!std::isnormal(placed.toWorld.Determinant())) continue;
        painter.Place(placed.toWorld, placed.opacity, placed.clip);
        placed.graphic->Draw(painter);
    }
}

}  // namespace

// The order of the members matters: `pictures` is built from `renderer`, so it has to come after
// it, and is then destroyed before it.
struct Renderer::State {
    explicit State(Window& target)
        : window(target), renderer(OpenRenderer(target)), pictures(*renderer), waitsForDisplay(!target.IsHidden()) {}

    Window& window;
    SdlOwner<SDL_Renderer> renderer;
    PictureCache pictures;
    std::vector<Placed> placed;
    Geometry geometry;
    SDL_Rect viewport{};
    Color background = Color::Black();
    bool waitsForDisplay = false;
};

Renderer::Renderer(Window& window) : state_(std::make_unique<State>(window)) {}

// It is defined here because the owning pointer needs the complete State to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    State& state = *state_;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(state.renderer.get(), &width, &height);
    const Rect box = state.window.Letterbox({static_cast<float>(width), static_cast<float>(height)});
    // At least one pixel each way keeps the scales below from becoming 0 when the window has no
    // area.
    const Vec2 pixels{std::max(box.Size().x, 1.f), std::max(box.Size().y, 1.f)};
    state.viewport = {static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(pixels.x),
                      static_cast<int>(pixels.y)};
    state.background = Camera::Main() ? Camera::Main()->Background() : Color::Black();

    state.pictures.BeginFrame(pixels.x);
    const Vec2 screen = World::Current().ScreenSize();
    // Pixels count downwards, so y is flipped: on a screen 1080 units high and 540 pixels tall, y
    // = 0 falls on 540 and y = 1080 on 0.
    const Affine screenToPixels{{pixels.x / screen.x, 0}, {0, -pixels.y / screen.y}, {0, pixels.y}};
    Painter painter(state.pictures, state.geometry, screenToPixels * Camera::MainWorldToScreen(), pixels);

    CollectDrawOrder(state.placed);
    do {
        state.geometry.Clear();
        PaintGraphics(state.placed, painter);
    } while (state.pictures.MakeMissing());
    state.geometry.Finish();
    Redraw();
}

void Renderer::Redraw() {
    SDL_Renderer* renderer = state_->renderer.get();
    const SDL_Rect& viewport = state_->viewport;
    const bool hasBars = viewport.x > 0 || viewport.y > 0;
    const auto setColor = [renderer](Color color) {
        SDL_SetRenderDrawColor(renderer, std::lround(color.r * 255), std::lround(color.g * 255),
                               std::lround(color.b * 255), 255);
    };
    SDL_RenderSetViewport(renderer, &viewport);
    // SDL_RenderClear ignores the viewport and fills the whole output. With bars it therefore
    // paints them black, and the box gets its background from the rectangle below.
    setColor(hasBars ? Color::Black() : state_->background);
    SDL_RenderClear(renderer);
    if (hasBars) {
        setColor(state_->background);
        SDL_RenderFillRect(renderer, nullptr);
    }

    constexpr int stride = sizeof(Geometry::Vertex);
    for (const Geometry::Batch& batch : state_->geometry.Batches()) {
        const Geometry::Vertex& first = state_->geometry.Vertices()[batch.firstVertex];
        const auto [texture, isOpaque] = batch.material;
        // The blend mode belongs to the texture, and one texture can serve both opaque and blended
        // batches, so it is set anew for each batch.
        if (texture) SDL_SetTextureBlendMode(texture, isOpaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
        // Position, colour and texture point lie side by side in each vertex, so all three share a
        // stride. Without indices, every three vertices make a triangle.
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.texture.x, stride,
                              batch.vertexCount, nullptr, 0, 0);
    }
    // Left queued, frames that are never presented would pile up.
    SDL_RenderFlush(renderer);
}

// Reading a pixel back makes the caller wait until everything sent before has been drawn. Its
// value is not used.
void Renderer::Finish() {
    const SDL_Rect corner{state_->viewport.x, state_->viewport.y, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(state_->renderer.get(), &corner, SDL_PIXELFORMAT_BGRA32, &pixel, sizeof pixel);
}

void Renderer::Present() {
    SDL_RenderPresent(state_->renderer.get());
}

void Renderer::SetWaitsForDisplay(bool waits) {
    State& state = *state_;
    // A hidden window never waits, whatever the caller asks for.
    waits = waits && !state.window.IsHidden();
    if (waits == state.waitsForDisplay) return;
    state.waitsForDisplay = waits;
    SDL_RenderSetVSync(state.renderer.get(), waits ? 1 : 0);
}

// Call it before Present, after which SDL no longer guarantees what the back buffer holds. Only
// the viewport is saved, without the bars.
bool Renderer::SavePng(const std::filesystem::path& file) {
    Bitmap frame(state_->viewport.w, state_->viewport.h);
    if (frame.IsEmpty() || SDL_RenderReadPixels(state_->renderer.get(), &state_->viewport, SDL_PIXELFORMAT_BGRA32,
                                                frame.bytes.data(), frame.Pitch()) != 0) {
        return false;
    }
    const std::string png = frame.ToPng();
    return !png.empty() && WriteFileAtomically(file, png);
}

Renderer::Statistics Renderer::GetStatistics() const {
    return {.drawCalls = static_cast<int>(state_->geometry.Batches().size()),
            .triangles = static_cast<int>(state_->geometry.Vertices().size() / 3),
            .textureBytes = state_->pictures.TextureBytes()};
}

}  // namespace engine
