#pragma once
#include <type_traits>

// Binds a member under its own name, written once: KESTRUNE_FIELD(t, speed) is t.field("speed", &T::speed),
// T being the class the builder (a ComponentType or a FieldList) describes.
#define KESTRUNE_FIELD(builder, member)                                                                             \
    (builder).field(#member, &std::remove_reference_t<decltype(builder)>::Type::member)

// A value the component sets itself at creation: in the dump, refused from a scene.
#define KESTRUNE_STATE(builder, member)                                                                             \
    (builder).state(#member, &std::remove_reference_t<decltype(builder)>::Type::member)
