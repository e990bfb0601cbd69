/*
 * Drains SDL's event queue on every Pump, writing key, pointer and controller state into SdlInput
 * and passing pointer, key and text events on to the interface. A controller is kept in two
 * places, its SDL handle in Impl::pads and its state in the input's controller list, joined by
 * SDL's instance id; AddPad and RemovePad change both together. StartDevices opens what is already
 * plugged in, and later arrivals come through Pump. The redraw and size flags stay set across
 * calls until the caller takes or clears them.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/gl_window.h"
#include "engine/device/vibration.h"
#include "engine/platform/pushed_events.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/window_events.h"

namespace engine::platform {

using device::Controller;
using device::InputDevice;
using device::PadAxis;
using device::PadButton;
using device::Vibration;

// State shared by the event handlers and the rumble callback. The input, interface and window
// belong to the caller and must outlive the pump; the pads and the two sensors are opened here and
// closed by the pump's destructor.
struct EventPump::Impl {
  SdlInput& input;
  ui::EventSystem& ui;
  GlWindow* window;
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  SDL_Sensor* deviceGyro = nullptr;
  SDL_Sensor* deviceAccel = nullptr;
  bool textInput = false;

  // Window coordinates to drawable pixels.
  Vec2 ToPixels(float x, float y) const {
    if (!window) return {x, y};
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window->WindowSize(ww, wh);
    window->DrawableSize(dw, dh);
    // On a high-density screen the drawable is larger than the window: with a window 800 wide and
    // a drawable 1600 wide, x = 100 becomes 200. The max keeps a zero-sized window from dividing
    // by zero.
    return {x * float(dw) / float(std::max(ww, 1)), y * float(dh) / float(std::max(wh, 1))};
  }
  // SDL gives finger positions as fractions of the window, so they scale by the drawable size
  // alone: 0.5 of 1600 pixels is 800. Without a window the interface's own size takes its place.
  Vec2 FingerToPixels(float nx, float ny) const {
    int dw = ui.WindowWidth(), dh = ui.WindowHeight();
    if (window) window->DrawableSize(dw, dh);
    return {nx * float(dw), ny * float(dh)};
  }

  void AddPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
      Log::Warning("Could not open game controller {}: {}", deviceIndex, SDL_GetError());
      return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL also queues an added event for controllers present at startup, so a pad opened by
    // StartDevices can arrive here again. SDL counts the opens of a pad; closing the second one
    // leaves the first handle working and avoids a duplicate entry.
    if (pads.count(id)) {
      SDL_GameControllerClose(pad);
      return;
    }
    pads[id] = pad;
    Controller c;
    c.instanceId = id;
    c.name = SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "controller";
    // The flag is set once the sensor has been switched on, not merely found, because SDL sends no
    // sensor events for one that is not enabled.
    if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_GYRO) &&
        SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_GYRO, SDL_TRUE) == 0)
      c.hasGyro = true;
    if (SDL_GameControllerHasSensor(pad, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(pad, SDL_SENSOR_ACCEL, SDL_TRUE) == 0)
      c.hasAccel = true;
    // What is held already as it is plugged in counts from the start.
    for (int b = 0; b < int(PadButton::Count); ++b)
      c.buttons[size_t(b)] = SDL_GameControllerGetButton(pad, SDL_GameControllerButton(b)) != 0;
    // SDL's axes run from -32768 to 32767, so the lowest value divides to slightly below -1 and is
    // clamped.
    for (int x = 0; x < int(PadAxis::Count); ++x)
      c.axes[size_t(x)] = std::max(-1.0f, float(SDL_GameControllerGetAxis(pad, SDL_GameControllerAxis(x))) / 32767.0f);
    input.MutableControllers().push_back(c);
    Log::Info("Game controller connected: {}{}", c.name, c.hasGyro ? " (with gyro)" : "");
  }

  // Takes an instance id, not a device index. An id that was not opened here is ignored.
  void RemovePad(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    auto& list = input.MutableControllers();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Controller& c) { return c.instanceId == id; }),
               list.end());
    Log::Info("Game controller disconnected");
  }

  // The pointer goes into the controller list, which AddPad and RemovePad may move, so use it at
  // once and do not keep it. Null when no controller has the id.
  Controller* Find(SDL_JoystickID id) {
    for (Controller& c : input.MutableControllers())
      if (c.instanceId == id) return &c;
    return nullptr;
  }
};

namespace {

// The interface's keys. Alt+Enter and F11 switch fullscreen; the rest go to
// the interface (editing, Tab and the arrows for the keyboard's focus,
// Enter and Space for the focused button, Escape and Enter for the topmost panel).
// Held keys repeat for editing but not for the panel keys.
void HandleKey(EventPump::Impl& m, const SDL_Keysym& key, bool repeat, bool& sizeChanged, bool& redraw) {
  bool alt = (key.mod & KMOD_ALT) != 0;
  bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
  // Without a window this branch is skipped, and Alt+Enter reaches the interface as a plain Enter.
  // The repeat test keeps a held key from flipping the mode back and forth.
  if ((key.scancode == SDL_SCANCODE_F11 || (alt && enter)) && !repeat && m.window) {
    m.window->ToggleFullscreen();
    sizeChanged = redraw = true;
    return;
  }
  bool shift = (key.mod & KMOD_SHIFT) != 0;
  switch (key.scancode) {
    case SDL_SCANCODE_BACKSPACE: m.ui.KeyPressed(ui::EditKey::Backspace); break;
    case SDL_SCANCODE_DELETE: m.ui.KeyPressed(ui::EditKey::Delete); break;
    case SDL_SCANCODE_LEFT: m.ui.KeyPressed(ui::EditKey::Left); break;
    case SDL_SCANCODE_RIGHT: m.ui.KeyPressed(ui::EditKey::Right); break;
    case SDL_SCANCODE_HOME: m.ui.KeyPressed(ui::EditKey::Home); break;
    case SDL_SCANCODE_END: m.ui.KeyPressed(ui::EditKey::End); break;
    case SDL_SCANCODE_UP: m.ui.KeyPressed(ui::EditKey::Up); break;
    case SDL_SCANCODE_DOWN: m.ui.KeyPressed(ui::EditKey::Down); break;
    case SDL_SCANCODE_SPACE:
      if (!repeat) m.ui.KeyPressed(ui::EditKey::Space);
      break;
    case SDL_SCANCODE_TAB:
      if (!repeat) m.ui.KeyPressed(shift ? ui::EditKey::BackTab : ui::EditKey::Tab);
      break;
    case SDL_SCANCODE_ESCAPE:
      if (!repeat) m.ui.KeyPressed(ui::EditKey::Escape);
      break;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      if (!repeat) m.ui.KeyPressed(ui::EditKey::Enter);
      break;
    default: break;
  }
  redraw = true;
}

}  // namespace

EventPump::EventPump(SdlInput& input, ui::EventSystem& ui, GlWindow* window)
    : impl_(new Impl{input, ui, window, {}, nullptr, nullptr, false}) {
  // Impl starts with textInput false, and SDL may have text entry on already. Stopping it makes
  // the two agree; otherwise Pump would see no change and leave it running.
  SDL_StopTextInput();
}

EventPump::~EventPump() {
  // The rumble callback holds a plain pointer to Impl, so it is taken away before the pads are
  // closed and Impl is freed.
  Vibration::SetBackend({});
  for (auto& [id, pad] : impl_->pads) SDL_GameControllerClose(pad);
  impl_->input.MutableControllers().clear();
  impl_->input.Clear();
  impl_->input.SetDeviceGyro(false, {});
  impl_->input.SetDeviceAccel(false, {});
  if (impl_->deviceGyro) SDL_SensorClose(impl_->deviceGyro);
  if (impl_->deviceAccel) SDL_SensorClose(impl_->deviceAccel);
}

void EventPump::StartDevices() {
  int joysticks = SDL_NumJoysticks();
  for (int i = 0; i < joysticks; ++i)
    if (SDL_IsGameController(i)) impl_->AddPad(i);
  if (impl_->pads.empty()) Log::Info("No game controller; keyboard, mouse and touch only");
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    SDL_SensorType type = SDL_SensorGetDeviceType(i);
    // Picks the slot for the sensor's kind. The first sensor of a kind that opens is kept and
    // further ones are skipped; if opening fails the slot stays null and the next of that kind is
    // tried.
    SDL_Sensor** slot = type == SDL_SENSOR_GYRO ? &impl_->deviceGyro : type == SDL_SENSOR_ACCEL ? &impl_->deviceAccel : nullptr;
    if (!slot || *slot) continue;
    *slot = SDL_SensorOpen(i);
    if (*slot)
      Log::Info("{} sensor: {}", type == SDL_SENSOR_GYRO ? "Gyro" : "Accelerometer",
                SDL_SensorGetDeviceName(i) ? SDL_SensorGetDeviceName(i) : "?");
  }
  if (!impl_->deviceAccel) Log::Info("No accelerometer; tilt steering needs one (a controller's counts)");
  Impl* impl = impl_.get();
  // Rumbles the pad with the lowest instance id, both motors alike. A strength of 0.5 gives level
  // 32767, and 0.25 seconds gives 250 ms. The result is false when there is no pad or SDL refuses.
  Vibration::SetBackend([impl](float strength, float seconds) {
    if (impl->pads.empty()) return false;
    auto level = Uint16(strength * 0xFFFF);
    return SDL_GameControllerRumble(impl->pads.begin()->second, level, level, Uint32(seconds * 1000)) == 0;
  });
}

// Reading the request also clears it, so one request is answered once.
bool EventPump::TakeRedraw() {
  bool r = redraw_;
  redraw_ = false;
  return r;
}

bool EventPump::Pump() {
  Impl& m = *impl_;
  // Comes before the queue is read, so that this frame's events are applied on top of it.
  m.input.BeginFrame();
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        ApplyWindowEvent(e);
        // SDL can send both events for one resize. Handling either is harmless twice, since the
        // flags are merely set again.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
          if (m.window) m.window->NoteResized();
          sizeChanged_ = redraw_ = true;
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                   e.window.event == SDL_WINDOWEVENT_RESTORED) {
          redraw_ = true;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          m.input.Clear();  // keys let go elsewhere would stay held
          m.ui.ReleaseAll();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        // Scancodes name a key's place on the keyboard, so bindings do not shift with the layout.
        // Typed characters arrive separately as SDL_TEXTINPUT.
        m.input.SetKey(int(e.key.keysym.scancode), down);
        if (down) HandleKey(m, e.key.keysym, e.key.repeat != 0, sizeChanged_, redraw_);
        break;
      }
      case SDL_TEXTINPUT: m.ui.TextTyped(e.text.text); break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // made up from a finger, which we handle itself
        m.input.SetMouse(m.ToPixels(float(e.motion.x), float(e.motion.y)));
        m.ui.PointerMoved(m.ToPixels(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // Every button is recorded as input state, but just the left one acts as the interface's
        // pointer.
        m.input.SetMouseButton(e.button.button, down);
        if (e.button.button == SDL_BUTTON_LEFT) {
          Vec2 p = m.ToPixels(float(e.button.x), float(e.button.y));
          if (down)
            m.ui.PointerPressed(p);
          else
            m.ui.PointerReleased(p);
        }
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vec2 normal{e.tfinger.x, e.tfinger.y};
        Vec2 p = m.FingerToPixels(e.tfinger.x, e.tfinger.y);
        // Mixes the touch device into the id so that finger 0 on two devices stays two pointers:
        // device 1 with finger 3 gives 65536 ^ 3 = 65539.
        long long id = (static_cast<long long>(e.tfinger.touchId) << 16) ^ static_cast<long long>(e.tfinger.fingerId);
        // Every finger is a pointer of its own: one can hold GAS while another steers.
        if (e.type == SDL_FINGERDOWN) {
          m.input.TouchDown(id, normal);
          m.ui.PointerPressed(p, id);
        } else if (e.type == SDL_FINGERMOTION) {
          m.input.TouchMoved(id, normal);
          m.ui.PointerMoved(p, id);
        } else {
          m.ui.PointerReleased(p, true, id);
          m.input.TouchUp(id);
        }
        break;
      }
      // For this event `which` is a device index, as AddPad expects; for the removal below it is
      // an instance id.
      case SDL_CONTROLLERDEVICEADDED: m.AddPad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: m.RemovePad(e.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        // The bound keeps a button number beyond PadButton's range from writing outside the array.
        // Find gives null for a pad that was not opened.
        if (Controller* c = m.Find(e.cbutton.which); c && e.cbutton.button < size_t(PadButton::Count))
          c->buttons[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (e.type == SDL_CONTROLLERBUTTONDOWN) m.input.NoteDevice(InputDevice::Controller);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (Controller* c = m.Find(e.caxis.which); c && e.caxis.axis < size_t(PadAxis::Count))
          c->axes[e.caxis.axis] = std::max(-1.0f, float(e.caxis.value) / 32767.0f);
        // A stick or trigger pushed well past its rest, not drift.
        if (std::abs(e.caxis.value) > 16000) m.input.NoteDevice(InputDevice::Controller);
        break;
      case SDL_CONTROLLERSENSORUPDATE:
        // An event carries one sensor's reading, so the other vector keeps its last value.
        if (Controller* c = m.Find(e.csensor.which)) {
          Vec3 v{e.csensor.data[0], e.csensor.data[1], e.csensor.data[2]};
          if (e.csensor.sensor == SDL_SENSOR_GYRO) c->gyro = v;
          if (e.csensor.sensor == SDL_SENSOR_ACCEL) c->accel = v;
        }
        break;
      case SDL_SENSORUPDATE: {
        Vec3 v{e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]};
        if (m.deviceGyro && e.sensor.which == SDL_SensorGetInstanceID(m.deviceGyro)) m.input.SetDeviceGyro(true, v);
        // The console's `tilt` stands in for the device's accelerometer.
        if ((m.deviceAccel && e.sensor.which == SDL_SensorGetInstanceID(m.deviceAccel)) ||
            e.sensor.which == kPushedAccelerometer)
          m.input.SetDeviceAccel(true, v);
        break;
      }
      default: break;
    }
  }
  // The on-screen keyboard and IME follow the focused input field.
  bool wants = m.ui.WantsTextInput();
  // SDL is told just when the wish changes, not on every frame.
  if (wants != m.textInput) {
    if (wants)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
    m.textInput = wants;
  }
  // A quit does not cut the loop short: the events queued behind it are still handled before false
  // is returned.
  return open;
}

}  // namespace engine::platform
