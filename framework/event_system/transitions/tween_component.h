#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace QNT::EventSystem {

/// Whether something belongs to the opening of a screen or to its closing.
enum class SCREEN_TRANSITION { OPEN, CLOSE };

class TweenComponent;
class TweenListCallbackHelper;
using TweenList = std::vector<engine::Ref<TweenComponent>>;

/// One animated change that plays when a screen opens or closes.
class TweenComponent : public engine::Component {
public:
    SCREEN_TRANSITION m_transitionType = SCREEN_TRANSITION::OPEN;

    SCREEN_TRANSITION Transition() const { return m_transitionType; }

    /// Starts from the target's current state. The callback, if any, runs once, in a later frame.
    virtual void StartTween(std::function<void()> a_OnComplete) = 0;

    /// Cancels the tween without its callback.
    virtual void StopTween() = 0;
    virtual void SkipTweenToEnd() = 0;

    /// See `TweenListCallbackHelper::StartTweens`.
    static std::shared_ptr<TweenListCallbackHelper> StartListOfTweens(const TweenList& a_Tweens,
                                                                      std::function<void()> a_Callback);
    static void SkipListOfTweensToEnd(const TweenList& a_Tweens);
};

/// Runs several tweens and calls back once, when the last has completed. The tweens keep it alive.
class TweenListCallbackHelper : public std::enable_shared_from_this<TweenListCallbackHelper> {
public:
    TweenListCallbackHelper(TweenList a_Tweens, std::function<void()> a_Callback)
        : m_Tweens(std::move(a_Tweens)), m_Callback(std::move(a_Callback))
    {
    }

    /// Starts the tweens that exist. With none, it calls back at once and answers null.
    static std::shared_ptr<TweenListCallbackHelper> StartTweens(const TweenList& a_Tweens,
                                                                std::function<void()> a_Callback);

    /// The helper must be owned by a std::shared_ptr.
    void StartTweens();

    /// No later completion reaches the callback.
    void StopTweens();
    void OnTweenCompleted(engine::Ref<TweenComponent> a_Tween);

    /// Forgets the tweens and the callback.
    void CleanupObject();
    void FireCallback() const;

private:
    TweenList m_Tweens; ///< Those that have yet to complete.
    std::function<void()> m_Callback;
};

} // namespace QNT::EventSystem
