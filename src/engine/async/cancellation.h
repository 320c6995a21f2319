#pragma once

#include <memory>

#include "engine/base/errors.h"
#include "engine/base/ref.h"

namespace engine {

/// Thrown out of a wait whose token was cancelled.
struct CancelledError : Error {
    CancelledError() : Error("The operation was cancelled.") {}
};

/// Tells a waiting task to give up. The default token is never cancelled. Main thread only.
class CancellationToken {
public:
    CancellationToken() = default;

    /// A token that is cancelled once `object` is destroyed.
    static CancellationToken OnDestroy(const Object& object) {
        CancellationToken token;
        token.owner_ = object.GetObjectId();
        return token;
    }

    bool IsCancelled() const {
        return (flag_ && *flag_) || (owner_ != ObjectId{} && !ObjectTable::Find(owner_));
    }

private:
    friend class CancellationSource;

    std::shared_ptr<const bool> flag_;
    ObjectId owner_;
};

class CancellationSource {
public:
    CancellationToken Token() const {
        CancellationToken token;
        token.flag_ = flag_;
        return token;
    }

    void Cancel() { *flag_ = true; }

private:
    std::shared_ptr<bool> flag_ = std::make_shared<bool>(false);
};

}  // namespace engine
