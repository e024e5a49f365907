#pragma once

#include <memory>
#include <vector>

namespace engine::core {

// Objects disposed while a loop over them may still run wait here until the end of the
// frame. The stage (or a test) calls flush() once input, timers, tweens and rendering are done.
class Graveyard {
public:
    static Graveyard& instance();

    template <class T>
    void bury(std::unique_ptr<T> object) {
        if (object) buried_.push_back(std::make_unique<Holder<T>>(std::move(object)));
    }

    // Destroys everything buried, including what destructors bury meanwhile.
    void flush();
    std::size_t size() const { return buried_.size(); }

private:
    struct Buried {
        virtual ~Buried() = default;
    };
    template <class T>
    struct Holder : Buried {
        explicit Holder(std::unique_ptr<T> p) : object(std::move(p)) {}
        std::unique_ptr<T> object;
    };
    std::vector<std::unique_ptr<Buried>> buried_;
};

}  // namespace engine::core
