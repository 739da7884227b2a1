#pragma once

#include "base/JsonRecord.h"

#include <string>
#include <typeindex>

namespace Engine {

/// Names an asset of any type. Each type has ids of its own.
struct AssetKey {
    std::type_index Type;
    std::string Id;

    bool operator==(const AssetKey&) const = default;
    bool operator<(const AssetKey& other) const { return Id != other.Id ? Id < other.Id : Type < other.Type; }
};

/// Names an asset of type `T` without loading it; `Assets` does that. In JSON it is the id.
template <class T>
struct AssetReference {
    AssetReference() = default;
    AssetReference(std::string id) : Id(std::move(id)) {}
    AssetReference(const char* id) : Id(id) {}

    /// False when it names nothing.
    explicit operator bool() const { return !Id.empty(); }
    AssetKey Key() const { return {typeid(T), Id}; }
    bool operator==(const AssetReference&) const = default;

    std::string Id;
};

} // namespace Engine

template <class T>
struct Base::JsonCodec<Engine::AssetReference<T>> {
    static Json Write(const Engine::AssetReference<T>& reference, const JsonOptions&) { return reference.Id; }

    static void Read(const Json& json, Engine::AssetReference<T>& reference, const JsonOptions&) {
        if (!json.IsString() && !json.IsNull()) {
            RefuseJson("expected an asset id");
        }
        reference.Id = json.AsString();
    }
};
