/*
 * Defines scene loaders that are components, one kind that knows its scene by build index and one
 * that knows it by name. Each shorter form of Load ends in the virtual overload that takes a scene
 * and a mode, and that overload calls the engine. The asynchronous loaders therefore override that
 * single overload and inherit the rest. The mode is kept in the common base, and the scene in the
 * class derived from it.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/scenes.h"
#include "engine/scene/component.h"

namespace Korvane::Engine::SceneManagement {

class IKorSceneLoader {
public:
    virtual ~IKorSceneLoader() = default;

    virtual engine::LoadMode Mode() const = 0;
    virtual void SetMode(engine::LoadMode mode) = 0;

    /// Loads the loader's own scene in its own mode.
    virtual void Load() = 0;
};

// The inheritance is virtual because a concrete loader reaches IKorSceneLoader twice, through
// KorSceneLoaderBase and through this interface. With one shared base object, the Mode and SetMode
// of KorSceneLoaderBase implement it for both paths.
class IKorSceneLoaderByIndex : public virtual IKorSceneLoader {
public:
    virtual int SceneBuildIndex() const = 0;
    virtual void SetSceneBuildIndex(int sceneBuildIndex) = 0;

    using IKorSceneLoader::Load;
    // Uses Single whatever SetMode was given; only the Load without arguments uses the stored
    // mode.
    void Load(int sceneBuildIndex) { Load(sceneBuildIndex, engine::LoadMode::Single); }
    virtual void Load(int sceneBuildIndex, engine::LoadMode mode) = 0;
};

class IKorSceneLoaderByName : public virtual IKorSceneLoader {
public:
    virtual const std::string& SceneName() const = 0;
    virtual void SetSceneName(std::string sceneName) = 0;

    using IKorSceneLoader::Load;
    void Load(std::string_view sceneName) { Load(sceneName, engine::LoadMode::Single); }
    virtual void Load(std::string_view sceneName, engine::LoadMode mode) = 0;
};

/// A component that loads a scene when a button or another component tells it to.
class KorSceneLoaderBase : public engine::Component, public virtual IKorSceneLoader {
public:
    static void Describe(engine::TypeBuilder<KorSceneLoaderBase>& type);

    engine::LoadMode Mode() const override { return mode_; }
    void SetMode(engine::LoadMode mode) override { mode_ = mode; }

private:
    engine::LoadMode mode_ = engine::LoadMode::Single;
};

class KorSceneLoaderByIndex : public KorSceneLoaderBase, public IKorSceneLoaderByIndex {
public:
    static void Describe(engine::TypeBuilder<KorSceneLoaderByIndex>& type);

    int SceneBuildIndex() const override { return sceneBuildIndex_; }
    void SetSceneBuildIndex(int sceneBuildIndex) override { sceneBuildIndex_ = sceneBuildIndex; }

    using IKorSceneLoaderByIndex::Load;
    // The call is virtual, so in an asynchronous subclass this loads asynchronously too.
    void Load() override { Load(sceneBuildIndex_, Mode()); }
    // The index is used for this load only and sceneBuildIndex_ stays as it was, so a later Load()
    // still goes to the stored scene.
    void Load(int sceneBuildIndex, engine::LoadMode mode) override {
        engine::Scenes::Load(sceneBuildIndex, mode);
    }

private:
    int sceneBuildIndex_ = 0;
};

class KorSceneLoaderByName : public KorSceneLoaderBase, public IKorSceneLoaderByName {
public:
    static void Describe(engine::TypeBuilder<KorSceneLoaderByName>& type);

    const std::string& SceneName() const override { return sceneName_; }
    // Takes the string by value and moves it in, so a caller that passes a temporary pays for no
    // copy.
    void SetSceneName(std::string sceneName) override { sceneName_ = std::move(sceneName); }

    using IKorSceneLoaderByName::Load;
    void Load() override { Load(sceneName_, Mode()); }
    void Load(std::string_view sceneName, engine::LoadMode mode) override {
        engine::Scenes::Load(sceneName, mode);
    }

private:
    std::string sceneName_;
};

/// Loads asynchronously; nothing follows its progress.
class KorNonObservedAsyncSceneLoaderByIndex : public KorSceneLoaderByIndex {
public:
    using KorSceneLoaderByIndex::Load;
    // Replaces the last step alone; Load() and Load(int) arrive here through the virtual call.
    void Load(int sceneBuildIndex, engine::LoadMode mode) override {
        engine::Scenes::LoadAsync(sceneBuildIndex, mode);
    }
};

/// Loads asynchronously; nothing follows its progress.
class KorNonObservedAsyncSceneLoaderByName : public KorSceneLoaderByName {
public:
    using KorSceneLoaderByName::Load;
    void Load(std::string_view sceneName, engine::LoadMode mode) override {
        engine::Scenes::LoadAsync(sceneName, mode);
    }
};

}  // namespace Korvane::Engine::SceneManagement
