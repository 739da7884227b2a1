#pragma once

#include "base/JsonFields.h"
#include "engine/math/Color.h"

/// A colour is stored as "#RRGGBB" or "#RRGGBBAA".
template <>
struct Base::JsonCodec<Engine::Color> {
    static Json Write(const Engine::Color& color, const JsonOptions& options);
    static void Read(const Json& json, Engine::Color& color, const JsonOptions& options);
};
