/*
 * Turns the widget tree into one vertex list and draws it in batches by picture. Build walks the
 * shown canvases through BuildObject, which appends geometry with Quad and closes each widget's
 * run with EndPiece; while its inputs stay the same it mostly keeps the last result. Draw uploads
 * that list, and MarkDrawn copies it so that ChangedSinceDrawn can compare later builds with the
 * screen. Build has to come before Draw, and the pictures it referenced must still be alive then.
 */
#include "engine/render/ui_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine::render {
namespace {

// Maps window pixels to clip space and flips y, since pixels count down from the top: in a window
// 800 wide, x = 400 becomes 0, and y = 0 becomes 1. The parameters are the same at all corners of
// a quad, so they pass through flat.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec4 aPosUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aLocal;
layout(location = 3) in vec4 aParams;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
out vec4 vLocal;
flat out vec4 vParams;
void main() {
  vec2 p = aPosUv.xy / uViewport;
  gl_Position = vec4(p.x * 2.0 - 1.0, 1.0 - p.y * 2.0, 0.0, 1.0);
  vUv = aPosUv.zw;
  vColor = aColor;
  vLocal = aLocal;
  vParams = aParams;
}
)";

// Kind 1 takes coverage from the atlas's red channel, kind 0 multiplies by the picture, and kind 2
// leaves the plain colour. Rounded corners come from the signed distance to the rounded rectangle,
// faded over one pixel around the edge. A partial fill discards what lies beyond the amount, so
// 0.25 of a radial fill keeps the first quarter clockwise from the top.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vLocal;
flat in vec4 vParams;
uniform sampler2D uAtlas;
uniform sampler2D uPicture;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
  vec4 c = vColor;
  int kind = int(vParams.x + 0.5);
  if (kind == 1) c.a *= texture(uAtlas, vUv).r;
  else if (kind == 0) c *= texture(uPicture, vUv);
  float radius = vParams.y;
  if (radius > 0.0) {
    vec2 halfSize = vLocal.zw * 0.5;
    vec2 q = abs(vLocal.xy - halfSize) - (halfSize - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  int fill = int(vParams.z + 0.5);
  float amount = vParams.w;
  if (fill == 1 && vLocal.x > amount * vLocal.z) discard;
  if (fill == 2 && vLocal.y < (1.0 - amount) * vLocal.w) discard;
  if (fill == 3) {
    vec2 d = vLocal.xy - vLocal.zw * 0.5;
    float angle = atan(d.x, -d.y);  // 0 at the top, clockwise
    if (angle < 0.0) angle += 2.0 * PI;
    if (angle > amount * 2.0 * PI) discard;
  }
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

// Build passes only its eight-byte change counter. Every step on such a word can be undone, so two
// different counters never give the same result.
uint64_t Fnv(const void* data, size_t bytes, uint64_t h = 1469598103934665603ull) {
  // Eight bytes at a time: the whole frame is hashed every frame.
  auto* p = static_cast<const unsigned char*>(data);
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

UiRenderer::UiRenderer(GlyphAtlas& atlas, TextureCache& textures)
    : atlas_(atlas), textures_(textures), program_(kVertex, kFragment, "interface") {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Four attributes of four floats each cover the 16 floats of Vertex in order. A field added or
  // moved there needs the same change here and in the vertex shader's inputs.
  for (int i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(GLuint(i));
    glVertexAttribPointer(GLuint(i), 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(size_t(i) * 4 * sizeof(float)));
  }
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiRenderer::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, Color c,
                      float kind, float radius, float fillMethod, float fillAmount, const Picture* picture) {
  // Quads that would show nothing are dropped here, so a widget may end up with no vertices at
  // all.
  if (c.a <= 0.002f || x1 <= x0 || y1 <= y0) return;
  // Only a change of picture opens a new batch. Glyphs and plain quads never sample the picture,
  // so they join whatever batch is open, and text between two images with the same sprite costs no
  // extra draw call.
  if (kind == 0 && picture) {
    if (batches_.empty() || batches_.back().picture != picture) batches_.push_back({picture, vertices_.size(), 0});
  } else if (batches_.empty()) {
    batches_.push_back({nullptr, vertices_.size(), 0});
  }
  float w = x1 - x0, h = y1 - y0;
  // Besides its window position, each corner carries its place inside the quad and the quad's
  // size, which the fragment shader needs for rounding and fills.
  Vertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, 0, 0, w, h, kind, radius, fillMethod, fillAmount};
  Vertex b = a, d = a, e = a;
  b.x = x1; b.u = u1; b.lx = w;
  d.x = x1; d.y = y1; d.u = u1; d.v = v1; d.lx = w; d.ly = h;
  e.y = y1; e.v = v1; e.ly = h;
  size_t at = vertices_.size();
  vertices_.resize(at + 6);
  Vertex* v = vertices_.data() + at;
  v[0] = a, v[1] = b, v[2] = d, v[3] = a, v[4] = d, v[5] = e;
  batches_.back().count += 6;
  pieceBox_.Add({x0, y0, x1, y1});
}

// Walks depth first, so a parent's quads come before its children's and lie under them. Alpha
// multiplies on the way down, and an invisible object ends the walk for its whole subtree.
void UiRenderer::BuildObject(GameObject& o, float canvasScale, float alpha, const Placement* parent) {
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  // The reference points into `parts_`, which can grow while children are built, so it must not be
  // used after the recursive calls below.
  const Parts& parts = PartsOf(o);
  auto* rt = parts.rect;
  if (rt) alpha *= rt->alpha;
  if (alpha <= 0.002f) return;
  // The rectangle and scale come down from the parent: walking up from every
  // widget would make a frame cost its depth times over.
  Placement here{};
  // An object without a rectangle hands its parent's placement on to its children unchanged.
  const Placement* placed = parent;
  if (rt) {
    if (parent) {
      here = {rt->PlaceIn(parent->rect, parent->spans, canvas_), parent->scale * rt->animScale,
              rt->SpansIn(parent->spans)};
    } else {
      here.rect = rt->CanvasRect(here.spans);
      here.scale = rt->CombinedScale();
    }
    placed = &here;
    const ui::Rect& r = here.rect;
    float x0 = r.x * canvasScale, y0 = r.y * canvasScale;
    float x1 = (r.x + r.width) * canvasScale, y1 = (r.y + r.height) * canvasScale;
    if (auto* image = parts.image; image && image->Enabled()) {
      ++widgets_;
      Color c = image->color;
      if (auto* button = parts.button) c = Multiply(c, button->tints.For(button->State()));
      if (auto* field = parts.field; field && field->Focused())
        c = Multiply(c, Color::Rgb(255, 250, 225));
      c.a *= alpha;
      float fill = 0;
      switch (image->fillMethod) {
        case ui::FillMethod::None: fill = 0; break;
        case ui::FillMethod::Horizontal: fill = 1; break;
        case ui::FillMethod::Vertical: fill = 2; break;
        case ui::FillMethod::Radial: fill = 3; break;
      }
      // The radius stops at half the shorter side: a box of 100 by 40 pixels gets at most 20.
      float radius = std::min(image->cornerRadius * canvasScale * here.scale, std::min(x1 - x0, y1 - y0) * 0.5f);
      size_t first = vertices_.size();
      if (fill == 0 || image->FillAmount() > 0)
        Quad(x0, y0, x1, y1, 0, 0, 1, 1, c, image->sprite ? 0 : 2, radius, fill, image->FillAmount(), image->sprite);
      // Called even when no quad was added, since it also resets the box gathered for the next
      // piece.
      EndPiece(image, first, image->sprite);
    }
    if (auto* button = parts.button; button && button->KeyFocused()) {
      // The keyboard's focus: a ring just outside the button.
      float gap = std::max(2.0f, 4 * canvasScale), w = std::max(2.0f, 5 * canvasScale);
      Color ring = Color::Rgb(255, 196, 0);
      ring.a *= alpha;
      size_t first = vertices_.size();
      float ox0 = x0 - gap - w, oy0 = y0 - gap - w, ox1 = x1 + gap + w, oy1 = y1 + gap + w;
      Quad(ox0, oy0, ox1, oy0 + w, 0, 0, 1, 1, ring, 2, 0, 0, 0, nullptr);
      Quad(ox0, oy1 - w, ox1, oy1, 0, 0, 1, 1, ring, 2, 0, 0, 0, nullptr);
      // The side strips fit between the top and bottom ones, so no corner is blended twice when
      // the ring is translucent.
      Quad(ox0, oy0 + w, ox0 + w, oy1 - w, 0, 0, 1, 1, ring, 2, 0, 0, 0, nullptr);
      Quad(ox1 - w, oy0 + w, ox1, oy1 - w, 0, 0, 1, 1, ring, 2, 0, 0, 0, nullptr);
      EndPiece(button, first, nullptr);
    }
    if (auto* text = parts.text; text && text->Enabled() && !text->Value().empty()) {
      ++widgets_;
      float scale = canvasScale * here.scale;
      CachedText& cache = texts_[text];
      // Everything the layout depends on is compared, including the atlas generation, because
      // cached glyphs hold texture coordinates. Position and inherited alpha are left out: they
      // are applied to the glyphs below, so a moving or fading text keeps its layout.
      bool same = cache.generation == atlas_.Generation() && cache.text == text->Value() &&
                  cache.size == text->fontSize && cache.boxW == x1 - x0 && cache.boxH == y1 - y0 &&
                  cache.scale == scale && cache.bold == text->bold && cache.wrap == text->wrap &&
                  cache.align == int(text->align.Get()) && cache.color == text->color;
      if (!same) {
        ui::TextStyle base{text->bold, text->color, text->fontSize};
        cache.glyphs = LayoutText(atlas_, ui::ParseRichText(text->Value(), base), {0, 0, x1 - x0, y1 - y0}, scale,
                                  text->align, text->wrap);
        cache.text = text->Value();
        cache.size = text->fontSize;
        cache.boxW = x1 - x0;
        cache.boxH = y1 - y0;
        cache.scale = scale;
        cache.bold = text->bold;
        cache.wrap = text->wrap;
        cache.align = int(text->align.Get());
        cache.color = text->color;
        cache.generation = atlas_.Generation();
      }
      cache.lastUsed = frame_;
      size_t first = vertices_.size();
      for (const PlacedGlyph& g : cache.glyphs) {
        Color c = g.color;
        c.a *= alpha;
        Quad(x0 + g.x0, y0 + g.y0, x0 + g.x1, y0 + g.y1, g.u0, g.v0, g.u1, g.v1, c, 1, 0, 0, 0, nullptr);
      }
      EndPiece(text, first, nullptr);
    }
  }
  for (auto& child : o.Children()) BuildObject(*child, canvasScale, alpha, placed);
}

const UiRenderer::Parts& UiRenderer::PartsOf(const GameObject& o) {
  // Looked up once while the tree keeps its shape: adding a component or
  // creating, destroying or moving an object changes the tree's version.
  // They are kept in the order the objects were visited, which stays the
  // same from frame to frame; an object found elsewhere is looked up again.
  if (partsVersion_ != detail::treeVersion) {
    parts_.clear();
    partsVersion_ = detail::treeVersion;
  }
  // The cursor moves once per visited object and Build resets it before each walk. On a mismatch
  // only this slot is replaced, so objects later in the walk can still match theirs.
  size_t i = partsNext_++;
  if (i < parts_.size() && parts_[i].object == &o) return parts_[i];
  Parts p{&o, o.GetComponent<ui::RectTransform>(), o.GetComponent<ui::Image>(), o.GetComponent<ui::Button>(),
          o.GetComponent<ui::InputField>(), o.GetComponent<ui::Text>()};
  if (i < parts_.size()) return parts_[i] = p;
  parts_.push_back(p);
  return parts_.back();
}

// Must follow each widget's quads directly, or their box would leak into the next piece. The
// picture's version is stored so that a repaint counts as a change even with identical vertices.
void UiRenderer::EndPiece(const void* widget, size_t first, const Picture* picture) {
  PixelBox box = pieceBox_;
  pieceBox_ = {};
  if (vertices_.size() == first) return;
  pieces_.push_back({widget, first, vertices_.size() - first, box, picture, picture ? picture->version : 0});
}

std::optional<PixelBox> UiRenderer::ChangedSinceDrawn() const {
  if (!drawn_) return std::nullopt;
  auto bytes = [](const std::vector<Vertex>& v) { return reinterpret_cast<const unsigned char*>(v.data()); };
  return ChangedArea({&drawnPieces_, bytes(drawnVertices_), sizeof(Vertex)}, {&pieces_, bytes(vertices_), sizeof(Vertex)});
}

// Copies rather than swaps, because the built lists may be drawn again and several builds can pass
// before the next call.
void UiRenderer::MarkDrawn() {
  drawnPieces_ = pieces_;
  drawnVertices_ = vertices_;
  drawn_ = true;
}

UiRenderer::Inputs UiRenderer::InputsNow(const Engine& engine, int width, int height) const {
  return {&engine, detail::treeVersion, ui::ChangeCount(), atlas_.Generation(), width, height};
}

bool UiRenderer::PicturesRedrawn() const {
  for (const auto& [picture, version] : builtPictures_)
    if (picture->version != version) return true;
  return false;
}

// Returns the same number as before until a walk produces different vertices, batches or pieces.
// Changed inputs force a walk but don't by themselves change the number.
uint64_t UiRenderer::Build(Engine& engine, int width, int height) {
  // Checked in this order: a picture is looked at only while the tree that
  // holds it (and so the picture) is known to be unchanged.
  const bool told = !(built_ && InputsNow(engine, width, height) == builtFrom_ && !PicturesRedrawn());
  // Every so often the widgets are walked all the same, so a change made
  // behind their backs (`size.x = w`) shows a few frames late, not never.
  constexpr int kWalkEvery = 10;
  // With nothing reported, nine calls in a row return here and the tenth walks the tree.
  if (!told && ++unwalked_ < kWalkEvery) return Fnv(&content_, sizeof content_);
  unwalked_ = 0;
  ++frame_;
  // Last frame's build is kept to tell whether this one differs.
  builtVertices_.swap(vertices_);
  // Swapping also hands the older buffers back for refilling, so their storage is reused.
  builtBatches_.swap(batches_);
  builtPieces_.swap(pieces_);
  uint64_t generation = atlas_.Generation();
  // A restart of the atlas makes texture coordinates from the earlier generation useless,
  // including those already in the vertex list, so the lists are emptied and filled again. Two
  // passes are the limit, which keeps an overfull atlas from looping.
  for (int attempt = 0; attempt < 2; ++attempt) {
    vertices_.clear();
    batches_.clear();
    pieces_.clear();
    pieceBox_ = {};
    partsNext_ = 0;
    widgets_ = 0;
    for (ui::Canvas* canvas : ui::ShownCanvases(engine)) {
      canvas->FitTo(width, height);
      canvas_ = canvas;
      // Top-level objects get no parent placement, so their rectangles and scales are looked up
      // through their own transforms.
      for (auto& child : canvas->Object().Children()) BuildObject(*child, canvas->Scale(), 1.0f, nullptr);
    }
    // The atlas started over while laying out: lay out again with the new one.
    if (atlas_.Generation() == generation) break;
    generation = atlas_.Generation();
  }
  // `frame_` counts walks, not calls, so while nothing changes an unused text can stay for over a
  // thousand calls before it passes 120.
  for (auto it = texts_.begin(); it != texts_.end();)
    it = frame_ - it->second.lastUsed > 120 ? texts_.erase(it) : std::next(it);
  // A picture redrawn in place shows anew though no vertex moved: the
  // pieces carry the pictures' versions.
  auto same = [](const auto& a, const auto& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
  };
  if (!same(vertices_, builtVertices_) || !same(batches_, builtBatches_) || !same(pieces_, builtPieces_)) {
    ++content_;
    // Here the regular walk found a change that no input had announced. It is logged once per
    // renderer.
    if (!told && !toldOfUnseen_) {
      Log::Warning("The interface changed without a widget telling (a member of a position or colour set alone?)");
      toldOfUnseen_ = true;
    }
  }
  // Read after the walk, because layout can raise the atlas generation; the earlier value would
  // force the next call to walk again.
  builtFrom_ = InputsNow(engine, width, height);
  built_ = true;
  builtPictures_.clear();
  for (const Batch& b : batches_)
    if (b.picture && (builtPictures_.empty() || builtPictures_.back().first != b.picture))
      builtPictures_.push_back({b.picture, b.picture->version});
  return Fnv(&content_, sizeof content_);
}

// Searches from the topmost quad down, so the first hit hides the most. Only a plain, unfilled,
// opaque quad counts, since a clear can't reproduce a picture, a rounded corner or blending.
size_t UiRenderer::WindowCover(int width, int height) const {
  // Every quad is six vertices: two triangles from its top-left corner, the
  // third vertex its bottom-right one.
  for (size_t at = vertices_.size() / 6 * 6; at >= 6;) {
    at -= 6;
    const Vertex& a = vertices_[at];
    const Vertex& d = vertices_[at + 2];
    if (a.kind == 2 && a.radius <= 0 && a.fillMethod == 0 && a.a >= 1 && a.x <= 0 && a.y <= 0 &&
        d.x >= float(width) && d.y >= float(height))
      return at;
  }
  return std::string::npos;
}

void UiRenderer::Draw(int width, int height) {
  drawCalls_ = 0;
  if (vertices_.empty()) return;
  atlas_.Flush();
  // A panel over the whole window is a clear in its colour, which a software
  // rasteriser fills far faster than it shades the quad, and what lies under
  // it is not drawn at all.
  size_t from = 0;
  if (size_t cover = WindowCover(width, height); cover != std::string::npos) {
    const Vertex& v = vertices_[cover];
    glClearColor(v.r, v.g, v.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Drawing resumes after the covering quad's six vertices: a cover at 12 gives 18.
    from = cover + 6;
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one, so an opaque target stays opaque: 0.5 over 1 gives 0.5
  // + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.Id());
  glUniform2f(program_.Uniform("uViewport"), float(width), float(height));
  glUniform1i(program_.Uniform("uAtlas"), 0);
  glUniform1i(program_.Uniform("uPicture"), 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.Texture());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The whole list is uploaded, hidden vertices included, so the batches' offsets stay valid.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  for (const Batch& b : batches_) {
    // A batch that straddles the cover is trimmed: one holding vertices 0 to 30 with `from` at 18
    // draws the last 12.
    size_t first = std::max(b.first, from), end = b.first + b.count;
    unsigned texture = textures_.Get(b.picture);  // a hidden picture is kept for when it shows again
    if (first >= end) continue;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(end - first));
    ++drawCalls_;
  }
  // Blending is switched off again, while depth testing and culling stay disabled, so later 3D
  // drawing has to set them itself.
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

}  // namespace engine::render
