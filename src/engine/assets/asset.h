#pragma once

#include <string>
#include <utility>

#include "engine/base/ref.h"
#include "engine/reflect/type_builder.h"

namespace engine {

/// Data that lives outside scenes: read from a file under `assets/`, or made at run time.
class Asset : public Object {
public:
    using ImpliedBase = Asset;

    /// The file's name without its extension, unless it has been set.
    const std::string& AssetName() const { return name_; }
    void SetAssetName(std::string name) { name_ = std::move(name); }

    /// What `Assets::Load` takes, such as "Data/SO_Player"; empty when it has no file.
    const std::string& AssetPath() const { return path_; }

    /// For an asset with a file, derived from its path: the same in every run and build.
    int InstanceId() const;

    std::string DebugName() const override { return name_; }
    void Dispose() override;

protected:
    Asset() = default;

    /// Reads the asset from its file, or from where another file spells it out. By default that is
    /// its described fields. With "From" it is called for the other asset's text first.
    virtual void ReadFrom(const JsonReader& json);

    /// Once the file has been read. Throw to reject a value.
    virtual void HandleValidated() {}
    /// Once the asset is loaded or made.
    virtual void HandleCreated() {}
    /// When it is destroyed, and when the launch ends.
    virtual void HandleDisabled() {}

private:
    friend class AssetLibrary;

    std::string name_;
    std::string path_;
};

/// The base of the assets that hold a game's or a framework's own values.
class DataAsset : public Asset {
public:
    using ImpliedBase = DataAsset;

    static void Describe(TypeBuilder<DataAsset>& type) { type.Base<Asset>(); }

protected:
    DataAsset() = default;
};

}  // namespace engine
