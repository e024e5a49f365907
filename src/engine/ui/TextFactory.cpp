#include "engine/ui/TextFactory.h"

namespace engine::ui {

TextFactory& defaultTextFactory() {
    static TextFactory factory;
    return factory;
}

}  // namespace engine::ui
