/*
 * Keeps the descriptions of component types and finds them by scene name or by C++ type. Insert
 * indexes an entry by type alone and Add then indexes it by name, so a base class is found only by
 * its type. A failed lookup gives nullptr, except in BaseOf, which throws.
 */
#include "platform/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace wr {

const FieldInfo* ComponentTypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const Operation* ComponentTypeInfo::FindOperation(std::string_view operation) const {
    auto it = operations.find(operation);
    return it == operations.end() ? nullptr : &it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, info] : byName_) names.push_back(name);
    return names;
}

ComponentTypeInfo& ComponentRegistry::Insert(const std::type_info& type, std::string name) {
    // Each entry is allocated on its own, so the pointers in both maps and the builder's reference
    // stay valid when types_ grows.
    ComponentTypeInfo& info = *types_.emplace_back(std::make_unique<ComponentTypeInfo>());
    info.name = std::move(name);
    info.type = type;
    byType_[info.type] = &info;
    return info;
}

const ComponentTypeInfo& ComponentRegistry::BaseOf(const ComponentTypeInfo& derived,
                                                   const std::type_info& base) const {
    if (const ComponentTypeInfo* info = Find(base)) return *info;
    throw std::logic_error("type '" + derived.name + "' inherits " + TypeName(base) +
                           ", which is not registered yet: base types are registered first");
}

std::string ComponentRegistry::TypeName(const std::type_info& type) {
    int status = 0;
    // The result comes from malloc, hence std::free. On failure it is null, which std::free
    // accepts, and the raw type name is used.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? readable : type.name();
    std::free(readable);
    return name;
}

ComponentRegistry& ComponentRegistry::Global() {
    // Built on the first call, so registration may run during static initialisation.
    static ComponentRegistry registry;
    return registry;
}

}  // namespace wr
