// Behaviours: the scene controllers and the small per-object scripts.
//
// Hooks, all on the main thread:
//   Created()     once, when the behaviour's object is built (scene load or Instantiate)
//   Start()       once, before the behaviour's first Update()
//   Update()      the per-frame step, once per frame while the object is active in hierarchy
//   OnGui()       the GUI pass, EngineConfig::guiPasses times per frame after every Update()
// Button handlers are registered by name in RegisterHandlers() and bound from
// scene files; a handler takes the button's int argument (0 when the scene gives none)
// and says whether it acted: one that returns bool may refuse a press (a lock, a
// rule), one that returns nothing always acts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace hf {

class Engine;
class Object;

using Handler = std::function<bool(int)>;  // true: the press acted

class HandlerTable {
public:
    void Add(const std::string& name, Handler h) { handlers_[name] = std::move(h); }
    template <class T>
    void Add(const std::string& name, T* self, void (T::*fn)()) {
        Add(name, [self, fn](int) { return (self->*fn)(), true; });
    }
    template <class T>
    void Add(const std::string& name, T* self, void (T::*fn)(int)) {
        Add(name, [self, fn](int arg) { return (self->*fn)(arg), true; });
    }
    template <class T>
    void Add(const std::string& name, T* self, bool (T::*fn)()) {
        Add(name, [self, fn](int) { return (self->*fn)(); });
    }
    template <class T>
    void Add(const std::string& name, T* self, bool (T::*fn)(int)) {
        Add(name, [self, fn](int arg) { return (self->*fn)(arg); });
    }
    const Handler* Find(const std::string& name) const;

private:
    std::unordered_map<std::string, Handler> handlers_;
};

class Behaviour {
public:
    virtual ~Behaviour() = default;

    virtual void Created() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGui() {}
    virtual void RegisterHandlers(HandlerTable&) {}
    // How long from now this behaviour's steps, given no input, leave what
    // is shown and what the game asks of the platform (ads, scene switches)
    // as it is: the time to its next timed change, kNoChange when only input
    // changes it; 0 (the default) when it may change anything any frame.
    // Its steps still run every frame; the loop may only run them later.
    virtual double SecondsUntilChange() const { return 0; }
    static constexpr double kNoChange = 1e300;

    Object& GetObject() const { return *object_; }
    Engine& GetEngine() const { return *engine_; }
    const std::string& TypeName() const { return typeName_; }
    const HandlerTable& Handlers() const { return handlers_; }

private:
    friend class Object;
    friend class Scene;
    friend class BehaviourRegistry;
    friend class SceneBuilder;
    friend class Engine;
    Object* object_ = nullptr;
    Engine* engine_ = nullptr;
    std::string typeName_;
    bool started_ = false;
    bool created_ = false;
    HandlerTable handlers_;
};

// Behaviours are created by type name from scene files. The game registers
// its behaviours in one place at start-up (game/GameBehaviours.cpp).
class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    static BehaviourRegistry& Global();
    void Register(const std::string& typeName, Factory factory);
    template <class T>
    void Register(const std::string& typeName) {
        Register(typeName, [] { return std::make_unique<T>(); });
    }
    bool Has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
    // nullptr for an unknown type name.
    std::unique_ptr<Behaviour> Create(const std::string& typeName) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace hf
