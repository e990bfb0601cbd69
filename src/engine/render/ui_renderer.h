// Draws the interface over the 3D scene: every shown canvas, lowest sort
// order first, each widget after its parent, images then their text.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/picture.h"
#include "engine/render/gl_program.h"
#include "engine/render/text_layout.h"
#include "engine/render/ui_damage.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
class Image;
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace engine::render {

class GlyphAtlas;
class TextureCache;

class UiRenderer {
 public:
  UiRenderer(GlyphAtlas& atlas, TextureCache& textures);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Builds this frame's vertices; returns a number that changes whenever
  // what would be drawn differs from the frame built before. When no widget
  // changed (no drawn property, no object in the tree, no picture drawn,
  // the same window) it costs nothing: the last build stands.
  uint64_t Build(Engine& engine, int width, int height);
  // Draws what Build made.
  void Draw(int width, int height);
  // The area that differs between what Build made and the frame last marked
  // drawn; nullopt when there is no such frame or the whole window differs.
  std::optional<PixelBox> ChangedSinceDrawn() const;
  // Remembers what Build made as the frame on screen.
  void MarkDrawn();
  int DrawCalls() const { return drawCalls_; }
  int Widgets() const { return widgets_; }

  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float lx, ly, w, h;  // position inside the widget's rectangle, and its size (pixels)
    float kind, radius, fillMethod, fillAmount;
  };

 private:
  // Where the last opaque, plain, square-cornered quad covering the whole
  // window starts (it hides everything drawn before it), or npos.
  size_t WindowCover(int width, int height) const;
  struct Batch {
    const Picture* picture;
    size_t first, count;
  };
  // A widget's rectangle on the canvas and its animated scale times its parents'.
  struct Placement {
    ui::Rect rect;
    float scale;
    bool spans;  // across the canvas's whole width: its boxes keep to the safe area
  };
  // `parent`: the nearest widget above, or nullptr to look it up.
  void BuildObject(GameObject& o, float canvasScale, float alpha, const Placement* parent);
  const ui::Canvas* canvas_ = nullptr;  // the canvas being built
  // The widget components of an object.
  struct Parts {
    const GameObject* object;
    ui::RectTransform* rect;
    ui::Image* image;
    ui::Button* button;
    ui::InputField* field;
    ui::Text* text;
  };
  const Parts& PartsOf(const GameObject& o);
  // Records the vertices added since `first` as the widget's piece.
  void EndPiece(const void* widget, size_t first, const Picture* picture);
  void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c, float kind,
            float radius, float fillMethod, float fillAmount, const Picture* picture);

  struct CachedText {
    std::string text;
    float size, boxW, boxH, scale;
    bool bold, wrap;
    int align;
    Color color;
    uint64_t generation;
    float boxX, boxY;
    std::vector<PlacedGlyph> glyphs;  // relative to the box origin
    uint64_t lastUsed;
  };
  GlyphAtlas& atlas_;
  TextureCache& textures_;
  GlProgram program_;
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<UiPiece> pieces_;
  PixelBox pieceBox_;  // what the quads since the last piece cover
  std::vector<Vertex> builtVertices_;  // the previous build, to compare with
  std::vector<Batch> builtBatches_;
  std::vector<UiPiece> builtPieces_;
  uint64_t content_ = 0;
  std::vector<Parts> parts_;
  size_t partsNext_ = 0;
  uint64_t partsVersion_ = ~uint64_t(0);
  std::vector<UiPiece> drawnPieces_;
  std::vector<Vertex> drawnVertices_;
  bool drawn_ = false;
  std::unordered_map<const void*, CachedText> texts_;
  // What the last build was made from: when all of it is the same, so is the build.
  struct Inputs {
    const Engine* engine = nullptr;
    uint64_t tree = 0, widgets = 0, atlas = 0;
    int width = 0, height = 0;
    bool operator==(const Inputs&) const = default;
  };
  Inputs InputsNow(const Engine& engine, int width, int height) const;
  bool PicturesRedrawn() const;
  Inputs builtFrom_;
  bool built_ = false;
  int unwalked_ = 0;           // frames taken as unchanged since the widgets were last walked
  bool toldOfUnseen_ = false;  // a change no widget told of was logged
  std::vector<std::pair<const Picture*, uint64_t>> builtPictures_;  // each drawn picture's version
  uint64_t frame_ = 0;
  int drawCalls_ = 0;
  int widgets_ = 0;
};

}  // namespace engine::render
