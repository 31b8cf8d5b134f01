// The title screen: the door, the menu behind it, the choice of a save slot and a difficulty, and the game's start.
#pragma once

#include "frame/app/singleton.h"
#include "frame/input/button.h"
#include "frame/save/save_records.h"

enum class TitleState { DoorClosed, DoorOpening, DoorClosing, Menu };
// What a pop-up of the title is open for.
enum class TitleErrand { None, NewGame, Continue };

class CSViewTitleManager {
public:
    static inline bool m_bDoorOpen = false;  // After its first opening of a run the door no longer waits for a tap.
};

class CXViewTitleManager : public CSingleton<CXViewTitleManager> {
public:
    CXViewTitleManager();

    int OnLoading();
    void OnTranslate();
    void OnRender();

    // The door has shut again behind a started game, so the screen may fade out.
    bool IsDoorClosed() const { return m_bDoorClosed; }

    TitleState m_eState = TitleState::DoorClosed;
    TitleErrand m_eSlotPopUp = TitleErrand::None;
    TitleErrand m_eDifficultyPopUp = TitleErrand::None;
    Difficulty m_eDifficulty = Difficulty::VeryEasy;

private:
    void MoveDoor();
    void OpenDoor();
    void MoveAnimation();
    void OnPopUp();
    void OnButton();
    void OnButtonAdvertisement();
    void MovePopUpNewGame();
    void MovePopUpGameMode();
    void OpenSlots(TitleErrand errand);
    void OpenDifficulties(TitleErrand errand);
    void AskNewGame() const;
    void AskToUpdate() const;
    void StartGame(TitleErrand errand);
    void MoveGameStart();
    bool IsMenuFree() const;

    void DrawDoor() const;
    void DrawTitle() const;
    void DrawMain();
    void DrawButtons() const;
    void DrawUpdateBadge() const;
    void DrawVersion() const;
    void DrawPopUpNewGame() const;
    void DrawPopUpGameMode() const;
    void DrawClosingDoor();

    int m_iFrame = 0;
    int m_iDoorCounter = 0;   // Frames since the door began to move, plus 1.
    int m_iStartCounter = 0;  // Frames since the start was accepted, plus 1.
    bool m_bDoorClosed = false;
    float m_fSlideY = -250;
    float m_fSlideSpeed = 0;
    float m_fSlideDirection = 1;
    Button m_doorButton;
    Button m_newGameButton;
    Button m_continueButton;
    Button m_optionsButton;
    Button m_updateButton;
    Button m_closeSlotsButton;
    Button m_closeDifficultyButton;
};
