#pragma once

#include "framework/core/components/authoring_data.h"

// Notes on authored fields, for a tool that edits them. Nothing reads them while the game runs.
namespace QNT::EventSystem {

enum class CommentType { INFO, WARNING, EXCLAMATION };

struct CommentAttribute {
    std::string Comment;
    CommentType MessageType = CommentType::INFO;
};

/// The bounds of a `RangedFloat`.
struct MinMaxRangeAttribute {
    float Min = 0;
    float Max = 0;
};

using QNT::ReadOnlyInspectorAttribute;

} // namespace QNT::EventSystem
