#pragma once

namespace Corvel {

/// A component that may ask the boy to stand still. To his controller a requester is only an identity.
class IPauseCorvel {
public:
    virtual void OnDisabled() = 0;

protected:
    ~IPauseCorvel() = default;
};

} // namespace Corvel
