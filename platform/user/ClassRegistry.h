// The window classes registered in this process, found by name without regard to case.
#pragma once

#include "user/WindowClass.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vlt::user {

class ClassRegistry {
public:
    // False when a class of that name exists already.
    bool add(const WindowClass& windowClass);
    bool remove(std::u16string_view name);
    std::shared_ptr<const WindowClass> find(std::u16string_view name) const;

private:
    std::vector<std::shared_ptr<const WindowClass>> classes_;
};

ClassRegistry& classRegistry();

}  // namespace vlt::user
