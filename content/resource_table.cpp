#include "content/resource_table.h"

namespace content {

engine::ResourceTable MakeResourceTable()
{
    engine::ResourceTable table;
    return table;
}

} // namespace content
