/*
 * Builds ready-made widgets by creating an object, adding its layout and drawing components, and
 * returning a reference the caller can adjust further. Larger widgets are stacked from smaller
 * ones: buttons and input fields start as a box and gain text children, and a slider is a box with
 * a panel inside. The component that gives the behaviour sits on the box's own object.
 */
#include "engine/ui/builders.h"

#include <algorithm>

namespace engine::ui {

// Needs no fitting call: the Canvas constructor fits itself to the window size last set.
GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortOrder) {
  GameObject& o = scene.CreateObject(name);
  o.AddComponent<Canvas>().sortOrder = sortOrder;
  return o;
}

GameObject& CreatePanel(GameObject& parent, const std::string& name, Color color) {
  GameObject& o = parent.CreateChild(name);
  o.AddComponent<RectTransform>().Stretch();
  o.AddComponent<Image>().color = color;
  return o;
}

GameObject& CreateBox(GameObject& parent, const std::string& name, Color color, Vec2 anchor, Vec2 offset,
                      Vec2 size) {
  GameObject& o = parent.CreateChild(name);
  o.AddComponent<RectTransform>().Place(anchor, offset, size);
  o.AddComponent<Image>().color = color;
  return o;
}

// A text object gets no Image, so the hit test passes over it and a pointer on a label reaches the
// box behind.
Text& CreateText(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                 Vec2 anchor, Vec2 offset, Vec2 size, Color color) {
  GameObject& o = parent.CreateChild(name);
  o.AddComponent<RectTransform>().Place(anchor, offset, size);
  Text& t = o.AddComponent<Text>(text);
  t.fontSize = fontSize;
  t.color = color;
  return t;
}

namespace {

// A button's face: a rounded box with its label child named "Text".
GameObject& ButtonFace(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                       Vec2 offset, Vec2 size, Color color) {
  GameObject& o = CreateBox(parent, name, color, anchor, offset, size);
  o.GetComponent<Image>()->cornerRadius = 12;
  // Tall, narrow buttons (pedals, levers) keep their label on one line: the
  // size follows the height unless the label would not fit across.
  float across = size.x * 0.85f / (0.62f * float(std::max<size_t>(1, label.size())));
  // A 100x200 button labelled "Brake" would get 90 from its height, but across is 85 / (0.62 * 5)
  // = 27.4, so 27.4 is used. An empty label counts as one character, which keeps the divisor above
  // zero.
  Text& t = CreateText(o, "Text", label, std::min(size.y * 0.45f, across), {0.5f, 0.5f}, {0, 0}, size);
  t.Object().GetComponent<RectTransform>()->Stretch();
  t.bold = true;
  return o;
}

}  // namespace

Button& CreateButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                     Vec2 offset, Vec2 size, std::function<void()> onClick, Color color) {
  Button& b = ButtonFace(parent, name, label, anchor, offset, size, color).AddComponent<Button>();
  // An empty function is not registered, so a caller may leave onClick out and add listeners
  // later.
  if (onClick) b.onClick.AddListener(std::move(onClick));
  return b;
}

HoldButton& CreateHoldButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 anchor,
                             Vec2 offset, Vec2 size, Color color) {
  return ButtonFace(parent, name, label, anchor, offset, size, color).AddComponent<HoldButton>();
}

InputField& CreateInputField(GameObject& parent, const std::string& name, const std::string& placeholder,
                             Vec2 anchor, Vec2 offset, Vec2 size, size_t characterLimit) {
  GameObject& o = CreateBox(parent, name, Color::Rgb(245, 245, 245), anchor, offset, size);
  InputField& f = o.AddComponent<InputField>();
  f.characterLimit = characterLimit;
  Text& ph = CreateText(o, "Placeholder", placeholder, size.y * 0.45f, {0.5f, 0.5f}, {0, 0}, size,
                        Color::Rgb(150, 150, 150));
  ph.Object().GetComponent<RectTransform>()->Stretch(10);
  // Same font size and stretch as the placeholder, so typed text appears where the placeholder
  // stood.
  Text& t = CreateText(o, "Text", "", size.y * 0.45f, {0.5f, 0.5f}, {0, 0}, size, Color::Rgb(20, 20, 20));
  t.Object().GetComponent<RectTransform>()->Stretch(10);
  f.textComponent = &t;
  f.placeholder = &ph;
  return f;
}

Slider& CreateSlider(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject& o = CreateBox(parent, name, Color::Rgb(60, 60, 60), anchor, offset, size);
  GameObject& fill = CreatePanel(o, "Fill", Color::Rgb(60, 170, 90));
  Image& fillImage = *fill.GetComponent<Image>();
  fillImage.fillMethod = FillMethod::Horizontal;
  // The hit test skips the fill, so a pointer over it lands on the track, whose object carries the
  // Slider.
  fillImage.raycastTarget = false;
  Slider& s = o.AddComponent<Slider>();
  s.fill = &fillImage;
  s.SetValueWithoutNotify(0);
  return s;
}

}  // namespace engine::ui
