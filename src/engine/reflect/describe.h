#pragma once

namespace Engine {

/// A type describes itself in `static void Describe(TypeBuilder<Self>& type)`. Its header needs only this
/// declaration; its source file includes "engine/reflect/type_builder.h".
template <class T>
class TypeBuilder;

}  // namespace Engine
