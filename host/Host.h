// veltrand-host from start to clean exit: set the device up, load the modules, run the loop,
// then OnTerm for every module and unload.
#pragma once

#include "display/DisplayBackend.h"
#include "host/CardWatcher.h"
#include "host/HostOptions.h"
#include "host/HostWindow.h"
#include "host/InstallLayout.h"
#include "host/InstanceLock.h"
#include "host/JournalReactor.h"
#include "host/PluginSet.h"
#include "host/ScriptRunner.h"
#include "host/SignalWatch.h"
#include "host/Taskbar.h"

#include <memory>
#include <string>

namespace vlt::host {

class Host final : public ScriptRunner::Effects {
public:
    // The default modules and the sample pictures are found beside `binaryFolder` (see InstallLayout).
    Host(HostOptions options, std::string binaryFolder);
    ~Host();
    int run();

private:
    bool setUpDevice();
    bool takeRegistry();
    bool setUpDisplay();
    void loadPlugins();
    bool startScript();
    void createWindows();
    void runLoop();
    void shutDown();
    void endCleanly(int exitCode);
    void onEndRequest(display::EndRequest why);
    void beforeClose();

    bool snapshot(const std::string& path, std::string& error) override;
    void finish(int exitCode) override;
    void clockWasSet() override;

    HostOptions options_;
    InstallLayout layout_;
    int exitCode_ = 0;
    InstanceLock instance_;
    PluginSet plugins_;
    Taskbar taskbar_;
    std::unique_ptr<HostWindow> hostWindow_;
    CardWatcher cards_;
    std::unique_ptr<JournalReactor> journal_;
    std::unique_ptr<ScriptRunner> script_;
    std::unique_ptr<SignalWatch> signals_;
};

// main(): parses the command line and runs the host.
int runHost(const std::vector<std::string>& args);

}  // namespace vlt::host
