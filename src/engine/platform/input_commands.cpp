/*
 * Registers the console commands key, mouse, touch, tilt and pad. The first four check their
 * arguments, make sure the queue runs, then build one SDL event and push it. The pad command works
 * differently: it plugs in a virtual SDL joystick and sets its buttons and axes, leaving SDL to
 * produce the events. The held modifiers and the pad live in shared state captured by the command
 * handlers, so they last from one command to the next. Failures are reported by throwing
 * CommandError.
 */
#include "engine/platform/input_commands.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/pushed_events.h"

namespace engine::platform {
namespace {

// The one game controller the console plugs in: an SDL virtual controller
// with the standard layout, whose rumble is counted.
struct ConsolePad {
  // The instance id stays the same while the joystick is attached, unlike its device index.
  SDL_JoystickID id = -1;
  // Null means that no console controller is plugged in; the pad command tests this to tell
  // whether it is connected.
  SDL_Joystick* joystick = nullptr;
  int rumbles = 0;
  // The motor strengths last asked for, 0 to 65535.
  Uint16 low = 0, high = 0;
};

// SDL calls this through the virtual joystick's description, with the ConsolePad as user data. A
// request with both strengths at zero stops the motors, so it updates the strengths but is not
// counted as a rumble.
int RumbleOf(void* userdata, Uint16 low, Uint16 high) {
  auto* pad = static_cast<ConsolePad*>(userdata);
  if (low || high) ++pad->rumbles;
  pad->low = low;
  pad->high = high;
  return 0;
}

void Push(SDL_Event& e) {
  // Only a negative result is an error. Zero means that an event filter dropped the event, and
  // that passes without a complaint.
  if (SDL_PushEvent(&e) < 0) throw CommandError(std::string("SDL refused the event: ") + SDL_GetError());
}

bool DownOrUp(const CommandArgs& a, size_t i, std::string_view usage) {
  const std::string& w = a.Word(i, "down|up");
  if (w == "down") return true;
  if (w == "up") return false;
  throw CommandError("expected down or up, got '" + w + "' (" + std::string(usage) + ")");
}

float Finite(const CommandArgs& a, size_t i, std::string_view what) {
  double v = a.Number(i, what);
  // NaN has to be stopped here, because it compares false with everything and would slip through
  // the callers' range checks.
  if (!std::isfinite(v)) throw CommandError(std::string(what) + " must be a finite number");
  return float(v);
}

Uint32 FocusedWindow() {
  SDL_Window* w = SDL_GetKeyboardFocus();
  // Zero stands for no window, as when nothing has the keyboard focus.
  return w ? SDL_GetWindowID(w) : 0;
}

// Controller button names: SDL's own ("a", "dpup", "start") or the face
// buttons by their place ("south", "east", "west", "north").
SDL_GameControllerButton PadButtonNamed(std::string name) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (name == "south") name = "a";
  if (name == "east") name = "b";
  if (name == "west") name = "x";
  if (name == "north") name = "y";
  SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID) throw CommandError("no controller button '" + name + "'");
  return b;
}

SDL_GameControllerAxis PadAxisNamed(std::string name) {
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  SDL_GameControllerAxis x = SDL_GameControllerGetAxisFromString(name.c_str());
  if (x == SDL_CONTROLLER_AXIS_INVALID)
    throw CommandError("no controller axis '" + name + "' (leftx, lefty, rightx, righty, lefttrigger, righttrigger)");
  return x;
}

// Device indices shift as controllers come and go, so the index is looked up from the instance id
// when it is needed. Gives -1 when the device is already gone.
int DeviceIndexOf(SDL_JoystickID id) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  return -1;
}

}  // namespace

