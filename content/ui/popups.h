#pragma once

namespace engine {
class ResourceTable;
}

namespace content {

/// The three popups of `qntDialog`, in the game's theme.
void AddPopups(engine::ResourceTable& a_Table);

} // namespace content
