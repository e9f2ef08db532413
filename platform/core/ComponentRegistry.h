#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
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

class ComponentRegistry;

/// Declares a component type's fields and operations once; reading scene files and calling
/// operations by name derive from it. Lives only while the type is being registered.
template <class T>
class TypeBuilder {
  public:
    TypeBuilder(ComponentTypeInfo& info, const ComponentRegistry& registry)
        : info_(info), registry_(registry) {}

    /// A field read from scene data with FieldCodec<F>.
    template <class F, class Owner>
    TypeBuilder& Field(std::string name, F Owner::*member) {
        return Custom(std::move(name), [member](T& c, const Json& j, LoadContext& ctx) {
            FieldCodec<F>::Read(j, c.*member, ctx);
        });
    }
    /// A number field (or [x, y], or a list of numbers) whose every value must lie in `range`;
    /// a refused value leaves the field as it was.
    template <class F, class Owner>
    TypeBuilder& Field(std::string name, F Owner::*member, Range range) {
        auto read = [member, range, field = name](T& c, const Json& j, LoadContext& ctx) {
            ReadInRange(j, c.*member, range, field, ctx);
        };
        return Custom(std::move(name), std::move(read));
    }
    /// An enumeration field written by name: `names` in the enumeration's order.
    template <class E, class Owner, size_t N>
    TypeBuilder& Field(std::string name, E Owner::*member, std::array<std::string_view, N> names) {
        static_assert(std::is_enum_v<E>);
        return Custom(std::move(name), [member, names](T& c, const Json& j, LoadContext& ctx) {
            c.*member = static_cast<E>(ReadName(j, names, ctx));
        });
    }
    /// A field handed to a setter of the component, which may check it once more.
    template <class P, class Owner>
    TypeBuilder& Field(std::string name, void (Owner::*set)(P)) {
        return Custom(std::move(name), [set](T& c, const Json& j, LoadContext& ctx) {
            std::decay_t<P> value{};
            FieldCodec<std::decay_t<P>>::Read(j, value, ctx);
            (c.*set)(value);
        });
    }
    /// A number field handed to a setter only when it lies in `range`.
    template <class P, class Owner>
    TypeBuilder& Field(std::string name, void (Owner::*set)(P), Range range) {
        auto read = [set, range, field = name](T& c, const Json& j, LoadContext& ctx) {
            std::decay_t<P> value{};
            ReadInRange(j, value, range, field, ctx);
            (c.*set)(value);
        };
        return Custom(std::move(name), std::move(read));
    }
    /// A field with a reader of its own (a table, a value with a format of its own).
    TypeBuilder& Custom(std::string name, std::function<void(T&, const Json&, LoadContext&)> read) {
        info_.fields.push_back(
            {std::move(name),
             [read = std::move(read)](Component& c, const Json& j, LoadContext& ctx) {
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
    /// Takes over the fields and operations of the registered type of the C++ base class
    /// `Base`; the type's own operations of the same name win. Throws std::logic_error naming
    /// both types when `Base` is not registered yet: base types are registered first.
    template <class Base>
    TypeBuilder& Inherits();

  private:
    template <class F>
    static void ReadInRange(const Json& j, F& out, const Range& range, const std::string& field,
                            LoadContext& ctx) {
        F value = out;
        FieldCodec<F>::Read(j, value, ctx);
        range.CheckEach(value, field, ctx);
        out = std::move(value);
    }

    ComponentTypeInfo& info_;
    const ComponentRegistry& registry_;
};

/// Component types by name. Filled once at start-up (RegisterGameTypes); read-only afterwards,
/// so games on several threads share it.
class ComponentRegistry {
  public:
    /// A component type that scene files create by `name`.
    template <class T>
    TypeBuilder<T> Add(std::string name) {
        ComponentTypeInfo& info = Insert(typeid(T), name);
        info.create = [] { return std::make_unique<T>(); };
        byName_[std::move(name)] = &info;
        return {info, *this};
    }
    /// A base class whose fields and operations registered types take over with Inherits;
    /// scene files cannot create it (it may be abstract), and it has no name of its own.
    template <class T>
    TypeBuilder<T> AddBase() {
        return {Insert(typeid(T), TypeName(typeid(T))), *this};
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    const ComponentTypeInfo* Find(const std::type_info& type) const;
    template <class T>
    const ComponentTypeInfo& Get() const {
        return *Find(typeid(T));
    }
    std::vector<std::string> Names() const;
    /// The registered type of `base`, which `derived` inherits; throws std::logic_error naming
    /// both when there is none.
    const ComponentTypeInfo& BaseOf(const ComponentTypeInfo& derived,
                                    const std::type_info& base) const;

    /// The registry every runtime reads.
    static ComponentRegistry& Global();

  private:
    /// A new entry for `type`, found by type from now on; it lives as long as the registry.
    ComponentTypeInfo& Insert(const std::type_info& type, std::string name);
    /// The C++ name of `type`, readable ("wr::Menu").
    static std::string TypeName(const std::type_info& type);

    std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
    std::map<std::string, const ComponentTypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const ComponentTypeInfo*> byType_;
};

template <class T>
template <class Base>
TypeBuilder<T>& TypeBuilder<T>::Inherits() {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>);
    const ComponentTypeInfo& base = registry_.BaseOf(info_, typeid(Base));
    info_.fields.insert(info_.fields.begin(), base.fields.begin(), base.fields.end());
    for (const auto& [name, op] : base.operations) info_.operations.try_emplace(name, op);
    return *this;
}

}  // namespace wr
