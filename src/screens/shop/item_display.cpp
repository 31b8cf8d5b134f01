/*
 * Draws the selected item by its tab and state, as chosen in DrawPlayer: a skill from the skills
 * sheet, a fighter from a sheet of its own, and for an owned hero the two upgrades as well. Status
 * bars come after the preview, then the name and texts where they apply. Nothing is kept between
 * calls; the caller's tick count sets the animation frames. Catalogue numbers start at 1, so the
 * tables are read at number - 1 or counted from the first hero or skill.
 */
#include "screens/shop/item_display.h"

#include "battle/names/motions.h"
#include "battle/ui/panels/modal_panel.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"
#include "screens/catalogue_texts.h"
#include "screens/front_end.h"
#include "screens/shop/item_status.h"
#include "screens/shop/shop_layout.h"

namespace {

constexpr PVRTVec2 c_vPreviewFeet{56, 162};
constexpr int c_iPreviewExtraTicks = 3;
constexpr float c_fGrey = 127;

// What fits each fighter into the preview's window: a line for each type, with its three tiers.
// clang-format off
constexpr std::array<float, Catalogue::LastHero> c_fPreviewScale = {
    1,    1,     0.9f,   // melee
    1,    1,     0.9f,   // gunner
    1,    0.9f,  0.85f,  // defender
    1,    0.9f,  0.85f,  // hammer
    1,    1,     0.9f,   // blaster
    1,    1,     0.85f,  // fire
    1,    0.8f,  0.8f,   // ice
    0.9f, 0.9f,  0.8f,   // bike
    0.8f, 0.7f,  0.7f,   // tank
    0.8f, 0.75f, 0.7f,   // robot
    0.9f, 0.85f, 0.8f,   // air
    0.8f, 0.8f,  0.8f, 0.8f, 0.8f, 0.7f,  // the six heroes
};
// clang-format on

// Where the hero page stands a hero's machine, bought or not.
constexpr float c_fMachineX = 376;

// The hero page's pictures of a hero's two upgrades.
struct UpgradeFigures {
    float heroY, heroScale;
    float machineY, machineScale;
    int parkedMotion = Motion::Idle;  // Of the machine, until it has been bought.
    // Once bought the machine is shown larger; one whose guns reach far forward stands further back to stay on its
    // card.
    float finalGrowth = 1.1f;
    float finalX = c_fMachineX;
};

// One row for each hero in catalogue order, read at hero - FirstHero. A new hero needs a row here
// and a scale above.
constexpr std::array<UpgradeFigures, 6> c_upgradeFigures = {{
    {.heroY = 160,
     .heroScale = 0.65f,
     .machineY = 148,
     .machineScale = 0.55f,
     .parkedMotion = Motion::VehicleAlt,
     .finalGrowth = 0.9f,
     .finalX = 364},
    {.heroY = 160, .heroScale = 0.65f, .machineY = 152, .machineScale = 0.55f},
    {.heroY = 160, .heroScale = 0.65f, .machineY = 152, .machineScale = 0.55f},
    {.heroY = 160, .heroScale = 0.65f, .machineY = 154, .machineScale = 0.5f},
    {.heroY = 158, .heroScale = 0.65f, .machineY = 150, .machineScale = 0.55f},
    {.heroY = 160, .heroScale = 0.55f, .machineY = 156, .machineScale = 0.48f},
}};

constexpr std::array<float, 6> c_fSkillPreviewY = {162, 150, 175, 175, 150, 167};

// The strip of "shop_ui" from which the status bars are stretched.
constexpr PVRTVec4 c_vBarSource{170, 348, 59, 9};
constexpr float c_fBarLength = 60;
constexpr ItemStatus c_fullBars{.attack = 10, .hitPoints = 50, .range = 500, .speed = 5};

int GetFighterSheet(int number) {
    const int heroesBefore = std::max(number - Catalogue::FirstHero, 0);
    // A unit or mechanic has one sheet, a hero three in a row. The first hero follows straight on;
    // the next has one hero before it and so lies 1 + 2 = 3 sheets further.
    return ShopSprite::FirstFighter + number - 1 + heroesBefore * (Catalogue::Tiers - 1);
}

SpriteStyle Looping(int spriteID, int motion, int ticks, float scale = 1) {
    // Under a modal panel the preview stops at its first frame.
    const int frame = IsModalPanelShown() ? 0 : GetLoopFrame(spriteID, motion, ticks, c_iPreviewExtraTicks);
    return {.motion = motion, .frame = frame, .scale = scale};
}

void DrawAnimation(int number, ItemState state, int ticks) {
    const int sheet = GetFighterSheet(number);
    SpriteStyle style = Looping(sheet, Motion::Idle, ticks, c_fPreviewScale[number - 1]);
    // An unbought hero is drawn much darker than another fighter, 36 against 127; a locked one
    // goes down to 0 in the next line.
    if (state == ItemState::NotOwned) style = Shaded(style, Catalogue::IsHero(number) ? 36 : c_fGrey);
    if (state == ItemState::Locked) style = Shaded(style, 0);
    const PVRTVec2 shift{ShopLayout::DisplayShift(Catalogue::TabOf(number)), 0};
    CXRender2D::Draw(sheet, c_vPreviewFeet + shift, style);
}

void DrawHeroUpgrades(int hero, int ticks) {
    const UpgradeFigures& figures = c_upgradeFigures[hero - Catalogue::FirstHero];
    const int sheet = GetFighterSheet(hero);
    CXRender2D::Draw(sheet, 252, figures.heroY, Looping(sheet, Motion::Idle, ticks, figures.heroScale));
    CXRender2D::Draw(ShopSprite::HeroPage, 251, 102, {.motion = HeroPageMotion::Booster, .scale = 0.7f});

    // The hero's machine is on the sheet after the hero's own, the second of the three.
    const int machine = sheet + 1;
    const int tiers = CXFileStageSystems::CurSlot().GetOwned(hero);
    // Owning all the tiers means that the machine is bought. The first hero's then has the scale
    // 0.55 x 0.9 = 0.495, the second's 0.55 x 1.1 = 0.605.
    if (tiers == Catalogue::Tiers) {
        CXRender2D::Draw(machine, figures.finalX, figures.machineY + 8,
                         Looping(machine, Motion::Idle, ticks, figures.machineScale * figures.finalGrowth));
    } else {
        const SpriteStyle parked{.motion = figures.parkedMotion, .scale = figures.machineScale};
        // With one tier owned the machine is two purchases away and gets shade 0; with two it is
        // the next one and shows grey.
        CXRender2D::Draw(machine, c_fMachineX, figures.machineY, Shaded(parked, tiers == 1 ? 0 : c_fGrey));
    }
}

void DrawAnimationSkill(int skill, ItemState state, int ticks) {
    const int motion = skill - Catalogue::FirstSkill;
    SpriteStyle style = Looping(ShopSprite::Skills, motion, ticks);
    // The fence does not move: its second frame is the stronger fence.
    if (skill == Catalogue::Fence) style.frame = CXFileStageSystems::CurSlot().GetOwned(skill) > 1;
    if (state != ItemState::Owned) style = Shaded(style, c_fGrey);
    CXRender2D::Draw(ShopSprite::Skills, 57, c_fSkillPreviewY[motion], style);
}

void DrawStatusBar(int number) {
    const ItemStatus status = GetItemStatus(number);
    const float x = Catalogue::IsHero(number) ? 89 : 50;
    float y = 187;
    for (auto figure : {&ItemStatus::attack, &ItemStatus::hitPoints, &ItemStatus::range, &ItemStatus::speed}) {
        // Scaled to the figure that fills the bar and clipped there: attack 5 of 10 gives 30,
        // while 16 would give 96 and is cut to 60.
        const float length = std::min(status.*figure * c_fBarLength / c_fullBars.*figure, c_fBarLength);
        CXRender2D::DrawSprite(CVxSprite::GetBitmap(ShopSprite::Panel), x, y, length, 9, c_vBarSource.x, c_vBarSource.y,
                               c_vBarSource.z, c_vBarSource.w);
        y += 18.5f;
    }
}

void DrawPlayerExplain(int number, float x, float y) {
    const ShopExplanation& text = c_strShopExplain[number - 1];
    CDrawFont::String(text.description, x, y + 17, Align::Left, 35);
    CDrawFont::String(text.itemClass, x, y, Align::Left, 45);
    // Numbers above the last mechanic have no price line; for a free item the text is empty.
    if (number <= Catalogue::LastMechanic) CDrawFont::String(GetPriceText(number), x, y + 68, Align::Left, 35);
}

}  // namespace

void DrawPlayer(int number, ItemState state, int ticks) {
    const ShopTab tab = Catalogue::TabOf(number);
    // Leaves before any table is indexed by a number that is not for sale.
    if (tab == ShopTab::Items) return;
    if (tab == ShopTab::Skills) {
        DrawAnimationSkill(number, state, ticks);
    } else {
        DrawAnimation(number, state, ticks);
    }
    DrawStatusBar(number);

    // A hero who is not owned gets the preview and bars alone; the name, texts and upgrades appear
    // after the purchase.
    if (tab != ShopTab::Heroes) {
        CDrawFont::String(c_strShopName[number - 1], 60, 71, Align::Centre, 35);
        DrawPlayerExplain(number, 393, 90);
    } else if (state == ItemState::Owned) {
        DrawHeroUpgrades(number, ticks);
        CDrawFont::String(c_strShopName[number - 1], 82, 73, Align::Left, 35);
        DrawPlayerExplain(number, 198, 204);
    }
}
