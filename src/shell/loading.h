#pragma once

#include "engine/resource/file_utils.h"
#include "ui/nodes.h"
#include "ui/screen.h"

namespace shell {

/// The first screen: it loads the pictures that many screens share, then gives way to the main menu.
class LoadingSence : public ui::ScreenOf<LoadingSence> {
public:
    /// How many games the game list shows.
    static inline int objNum = 8;

    /// Puts the question database into the writable folder unless a sound one is there, and gives the
    /// file that the browser is to read. It runs on a thread of its own and may outlive the screen.
    static std::filesystem::path preDBThread(const engine::FileUtils& files);
    /// Starts decoding the screen's background, which can be done while the window opens.
    static void prefetchBackground();

    bool init() override;

private:
    static bool isFileExistInWritablePath(const engine::FileUtils& files, const std::string& name);
    static bool copyFileToWritablePath(const engine::FileUtils& files, const std::string& name);

    void loadingCallBack();

    ui::Label* progressLabel_ = nullptr;
    int total_ = 0;
    int loaded_ = 0;
};

}  // namespace shell
