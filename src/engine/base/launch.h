#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Holds all the state that lasts as long as one run of the application. `Runtime` owns one, and
/// only one exists at a time.
class Launch {
public:
    Launch();
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    static bool IsRunning() { return current_ != nullptr; }

    template <class T>
    static T& Slot() {
        static const std::size_t index = NextIndex();
        void* value = current_ ? current_->slots_[index].load(std::memory_order_acquire) : nullptr;
        if (!value) [[unlikely]] {
            value = Fill(index,
                         [] { return Owned(new T(), [](void* p) { delete static_cast<T*>(p); }); });
        }
        return *static_cast<T*>(value);
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Filled {
        std::size_t Index;
        Owned Value;
    };
    static constexpr std::size_t kCapacity = 1024;

    static std::size_t NextIndex();
    static void* Fill(std::size_t index, Owned (*make)());

    static inline Launch* current_ = nullptr;

    std::array<std::atomic<void*>, kCapacity> slots_{};
    std::vector<Filled> filled_;
    std::recursive_mutex mutex_;
};

/// The one `T` of this launch: what elsewhere would be a mutable static. It is made on first use,
/// from any thread, and destroyed with the launch, the youngest first. The type is the key, so
/// give each use a struct of its own.
template <class T>
T& PerLaunch() {
    return Launch::Slot<T>();
}

}  // namespace engine
