#pragma once

#include "app/controls/UIButton.h"
#include "app/frame/App.h"
#include "app/frame/SingletonMono.h"
#include "engine/platform/Platform.h"

// Places for a store front and a chat server. The game is connected to neither, so they lead nowhere.
namespace game {

class SteamManager : public SingletonMono<SteamManager> {
public:
    static bool Initialized() { return Instance().m_bInitialized; }

private:
    bool m_bInitialized = false;
};

namespace SteamWrapper {
inline void DisplayUserName() { SteamManager::Initialized(); }
inline void OpenGameOverlay() { SteamManager::Initialized(); }
}  // namespace SteamWrapper

class WishlistButton : public Button {
public:
    void OnCreate() override {
        OnClick.Subscribe(this, [] {
            if (App::IsSwitchingScene()) return;
            SteamWrapper::DisplayUserName();
            SteamWrapper::OpenGameOverlay();
        });
    }
};

class DiscordBannerButton : public Button {};

/// Only shown on Windows.
class DiscordButton : public MenuUIButton {
public:
    void OnCreate() override {
        MenuUIButton::OnCreate();
        if (Use<Platform>().kind != PlatformKind::Windows) Deactivate();
    }
};

}  // namespace game
