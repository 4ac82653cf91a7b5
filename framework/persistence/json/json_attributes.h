#pragma once

#include <string>
#include <vector>

#include "engine/reflection/type.h"

namespace QNT {

/// On a class: the JSON writer writes its objects.
struct QNTSerializableClassAttribute {
    float SQLiteSaveOrder = 0;
};

/// On a field or property: the JSON writer writes it.
struct QNTSerializableAttribute {
    /// Left out when editor-only members are excluded.
    bool EditorOnly = false;
    /// The key that replaces the member's name when editor-only members are excluded.
    std::string ShortName{};
};

// Annotations for data tools; nothing reads them at run time.

struct QNTCanContainChildClassesAttribute {
    std::vector<engine::TypeGetter> ChildTypes;
};
struct QNTDontDrawInEditorWindowAttribute {};
struct QNTForeignKeyAttribute {
    engine::TypeGetter ForeignType = nullptr;
};
struct QNTNotNullAttribute {};
struct QNTPrimaryKeyAttribute {};
struct QNTShowInListViewAttribute {
    float DisplayPriority = 0;
};
struct QNTEngineAssetGUIDAttribute {};
struct QNTEngineAssetPathAttribute {};

} // namespace QNT
