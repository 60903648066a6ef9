#pragma once

#include <array>

#include "app/sence.h"

namespace fox {

/// The main menu, with the three dialogs that ask for the player's consent to the privacy policy.
class MenuSence : public Sence {
public:
    /// How often in this process base mode was chosen or the menu was entered in it.
    static inline int baseModeConfirmShowdCount = 0;

    static ScreenPtr createScene() { return std::make_unique<MenuSence>(); }
    MenuSence();

    void touchBegan(const Touch& touch) override;

private:
    void keyback() override { engine().quit(); }

    void addTitleSprite();
    void titleMove(int letter);
    void titleMoveCallback(const Node* letter);
    void addFirework();
    void tapMenu(Vec2 point);
    void toggleMusic();

    // The consent dialogs, in menu_consent.cpp.
    void initConsent();
    Node* addDialog(const Place& panel);
    void addFirstDialog();
    void addSecondDialog();
    void addBaseModeConfirm();
    void showFirstStartYszcAndYhxy() { first_.dialog->setVisible(true); }
    void hideFirstStartYszcAndYhxy() { first_.dialog->setVisible(false); }
    void showSecondStartYszcAndYhxy() { second_.dialog->setVisible(true); }
    void hideSecondStartYszcAndYhxy() { second_.dialog->setVisible(false); }
    void showBaseModeConfirm() { confirm_.dialog->setVisible(true); }
    void hideBaseModeConfirm() { confirm_.dialog->setVisible(false); }
    void accordAppUseTimeShowYszc();
    void tapFirstDialog(Vec2 point);
    void tapSecondDialog(Vec2 point);
    void tapBaseModeConfirm(Vec2 point);
    void decide(bool agreed);
    void setIsBaseMode(bool baseMode);
    void doDelayExit();
    static void doDelayExitCallback() { engine().quit(); }

    Sprite* soundButton_ = nullptr;
    Node* exitButton_ = nullptr;
    Node* startButton_ = nullptr;
    Node* userCentreButton_ = nullptr;
    Node* filingPlate_ = nullptr;
    std::array<Node*, 2> policyButtons_{};
    std::vector<Node*> letters_;

    struct {
        Node *dialog, *privacyLink, *agreementLink, *childrenLink, *cancel, *agree;
    } first_{};
    struct {
        Node *dialog, *exit, *baseMode, *agree;
    } second_{};
    struct {
        Node *dialog, *use, *viewPolicy;
    } confirm_{};
    bool exiting_ = false;
};

}  // namespace fox
