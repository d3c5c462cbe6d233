/*
 * Runs a private pulseaudio child process for the lifetime of one object. The constructor spawns
 * it, tries its Unix socket until a connection succeeds, and only then redirects PULSE_SERVER. A
 * failure on the way leaves the environment untouched and the reason in why_. The destructor puts
 * the variable back before it stops the child. The variable belongs to the whole process, so two
 * of these objects must be destroyed in reverse order of creation.
 */
#pragma once
// A PulseAudio server of the test's own, with a null sink (its monitor is the
// default source) and a sine source, in a temporary runtime folder; the
// process's PULSE_SERVER points at it while it lives. Started() is false with
// the reason in Why() where no server can start (no pulseaudio installed).

#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

extern char** environ;

class TPulseServer {
public:
    TPulseServer() {
        const std::string program = "/usr/bin/pulseaudio";
        if (!std::filesystem::exists(program)) {
            why_ = "pulseaudio is not installed";
            return;
        }
        socket_ = folder_ / "native";
        // With -n the default startup script is skipped, so only the modules listed here are
        // loaded. Staying in the foreground keeps the server our direct child, which is what makes
        // pid_ valid for waitpid and kill.
        std::vector<std::string> args{program,
                                      "-n",
                                      "--daemonize=no",
                                      "--exit-idle-time=-1",
                                      "--use-pid-file=false",
                                      "--log-target=file:" + (folder_ / "log"),
                                      "-L",
                                      "module-null-sink sink_name=corvane_null",
                                      "-L",
                                      "module-sine-source source_name=corvane_tone frequency=440",
                                      "-L",
                                      "module-native-protocol-unix auth-anonymous=1 socket=" + socket_};
        // Replaces the inherited environment entirely, which keeps the user's own PulseAudio
        // settings and runtime folder out of the test.
        std::vector<std::string> env{"HOME=" + folder_.Path(), "XDG_RUNTIME_DIR=" + folder_.Path(),
                                     "PULSE_RUNTIME_PATH=" + (folder_ / "pulse"), "PATH=/usr/bin:/bin"};
        // These pointers lead into the strings of args and env, so neither vector may change
        // before posix_spawn returns.
        std::vector<char*> argv, envp;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
            pid_ = 0;
            why_ = "pulseaudio could not be started";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!Answers()) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // The child has been reaped and its pid may be reused, so the destructor must not
                // signal it.
                pid_ = 0;
                why_ = "pulseaudio ended at start (see its log)";
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                // pid_ stays set here, so the destructor still ends the slow server.
                why_ = "pulseaudio did not answer in time";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        const char* old = std::getenv("PULSE_SERVER");
        oldServer_ = old ? old : "";
        // Tells an unset variable from an empty one, so that the destructor restores exactly what
        // was there.
        hadServer_ = old != nullptr;
        setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
        started_ = true;
    }

    ~TPulseServer() {
        if (started_) {
            if (hadServer_)
                setenv("PULSE_SERVER", oldServer_.c_str(), 1);
            else
                unsetenv("PULSE_SERVER");
        }
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            // Blocks until the server has exited, so it is gone before folder_ is destroyed.
            waitpid(pid_, &status, 0);
        }
    }
    TPulseServer(const TPulseServer&) = delete;
    TPulseServer& operator=(const TPulseServer&) = delete;

    bool Started() const { return started_; }
    const std::string& Why() const { return why_; }
    const std::string& Socket() const { return socket_; }

private:
    bool Answers() const {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0)
            return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Copying one byte less than the array holds, into a zeroed struct, keeps the path
        // null-terminated.
        socket_.copy(address.sun_path, sizeof(address.sun_path) - 1);
        const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        close(fd);
        return ok;
    }

    TTempFolder folder_;
    std::string socket_;
    pid_t pid_ = 0;
    bool started_ = false;
    bool hadServer_ = false;
    std::string oldServer_;
    std::string why_;
};
