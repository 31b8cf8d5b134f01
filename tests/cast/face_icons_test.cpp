// Every item that the loadout and the HUD show by its face finds a drawn cell, and every hero with a super skill a
// cut-in. The icons borrow the characters from the cast, so a face is wanted exactly where its character is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/names/sprite_ids.h"
#include "battle/screen/battle_sheets.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/loadout/create_equip_icon.h"
#include "battle/ui/loadout/equip_icon.h"
#include "frame/sprite/sprite_store.h"
#include "playtest/driver.h"

namespace {

const std::filesystem::path c_castDir = std::filesystem::path(__FILE__).parent_path() / "../../art/cast";

bool IsDrawn(int createID) {
    const std::string sheet = GetBattleSheetName(Sprite::PlayerSheet(createID));
    return std::filesystem::exists(c_castDir / "player" / (sheet + ".svg"));
}

bool HasPicture(int spriteID, int motion, int frame) {
    const _tVXSPRITE* sprite = CVxSprite::GetAppendSDF(spriteID);
    const _tVXSPRITEFRAME* cell = sprite ? sprite->FindFrame(motion, frame) : nullptr;
    return cell && !cell->parts.empty();
}

class FaceIcons : public testing::Test {
protected:
    FaceIcons() { m_driver.OpenBattle(0, 1); }

    // The cell that the game's own icon factory picks for the item, drawn at the given frame.
    static bool HasFace(int number, int frame) {
        const CXEquipIcon* icon = CXCreateEquipIcon::Set(number);
        return icon && HasPicture(icon->m_iSpriteID, icon->m_iRow, frame < 0 ? icon->m_iColumn : frame);
    }

    Driver m_driver;
};

TEST_F(FaceIcons, EachDrawnFighterHasItsFace) {
    for (int number = Catalogue::FirstUnit; number <= Catalogue::LastMechanic; ++number) {
        EXPECT_EQ(HasFace(number, -1), IsDrawn(Catalogue::ToCreateID(number))) << "item " << number;
    }
}

TEST_F(FaceIcons, EachHeroAndSkillHasAReadyAndACoolingFace) {
    for (int number = Catalogue::FirstHero; number <= Catalogue::LastHero; ++number) {
        const bool drawn = IsDrawn(Catalogue::ToCreateID(number));
        EXPECT_EQ(HasFace(number, FaceFrame::Ready), drawn) << "hero " << number;
        EXPECT_EQ(HasFace(number, FaceFrame::Cooling), drawn) << "hero " << number;
    }
    for (int number = Catalogue::FirstSkill; number <= Catalogue::LastSkill; ++number) {
        EXPECT_TRUE(HasFace(number, FaceFrame::Ready)) << "skill " << number;
        EXPECT_TRUE(HasFace(number, FaceFrame::Cooling)) << "skill " << number;
    }
}

TEST_F(FaceIcons, EachSuperSkillHasACutIn) {
    for (const int cutIn : {Sprite::CutKorvath, Sprite::CutValorin, Sprite::CutFerrondo, Sprite::CutGrumhold}) {
        EXPECT_TRUE(HasPicture(cutIn, 0, 0)) << "sprite " << cutIn;
    }
}

}  // namespace
