#pragma once

#include "core/singleton/kor_global_singleton_base.h"

namespace Korvane::HyperCasual {

/// The contracts that every service of the level framework keeps.
class ITavService : public virtual IKorConstructible,
                    public virtual IKorInitializable,
                    public virtual IKorNamable {};

/// A global singleton that implements the interface it is handed out as.
template <class TInterface, class TConcrete>
class TavServiceBase
    : public Engine::DesignPatterns::Singleton::KorGlobalSingletonBase<TInterface, TConcrete>,
      public TInterface {
    using Singleton =
        Engine::DesignPatterns::Singleton::KorGlobalSingletonBase<TInterface, TConcrete>;

public:
    static void Describe(engine::TypeBuilder<TavServiceBase>& type) {
        type.template Base<Singleton, TInterface, IKorConstructible>();
    }
};

}  // namespace Korvane::HyperCasual
