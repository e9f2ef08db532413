#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"

namespace wr {

/// The optional argument of an operation called by an animation event or a scene event.
struct OperationArg {
    enum class Kind { None, Int, Float, String };
    Kind kind = Kind::None;
    int i = 0;
    float f = 0;
    std::string s;

    static OperationArg None() { return {}; }
    static OperationArg Int(int v) { return {Kind::Int, v, float(v), {}}; }
    static OperationArg Float(float v) { return {Kind::Float, int(v), v, {}}; }
    static OperationArg String(std::string v) { return {Kind::String, 0, 0, std::move(v)}; }
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, LoadContext&)> read;
};

using Operation = std::function<void(Component&, const OperationArg&)>;

/// What the scene loader and the animation events know about one component type.
struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::map<std::string, Operation, std::less<>> operations;

    const FieldInfo* FindField(std::string_view field) const;
    const Operation* FindOperation(std::string_view operation) const;
};

/// Declares a component type's fields and operations once; reading scene files and calling
/// operations by name derive from it.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentTypeInfo& info) : info_(info) {}

    /// A field read from scene data with FieldCodec<F>.
    template <class F, class Owner>
    TypeBuilder& Field(std::string name, F Owner::*member) {
        info_.fields.push_back({std::move(name), [member](Component& c, const Json& j,
                                                          LoadContext& ctx) {
                                    FieldCodec<F>::Read(j, static_cast<T&>(c).*member, ctx);
                                }});
        return *this;
    }
    /// A field with a reader of its own (a table, an enumeration by name).
    TypeBuilder& Custom(std::string name, std::function<void(T&, const Json&, LoadContext&)> read) {
        info_.fields.push_back(
            {std::move(name), [read = std::move(read)](Component& c, const Json& j,
                                                       LoadContext& ctx) {
                 read(static_cast<T&>(c), j, ctx);
             }});
        return *this;
    }
    /// An operation without argument, callable by name.
    template <class Owner>
    TypeBuilder& Op(std::string name, void (Owner::*method)()) {
        info_.operations[std::move(name)] = [method](Component& c, const OperationArg&) {
            (static_cast<T&>(c).*method)();
        };
        return *this;
    }
    template <class Owner>
    TypeBuilder& Op(std::string name, void (Owner::*method)(int)) {
        info_.operations[std::move(name)] = [method](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*method)(a.i);
        };
        return *this;
    }
    template <class Owner>
    TypeBuilder& Op(std::string name, void (Owner::*method)(float)) {
        info_.operations[std::move(name)] = [method](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*method)(a.f);
        };
        return *this;
    }
    template <class Owner>
    TypeBuilder& Op(std::string name, void (Owner::*method)(const std::string&)) {
        info_.operations[std::move(name)] = [method](Component& c, const OperationArg& a) {
            (static_cast<T&>(c).*method)(a.s);
        };
        return *this;
    }
    /// Takes over the fields and operations of a registered base type.
    TypeBuilder& Inherits(const ComponentTypeInfo& base) {
        info_.fields.insert(info_.fields.begin(), base.fields.begin(), base.fields.end());
        for (const auto& [name, op] : base.operations) info_.operations.try_emplace(name, op);
        return *this;
    }

private:
    ComponentTypeInfo& info_;
};

/// Component types by name. Filled once at start-up (RegisterGameTypes); read-only afterwards,
/// so games on several threads share it.
class ComponentRegistry {
public:
    template <class T>
    TypeBuilder<T> Add(std::string name) {
        auto info = std::make_unique<ComponentTypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        ComponentTypeInfo& ref = *info;
        byType_[ref.type] = &ref;
        byName_[std::move(name)] = std::move(info);
        return TypeBuilder<T>(ref);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(const std::type_info& type) const;
    template <class T>
    const ComponentTypeInfo& Get() const {
        return *Find(typeid(T));
    }
    std::vector<std::string> Names() const;

    /// The registry every runtime reads.
    static ComponentRegistry& Global();

private:
    std::map<std::string, std::unique_ptr<ComponentTypeInfo>, std::less<>> byName_;
    std::unordered_map<std::type_index, const ComponentTypeInfo*> byType_;
};

}  // namespace wr
