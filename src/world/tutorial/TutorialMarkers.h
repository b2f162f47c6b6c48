#pragma once

#include <string_view>
#include <vector>

#include "app/Prelude.h"
#include "engine/ui/UiFwd.h"

namespace game {

class ResourceBehaviour;

/// A sign in the world that shows where a tutorial step wants the player. It switches itself off when its steps
/// were completed in an earlier run.
class TutorialMarker : public Component {
public:
    RectTransform* rectTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    RectTransform* popupRectTransform = nullptr;
    GameObject* effectTransform = nullptr;  // optional

    void OnCreate() override;
    void OnFrame() override;

protected:
    explicit TutorialMarker(std::vector<std::string_view> servedSteps) : steps(std::move(servedSteps)) {}
    /// Subscribes to whatever changes the marker, other than its steps.
    virtual void Bind() {}
    virtual void Refresh() = 0;
    void ShowAt(Vec3 position) const;
    void Hide() const;

private:
    std::vector<std::string_view> steps;
};

/// A marker of the two harvest steps.
class HarvestTutorialMarker : public TutorialMarker {
public:
    Text* infoText = nullptr;

protected:
    HarvestTutorialMarker();
    void Bind() override;

    // The tutorial tree and rock.
    Ref<ResourceBehaviour> woodResource;
    Ref<ResourceBehaviour> stoneResource;
};

/// Points at the tree or rock until the tool locks on it.
class TutorialResourceHighlight : public HarvestTutorialMarker {
    void Bind() override;
    void Refresh() override;
};

/// Counts the wood or stone that arrives at the campfire.
class CollectResourceTutorialWidget : public HarvestTutorialMarker {
    void Bind() override;
    void Refresh() override;
    void WriteWood() const;
    void WriteStone() const;
};

/// Points at a locked tile next to the camp.
class ChunkUnlockTutorialWidget : public TutorialMarker {
public:
    ChunkUnlockTutorialWidget();

private:
    void Refresh() override;
};

}  // namespace game
