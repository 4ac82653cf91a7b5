#pragma once

#include <atomic>

#include <cstdint>
#include <memory>

namespace engine {

/// Lets the graphics device keep its own copy of a mesh or texture without that thing knowing of the device:
/// the device sees which thing it is, whether it has changed, and when it is gone. A copy is a new thing.
class ResourceStamp {
public:
    ResourceStamp() = default;
    ResourceStamp(const ResourceStamp&) {}
    ResourceStamp& operator=(const ResourceStamp&)
    {
        Touch();
        return *this;
    }

    /// Versions are never 0, and no two stamps share one, so a version that is copied along with the
    /// thing it describes can never match by accident.
    void Touch() { m_Version = NextVersion(); }
    std::uint64_t Version() const { return m_Version; }

    const void* Identity() const { return m_Token.get(); }

    /// Expires with the stamp. While it is held, no other stamp gets the same identity.
    std::weak_ptr<const void> Lifetime() const { return m_Token; }

private:
    /// Threads of the renderer's own make resources too.
    static std::uint64_t NextVersion()
    {
        static std::atomic<std::uint64_t> last = 0;
        return ++last;
    }

    std::shared_ptr<const char> m_Token = std::make_shared<const char>();
    std::uint64_t m_Version = NextVersion();
};

} // namespace engine
