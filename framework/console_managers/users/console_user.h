#pragma once

#include "engine/core/delegate.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace QNT::ConsoleManagers {

enum class UserIconSize { Small, Medium, Large };

using UserIconCallback = engine::Delegate<void(bool a_Success, std::shared_ptr<engine::Texture> a_Icon)>;

class IConsoleUser {
public:
    virtual ~IConsoleUser() = default;

    virtual std::string UserUniqueID() const = 0;
    virtual std::string UserDisplayName() const = 0;
    virtual void GetUserIconAsync(UserIconSize a_Size, const UserIconCallback& a_Callback) = 0;
    virtual bool CanRenameUser() const = 0;
    virtual void DoRenameUser(const std::string& a_NewDisplayName) = 0;
};

/// Users are told apart by identity, not by their ids.
using ConsoleUser = std::shared_ptr<IConsoleUser>;

/// A user on a platform that has no accounts.
class DummyUser : public IConsoleUser {
public:
    DummyUser(std::string a_UserUniqueID, std::string a_UserDisplayName)
        : m_UserUniqueID(std::move(a_UserUniqueID)), m_UserDisplayName(std::move(a_UserDisplayName))
    {
    }

    std::string UserUniqueID() const override { return m_UserUniqueID; }
    std::string UserDisplayName() const override { return m_UserDisplayName; }
    bool CanRenameUser() const override { return true; }
    void DoRenameUser(const std::string& a_NewDisplayName) override { m_UserDisplayName = a_NewDisplayName; }

    void GetUserIconAsync(UserIconSize, const UserIconCallback& a_Callback) override
    {
        if (a_Callback)
            a_Callback(false, nullptr);
    }

private:
    std::string m_UserUniqueID;
    std::string m_UserDisplayName;
};

struct BlockedPlayerIds {
    /// The id of a player who cannot be blocked.
    static constexpr const char* m_NoBlockId = "0";

    /// The id under which others know this player.
    std::string myBlockedId = m_NoBlockId;
    std::vector<std::string> m_blockedPlayerList;

    bool IsBlocked(const std::string& a_NewPlayerId) const
    {
        return a_NewPlayerId != m_NoBlockId && std::ranges::count(m_blockedPlayerList, a_NewPlayerId) > 0;
    }

    /// True when either has blocked the other.
    bool BlockedEachOther(const BlockedPlayerIds& a_Other) const
    {
        return a_Other.IsBlocked(myBlockedId) || IsBlocked(a_Other.myBlockedId);
    }
};

} // namespace QNT::ConsoleManagers
