#pragma once

namespace QNT {
class qntBuildInfo;
}

namespace content {

/// With the version and the revision that the build has stamped in.
void FillBuildInfo(QNT::qntBuildInfo& a_Info);

} // namespace content
