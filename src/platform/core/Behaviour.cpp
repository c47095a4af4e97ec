/*
 * Looks up button handlers and behaviour factories by name, with nullptr for an unknown one.
 */
#include "platform/core/Behaviour.h"

namespace hf {

const Handler* HandlerTable::Find(const std::string& name) const {
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

BehaviourRegistry& BehaviourRegistry::Global() {
    static BehaviourRegistry registry;
    return registry;
}

void BehaviourRegistry::Register(const std::string& typeName, Factory factory) {
    factories_[typeName] = std::move(factory);
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) return nullptr;
    std::unique_ptr<Behaviour> b = it->second();
    b->typeName_ = typeName;
    // object_ and engine_ are still null here, so a RegisterHandlers() override must not call
    // GetObject() or GetEngine().
    b->RegisterHandlers(b->handlers_);
    return b;
}

}  // namespace hf
