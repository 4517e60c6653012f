// The menu bar's bindings and the glasses commands.
#include <cstddef>

#include "model/change_notice.h"
#include "model/geometry.h"
#include "model/glasses.h"
#include "model/state.h"
#include "model/trace.h"
#include "numeric/numeric_window.h"
#include "platform/menu.h"
#include "render/eye_drawing.h"
#include "render/rays_drawing.h"
#include "shell/explore_menu.h"
#include "shell/glasses_handlers.h"
#include "shell/layouts.h"
#include "shell/ocul.h"
#include "shell/oculwind.h"

namespace ocul {

CPMenu* pMenu = nullptr;

namespace {

int glassesListener = 0;
double shownPower = 0.0;  ///< the power the glasses menus' marks show

}  // namespace

void showGlassesChoice() {
    if (pMenu == nullptr) return;
    shownPower = dpt;
    for (const layouts::GlassesItem& item : layouts::glassesItems) {
        pMenu->setChoiceOn(item.convexId, dpt == item.power);
        pMenu->setChoiceOn(item.concaveId, dpt == -item.power);
    }
    pMenu->setChoiceOn(layouts::noGlassesId, dpt == 0.0);
    pMenu->setChoiceOn(layouts::noGlassesMId, dpt == 0.0);
}

void initMenu() {
    pMenu = new CPMenu(CPResourceId(layouts::eyeSimulation));
    // Every item greys while its handler runs, so no command can be chosen again before
    // it has finished (a modal dialog opened from it included).
    constexpr bool greyWhileRunning = true;
    pMenu->registerMenuItem(layouts::exitId, quit, greyWhileRunning);
    pMenu->registerMenuItem(layouts::aboutId, aboutInfo, greyWhileRunning);
    pMenu->registerMenuItem(layouts::setupId, menuSetup, greyWhileRunning);
    // The item numbers of the glasses menus are not in sequence: each one is bound by
    // its number to the command of its row.
    for (std::size_t row = 0; row < glassesRows; ++row)
        pMenu->registerMenuItem(layouts::glassesItems[row].convexId, convexCommands[row], greyWhileRunning);
    pMenu->registerMenuItem(layouts::noGlassesId, noGlasses, greyWhileRunning);
    for (std::size_t row = 0; row < glassesRows; ++row)
        pMenu->registerMenuItem(layouts::glassesItems[row].concaveId, concaveCommands[row], greyWhileRunning);
    pMenu->registerMenuItem(layouts::noGlassesMId, noGlassesM, greyWhileRunning);
    // The glasses menus tell assistive technology which glass is on, whatever put it on.
    if (glassesListener != 0) removeChangeListener(glassesListener);
    glassesListener = addChangeListener([](SceneChange) {
        if (dpt != shownPower) showGlassesChoice();
    });
    registerExploreMenu();
}

void noGlasses() {
    dpt = 0.0;
    // glCalcAndNewSit leaves value box 7 alone without a glass; it would go on showing
    // the power of the glass just taken away.
    newButton(7, 0.0);
    glCalcAndNewSit();
}

void noGlassesM() {
    noGlasses();
}

void glCalcAndNewSit() {
    if (dpt != 0.0) {
        glassesShape();
        // The power computed back from the shape: dpt up to rounding.
        newButton(7, glassesPower());
    }
    eyeCalculation();
    drawEye();
    rayCalculation();
    drawRays1();
    newButton(3, f());
    announceChange(SceneChange::Glasses);
}

}  // namespace ocul