void RegisterInputCommands(Console& console, std::function<bool()> startQueue) {
  // Each handler calls this after its first argument checks, so a mistyped key or mouse command
  // fails without starting the queue. An empty startQueue counts as a queue that cannot run.
  auto ready = [startQueue] {
    if (!startQueue || !startQueue() || !SDL_WasInit(SDL_INIT_EVENTS))
      throw CommandError("SDL's event queue is not running in this run");
  };
  // Lives with the console; the pad itself goes with SDL when the run ends.
  auto pad = std::make_shared<ConsolePad>();

  // The modifier keys held down by earlier `key down`s go with every key
  // event, as a keyboard's do (Shift+Tab, Alt+Enter).
  auto mods = std::make_shared<Uint16>(0);
  console.Register("key", "key down|up NAME", [ready, mods](const CommandArgs& a) {
    a.ExpectAtMost(2, "key down|up NAME");
    bool down = DownOrUp(a, 0, "key down|up NAME");
    const std::string& name = a.Word(1, "NAME");
    SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) throw CommandError("no key named '" + name + "'");
    ready();
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = FocusedWindow();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    Uint16 mod = 0;
    switch (code) {
      case SDL_SCANCODE_LSHIFT: mod = KMOD_LSHIFT; break;
      case SDL_SCANCODE_RSHIFT: mod = KMOD_RSHIFT; break;
      case SDL_SCANCODE_LCTRL: mod = KMOD_LCTRL; break;
      case SDL_SCANCODE_RCTRL: mod = KMOD_RCTRL; break;
      case SDL_SCANCODE_LALT: mod = KMOD_LALT; break;
      case SDL_SCANCODE_RALT: mod = KMOD_RALT; break;
      default: break;
    }
    *mods = down ? Uint16(*mods | mod) : Uint16(*mods & ~mod);
    e.key.keysym.mod = *mods;
    Push(e);
    return nlohmann::json{{"key", SDL_GetScancodeName(code)}, {"down", down}};
  });

  console.Register("mouse", "mouse down|up|move X Y", [ready](const CommandArgs& a) {
    constexpr const char* usage = "mouse down|up|move X Y";
    a.ExpectAtMost(3, usage);
    const std::string& what = a.Word(0, "down|up|move");
    if (what != "down" && what != "up" && what != "move") throw CommandError(std::string("usage: ") + usage);
    float x = Finite(a, 1, "X"), y = Finite(a, 2, "Y");
    ready();
    SDL_Event e{};
    if (what == "move") {
      e.type = SDL_MOUSEMOTION;
      e.motion.windowID = FocusedWindow();
      // SDL's mouse events hold whole numbers, so 10.6 becomes 11, while the reply repeats the
      // value as it was given.
      e.motion.x = int(std::lround(x));
      e.motion.y = int(std::lround(y));
    } else {
      e.type = what == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = FocusedWindow();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = what == "down" ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = int(std::lround(x));
      e.button.y = int(std::lround(y));
    }
    Push(e);
    return nlohmann::json{{"mouse", what}, {"x", x}, {"y", y}};
  });

  console.Register("touch", "touch down|move|up FINGER X Y", [ready](const CommandArgs& a) {
    constexpr const char* usage = "touch down|move|up FINGER X Y";
    a.ExpectAtMost(4, usage);
    const std::string& what = a.Word(0, "down|move|up");
    if (what != "down" && what != "up" && what != "move") throw CommandError(std::string("usage: ") + usage);
    long long finger = a.Integer(1, "FINGER");
    float x = Finite(a, 2, "X"), y = Finite(a, 3, "Y");
    if (finger < 0 || finger > 1000) throw CommandError("FINGER must be between 0 and 1000");
    // Finger positions are fractions of the window, not pixels: 0.5 0.5 is the middle. Both ends
    // of the range are allowed.
    if (x < 0 || x > 1 || y < 0 || y > 1) throw CommandError("X and Y are 0..1 of the window");
    ready();
    SDL_Event e{};
    e.type = what == "down" ? SDL_FINGERDOWN : what == "up" ? SDL_FINGERUP : SDL_FINGERMOTION;
    e.tfinger.touchId = kPushedTouchDevice;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    // A lifted finger has no pressure; one that is down or moving reports full pressure.
    e.tfinger.pressure = what == "up" ? 0.0f : 1.0f;
    e.tfinger.windowID = FocusedWindow();
    Push(e);
    return nlohmann::json{{"touch", what}, {"finger", finger}, {"x", x}, {"y", y}};
  });

  console.Register("tilt", "tilt X Y Z", [ready](const CommandArgs& a) {
    a.ExpectAtMost(3, "tilt X Y Z");
    float v[3] = {Finite(a, 0, "X"), Finite(a, 1, "Y"), Finite(a, 2, "Z")};
    // The limit applies to each axis by itself and to both signs; exactly 200 still passes.
    for (float c : v)
      if (std::abs(c) > 200) throw CommandError("an acceleration beyond 200 m/s² is no tilt");
    ready();
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = kPushedAccelerometer;
    for (int i = 0; i < 3; ++i) e.sensor.data[i] = v[i];
    // The event wants microseconds and SDL's clock counts milliseconds, so 2500 ticks become
    // 2500000.
    e.sensor.timestamp_us = SDL_GetTicks64() * 1000;
    Push(e);
    return nlohmann::json{{"tilt", {v[0], v[1], v[2]}}};
  });

  console.Register("pad", "pad [add|remove | button NAME down|up | axis NAME VALUE]", [ready, pad](const CommandArgs& a) {
    auto state = [&] {
      // The strengths are scaled to 0..1, so a low motor at 65535 reads as 1.
      return nlohmann::json{{"connected", pad->joystick != nullptr},
                            {"rumbles", pad->rumbles},
                            {"rumble", {pad->low / 65535.0, pad->high / 65535.0}}};
    };
    // A bare `pad` only reports, so it is answered before the queue is asked for.
    if (a.Count() == 0) return state();
    const std::string& what = a.Word(0, "add|remove|button|axis");
    ready();
    if (what == "add") {
      a.ExpectAtMost(1, "pad add");
      if (pad->joystick) throw CommandError("the console's controller is already connected");
      // The controller subsystem is started on first use, since the run may not have opened it.
      if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        throw CommandError(std::string("game controllers are not available: ") + SDL_GetError());
      SDL_VirtualJoystickDesc desc{};
      desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
      desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
      // With the counts of the standard layout, SDL's controller axis and button numbers serve
      // directly as the joystick's own indices below.
      desc.naxes = SDL_CONTROLLER_AXIS_MAX;
      desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
      desc.name = "Console controller";
      desc.userdata = pad.get();
      desc.Rumble = RumbleOf;
      int index = SDL_JoystickAttachVirtualEx(&desc);
      if (index < 0) throw CommandError(std::string("cannot connect a controller: ") + SDL_GetError());
      pad->joystick = SDL_JoystickOpen(index);
      if (!pad->joystick) {
        SDL_JoystickDetachVirtual(index);
        throw CommandError(std::string("cannot open the controller: ") + SDL_GetError());
      }
      pad->id = SDL_JoystickInstanceID(pad->joystick);
      // Triggers rest at their lowest value.
      SDL_JoystickSetVirtualAxis(pad->joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
      SDL_JoystickSetVirtualAxis(pad->joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
      pad->rumbles = 0;
      return state();
    }
    // Everything except `add` needs a connected pad, so without one even an unknown word ends here
    // and not at the usage message.
    if (!pad->joystick) throw CommandError("no console controller is connected (pad add)");
    if (what == "remove") {
      a.ExpectAtMost(1, "pad remove");
      // The index is found while the joystick is still open, then the handle is closed and the
      // device detached. Clearing the pointer lets a later `pad add` plug in a new one.
      int index = DeviceIndexOf(pad->id);
      SDL_JoystickClose(pad->joystick);
      pad->joystick = nullptr;
      if (index >= 0) SDL_JoystickDetachVirtual(index);
      return state();
    }
    if (what == "button") {
      a.ExpectAtMost(3, "pad button NAME down|up");
      SDL_GameControllerButton b = PadButtonNamed(a.Word(1, "NAME"));
      bool down = DownOrUp(a, 2, "pad button NAME down|up");
      // SDL applies the new state at its next joystick update, not at once.
      SDL_JoystickSetVirtualButton(pad->joystick, b, down ? SDL_PRESSED : SDL_RELEASED);
      nlohmann::json r = state();
      r["button"] = SDL_GameControllerGetStringForButton(b);
      r["down"] = down;
      return r;
    }
    if (what == "axis") {
      a.ExpectAtMost(3, "pad axis NAME VALUE");
      SDL_GameControllerAxis x = PadAxisNamed(a.Word(1, "NAME"));
      float value = Finite(a, 2, "VALUE");
      bool trigger = x == SDL_CONTROLLER_AXIS_TRIGGERLEFT || x == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      if (value < (trigger ? 0.0f : -1.0f) || value > 1) throw CommandError(trigger ? "a trigger is 0..1" : "a stick is -1..1");
      // A trigger's whole travel is the axis's whole range.
      double raw = trigger ? value * 65535.0 - 32768.0 : value * 32767.0;
      // A trigger maps 0 to -32768 and 1 to 32767; a stick maps -1 to -32767, 0 to 0 and 1 to
      // 32767. A trigger at raw 0 would be half pulled, which is why the two need different
      // formulas.
      SDL_JoystickSetVirtualAxis(pad->joystick, x, Sint16(std::lround(std::clamp(raw, -32768.0, 32767.0))));
      nlohmann::json r = state();
      r["axis"] = SDL_GameControllerGetStringForAxis(x);
      r["value"] = value;
      return r;
    }
    throw CommandError("usage: pad [add|remove | button NAME down|up | axis NAME VALUE]");
  });
}

}  // namespace engine::platform
