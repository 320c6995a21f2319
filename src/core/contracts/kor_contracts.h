#pragma once

#include <string>

#include "core/contracts/kor_dependencies.h"

// A class often meets one of these twice, through its base and through its own interface, so
// always inherit them virtually.

namespace Korvane {

class IKorInitializable {
public:
    virtual ~IKorInitializable() = default;

    /// Whether it initialises itself when it is created, without a caller.
    virtual bool IsAutoInitialized() const = 0;
    virtual void SetIsAutoInitialized(bool isAutoInitialized) = 0;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
};

/// For what needs an argument to be initialised.
template <class T>
class IKorInitializableWith {
public:
    virtual ~IKorInitializableWith() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(T argument) = 0;
};

class IKorConstructible {
public:
    virtual ~IKorConstructible() = default;

    /// Takes the collaborators, in an order that the implementer fixes.
    virtual void Construct(const KorDependencies& dependencies) = 0;
};

class IKorNamable {
public:
    virtual ~IKorNamable() = default;

    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
};

/// Has a folder that its files or assets are under.
class IKorRootPath {
public:
    virtual ~IKorRootPath() = default;

    virtual std::string RootPath() const = 0;
    virtual void SetRootPath(std::string rootPath) = 0;
};

class IKorVisible {
public:
    virtual ~IKorVisible() = default;

    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool isVisible) = 0;
};

class IKorVisibility : public virtual IKorVisible {
public:
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

class IKorDestroyable {
public:
    virtual ~IKorDestroyable() = default;

    virtual bool IsDestroyable() const = 0;
    virtual void SetIsDestroyable(bool isDestroyable) = 0;
};

class IKorPurchasable {
public:
    virtual ~IKorPurchasable() = default;

    virtual bool IsPurchasable() const = 0;
    virtual void SetIsPurchasable(bool isPurchasable) = 0;
};

class IKorUnlockable {
public:
    virtual ~IKorUnlockable() = default;

    virtual bool IsUnlocked() const = 0;
    virtual void SetIsUnlocked(bool isUnlocked) = 0;
};

}  // namespace Korvane

namespace Korvane::Engine {

/// Whose object is switched on and off to show and hide something.
enum class IKorVisibilityCondition { None, Self, Parent, Reference };

class IKorActivate {
public:
    virtual ~IKorActivate() = default;

    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class IKorMaterialRenderQueueSetter {
public:
    virtual ~IKorMaterialRenderQueueSetter() = default;

    virtual int Value() const = 0;
    virtual void SetValue(int renderQueue) = 0;
};

}  // namespace Korvane::Engine

namespace Korvane::Engine::LifeCycle {

class IKorResettable {
public:
    virtual ~IKorResettable() = default;

    virtual void Reset() = 0;
};

}  // namespace Korvane::Engine::LifeCycle
