// Runs a script one command at a time, whenever the message loop (outer or modal) has nothing
// else to do. An unknown command or a bad argument stops it, naming file, line and reason.
#pragma once

#include "display/CommandSource.h"
#include "display/DeviceEvent.h"
#include "host/CardWatcher.h"
#include "host/ScriptLines.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vlt::host {

class ScriptRunner : public display::CommandSource {
public:
    // What the commands ask of the host around the script.
    class Effects {
    public:
        virtual bool snapshot(const std::string& path, std::string& error) = 0;
        virtual void finish(int exitCode) = 0;
        // The virtual clock was set: the modules' tick follows it.
        virtual void clockWasSet() = 0;

    protected:
        ~Effects() = default;
    };

    ScriptRunner(std::string name, ScriptLines lines, CardWatcher& cards, Effects& effects);

    int fd() const override { return done_ ? -1 : lines_.fd(); }
    void onReadable() override { lines_.readAvailable(); }
    bool hasCommand() const override { return !done_ && (lines_.lineReady() || lines_.finished()); }
    void runNext() override;

private:
    using Args = std::vector<std::string>;
    // Each command answers an empty string, or why its arguments are bad.
    using Command = std::function<std::string(const Args& args, const std::string& rest)>;

    std::map<std::string, Command> commands();
    void run(const std::string& line);
    void stop(int exitCode);

    std::string pen(const Args& args, display::DeviceEvent::Kind kind);

    // A tap at the centre of the dialog control with the ID, as the window system placed it.

    std::string tapItem(const Args& args);
    std::string key(const Args& args);
    std::string type(const std::string& text);
    std::string time(const Args& args);
    std::string advance(const Args& args);
    std::string card(const Args& args);
    std::string snapshot(const Args& args);
    std::string registry(const Args& args);

    std::string name_;
    ScriptLines lines_;
    CardWatcher& cards_;
    Effects& effects_;
    std::map<std::string, Command> commands_;
    int lineNumber_ = 0;
    bool done_ = false;
};

}  // namespace vlt::host
