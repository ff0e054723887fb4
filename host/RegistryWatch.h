// Another program (vlt-reg, an editor) may change the registry file while the host runs. The
// kernel tells of every change in the file's folder, so the host hears of an edit at once rather
// than at its next tick, which may be a minute away.
#pragma once

#include <functional>
#include <string>

namespace vlt::host {

class RegistryWatch {
public:
    // `touched` runs when the file may have changed: written, replaced, made or removed.
    RegistryWatch(const std::string& path, std::function<void()> touched);
    ~RegistryWatch();
    RegistryWatch(const RegistryWatch&) = delete;
    RegistryWatch& operator=(const RegistryWatch&) = delete;

private:
    void drain();

    std::string name_;
    std::function<void()> touched_;
    int fd_ = -1;
};

}  // namespace vlt::host
