/*
 * Turns the live state of the game into one JSON tree that can be compared between runs. dumpState
 * is the way in: it reads the engine's singletons, walks the running scene with dumpNode, copies
 * the game's globals, then looks among the scene's children for the game layers that keep state of
 * their own. Each layer helper returns null when its layer is absent, and dumpState then leaves
 * that section out. The code reads the live objects and sorts only copies, so taking a dump in the
 * middle of a run does not reorder the tree. nodeImage and drawingOrder also serve the session
 * when it looks for a picture to tap.
 */
#include "Dump.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <typeinfo>

#include "core/GameState.h"
#include "decorations/Phase_5_Tree_View.h"
#include "decorations/Phase_6_Cake_Decoration.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/JavaGlue.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MessageBox.h"
#include "engine/NotificationCenter.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"
#include "minigames/Find_the_objects.h"
#include "minigames/Music_view.h"
#include "minigames/Phase6_DrawingView.h"
#include "shell/SettingPanel.h"
#include "spa/phase7_SpaView.h"

using nlohmann::json;

namespace host {

namespace {
// A point becomes a bare pair rather than an object with names: (10, 20) is written as [10.0,
// 20.0], x first.
json vec(const eng::Vec2& v) { return json::array({v.x, v.y}); }
json size(const eng::Size& s) { return json::array({s.width, s.height}); }

// Taking the array by reference lets N come from its type, so the loop covers the whole array and
// no length can go stale. A plain pointer would not match this template.
template <size_t N> json array1(const bool (&a)[N]) {
    json j = json::array();
    for (bool v : a)
        j.push_back(v);
    return j;
}
// The int overload keeps numbers as JSON numbers, while the bool one above gives true and false.
template <size_t N> json array1(const int (&a)[N]) {
    json j = json::array();
    for (int v : a)
        j.push_back(v);
    return j;
}
// Blend factors by their OpenGL ES names.
const char* factorName(eng::BlendFactor f) {
    // There is no default label, so a compiler that warns about unhandled enumerators will point
    // here when a blend factor is added.
    switch (f) {
    case eng::BlendFactor::Zero:
        return "ZERO";
    case eng::BlendFactor::One:
        return "ONE";
    case eng::BlendFactor::SrcAlpha:
        return "SRC_ALPHA";
    case eng::BlendFactor::OneMinusSrcAlpha:
        return "ONE_MINUS_SRC_ALPHA";
    case eng::BlendFactor::DstAlpha:
        return "DST_ALPHA";
    case eng::BlendFactor::OneMinusDstAlpha:
        return "ONE_MINUS_DST_ALPHA";
    case eng::BlendFactor::SrcColor:
        return "SRC_COLOR";
    case eng::BlendFactor::OneMinusSrcColor:
        return "ONE_MINUS_SRC_COLOR";
    case eng::BlendFactor::DstColor:
        return "DST_COLOR";
    case eng::BlendFactor::OneMinusDstColor:
        return "ONE_MINUS_DST_COLOR";
    }
    // Reached only by a value that none of the cases names; the caller still gets a valid string
    // to put into the JSON.
    return "?";
}

// What the engine classes add to a node's keys.
void dumpKind(const eng::Node* n, json& j) {
    // These tests are separate ifs and not an else chain, so a node that is several kinds at once
    // gets the keys of each. A node of none of these kinds adds no keys here.
    if (const auto* label = dynamic_cast<const eng::Label*>(n)) {
        j["text"] = label->getString();
        j["font"] = label->getFontName();
        j["font_size"] = label->getFontSize();
    }
    if (const auto* ps = dynamic_cast<const eng::ParticleSystem*>(n)) {
        j["file"] = ps->getFile();
        j["duration"] = ps->getDuration();
        j["emitting"] = ps->isActive();
        j["particles"] = ps->getParticleCount();
    }
    if (const auto* timer = dynamic_cast<const eng::ProgressTimer*>(n)) {
        j["percentage"] = timer->getPercentage();
        // How it fills: a bar grows from its midpoint along the change rate.
        j["timer_type"] = timer->getType() == eng::ProgressTimerType::Bar ? "bar" : "radial";
        j["midpoint"] = vec(timer->getMidpoint());
        j["bar_change_rate"] = vec(timer->getBarChangeRate());
    }
    if (const auto* rt = dynamic_cast<const eng::RenderTexture*>(n)) {
        j["pixels"] = json::array({rt->getPixelsWide(), rt->getPixelsHigh()});
        const eng::BlendFunc& blend = rt->lastBlendFunc();
        // Before the first sprite is drawn into the texture there is no draw whose blend could be
        // reported, so the key holds null instead of a pair of factors.
        j["last_blend"] = rt->hasDrawnSprite() ? json::array({factorName(blend.src), factorName(blend.dst)})
                                               : json(nullptr);
    }
    if (const auto* layer = dynamic_cast<const eng::Layer*>(n)) {
        // Registered with the dispatcher (so it hears touches), and for a menu enabled too.
        const auto* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
        // Registration is looked up by address, and one object can have two: the cast to void
        // gives the start of the complete object, the cast to Ref gives that base part. With
        // several base classes they can differ, so a match on either counts. With no dispatcher
        // the answer is false.
        bool takes = dispatcher && (dispatcher->isRegistered(dynamic_cast<const void*>(layer)) ||
                                    dispatcher->isRegistered(static_cast<const eng::Ref*>(layer)));
        if (const auto* menu = dynamic_cast<const eng::Menu*>(n)) {
            j["enabled"] = menu->isEnabled();
            // A registered menu that is disabled therefore reads "enabled" false and "touch"
            // false, while a plain layer depends on its registration alone.
            takes = takes && menu->isEnabled();
        }
        j["touch"] = takes;
    }
}

// The state of the activity's settings panel among the layer's children (its global may
// belong to another scene of the same kind), null when there is none.
json panelStateOf(const eng::Node* layer) {
    // Only direct children are searched and the first panel found decides; a panel nested deeper
    // would not be seen.
    for (const eng::Node* n : layer->getChildren())
        if (const auto* panel = dynamic_cast<const SettingPanel*>(n)) return panel->panelState;
    return nullptr;
}

// The parameter type fixes the shape at 25 rows of two, so a table of another size fails to
// compile instead of being cut short. Each row becomes a pair, giving a list of 25 pairs.
json slots(const int (&a)[25][2]) {
    json j = json::array();
    for (const auto& p : a)
        j.push_back(json::array({p[0], p[1]}));
    return j;
}
} // namespace

// The first matching kind decides. An image item without a normal picture returns "" at once and
// is not tried as a sprite or timer, and a timer without a sprite does the same. dumpNode leaves
// the key out for "", and the session compares this result with the picture it was asked to find,
// so a change here also changes which nodes a script can tap.
std::string nodeImage(const eng::Node* node) {
    if (const auto* item = dynamic_cast<const eng::MenuItemImage*>(node))
        return item->getNormalImage() ? item->getNormalImage()->getImageFile() : "";
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) return sprite->getImageFile();
    if (const auto* timer = dynamic_cast<const eng::ProgressTimer*>(node))
        return timer->getSprite() ? timer->getSprite()->getImageFile() : "";
    return "";
}

// The node must not be null: typeid on the dereferenced pointer gives the class of the actual
// object, not of the pointer, and throws for a null one.
std::string nodeClass(const eng::Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    // With a null buffer the demangler allocates the result with malloc, so it belongs to this
    // function and has to go back through free, not delete.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // The text is copied into a string before the buffer is released. If demangling fails the raw
    // type name is used, and free then gets a null pointer, which it ignores.
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    free(demangled);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // class in the eng namespace gives "", as does one whose C++ name equals its typeName; other
    // names are returned, and dumpNode writes them as "class" beside "type".
    if (name == node->typeName() || name.rfind("eng::", 0) == 0) return "";
    return name;
}

// Works on a copy of the child list, so the node's own order is left alone and the caller may run
// through the result freely. The pointers are borrowed from the tree and last only as long as the
// children do.
std::vector<eng::Node*> drawingOrder(const eng::Node* node) {
    std::vector<eng::Node*> kids(node->getChildren().begin(), node->getChildren().end());
    std::stable_sort(kids.begin(), kids.end(), [](const eng::Node* a, const eng::Node* b) {
        // Lower z comes first, and arrival decides between equals: children with (z, arrival) of
        // (0, 5), (-1, 9), (0, 2) come out as (-1, 9), (0, 2), (0, 5). The sort is stable, so
        // children equal in both keep their list order.
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return kids;
}

// Writes the node's own values, then calls itself for each child, so the JSON nests as the scene
// does. The node must not be null. The JSON library's default object keeps its keys sorted by
// name, so the order of the assignments here does not show in the output.
json dumpNode(const eng::Node* n) {
    json j;
    j["type"] = n->typeName();
    std::string cls = nodeClass(n);
    // The "class" and "image" keys exist only when there is something to say; a reader of the dump
    // must treat a missing key as none.
    if (!cls.empty()) j["class"] = cls;
    std::string image = nodeImage(n);
    if (!image.empty()) j["image"] = image;
    j["tag"] = n->getTag();
    j["z"] = n->getZOrder();
    j["pos"] = vec(n->getPosition());
    j["anchor"] = vec(n->getAnchorPoint());
    j["size"] = size(n->getContentSize());
    j["scale"] = json::array({n->getScaleX(), n->getScaleY()});
    j["rotation"] = n->getRotation();
    j["opacity"] = n->getOpacity();
    j["color"] = json::array({n->getColor().r, n->getColor().g, n->getColor().b});
    j["visible"] = n->isVisible();
    j["shown"] = n->isShownInTree();
    // The node's own box, from its origin to its content size, carried through the transforms into
    // world coordinates. HostSession::worldBox computes the same box, so the middle of "world" is
    // where tapNode taps: [100, 200, 50, 40] is tapped at (125, 220).
    eng::Rect w =
        n->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, n->getContentSize().width, n->getContentSize().height));
    j["world"] = json::array({w.origin.x, w.origin.y, w.size.width, w.size.height});
    j["actions"] = n->numberOfRunningActions();
    dumpKind(n, j);
    json kids = json::array();
    // Children are listed as drawingOrder gives them, so a later entry is drawn over an earlier
    // one. An empty list is still written, because kids starts as an array and not as null.
    for (const eng::Node* c : drawingOrder(n))
        kids.push_back(dumpNode(c));
    j["children"] = std::move(kids);
    return j;
}

// Needs no scene: the values are read straight from the globals, so this section is complete even
// before the game has booted. A global added to the game state has to be added here by hand to
// appear.
json dumpGlobals() {
    json g;
    g["LanguageID"] = LanguageID;
    g["isMinigameOpen"] = isMinigameOpen;
    g["isMinigameComeFromHome"] = isMinigameComeFromHome;
    g["ScaleingRatio"] = ScaleingRatio;
    g["ScalePixels"] = ScalePixels;
    g["IsScaleWithAnimation"] = IsScaleWithAnimation;
    g["My_ScreenSize"] = size(My_ScreenSize);
    g["I5_Height"] = I5_Height;
    g["sound_flag"] = sound_flag;
    g["Running_View"] = Running_View;
    g["Character_Selected"] = Character_Selected;
    g["pageno"] = pageno;
    g["DrawingPage"] = DrawingPage;
    g["tree_select_level"] = tree_select_level;
    g["Touch_Tap"] = Touch_Tap;
    g["isDrawingTouch"] = isDrawingTouch;
    g["scroll_disable"] = scroll_disable;
    g["towel_touch"] = towel_touch;
    g["Dress_var"] = Dress_var;
    g["Top_var"] = Top_var;
    g["Bottom_var"] = Bottom_var;
    g["Shoes_var"] = Shoes_var;
    g["hair_no"] = hair_no;
    g["haircut_no"] = haircut_no;
    g["wing_no"] = wing_no;
    g["var_eyeColor"] = var_eyeColor;
    g["var_lipsColor"] = var_lipsColor;
    g["var_blush"] = var_blush;
    g["var_eyeshadow"] = var_eyeshadow;
    g["var_eyeLash"] = var_eyeLash;
    g["var_earing"] = var_earing;
    // Arrays are written whole, entries not yet used included, so an index in the JSON equals the
    // index in the code.
    g["complete_dressup"] = array1(complete_dressup);
    g["preValue"] = array1(preValue);
    g["popup_open"] = popup_open;
    g["isPopupOpen"] = isPopupOpen;
    g["isSubScrlOpen"] = isSubScrlOpen;
    g["hair_panel_open"] = hair_panel_open;
    g["isWingSet"] = isWingSet;
    g["wing_flag"] = wing_flag;
    g["hair_flag"] = hair_flag;
    g["fnd_obj_level"] = fnd_obj_level;
    g["firstLoad"] = firstLoad;
    g["array_point1"] = slots(array_point1);
    g["array_point2"] = slots(array_point2);
    g["array_point3"] = slots(array_point3);
    g["array_point4"] = slots(array_point4);
    g["array_point5"] = slots(array_point5);
    g["array_point6"] = slots(array_point6);
    // Layer handles: only whether they are set; addresses would break determinism.
    g["Dressup_setting"] = Dressup_setting != nullptr;
    g["Makeup_setting"] = Makeup_setting != nullptr;
    g["phase_hairsalon"] = phase_hairsalon != nullptr;
    g["Phase7_setting"] = Phase7_setting != nullptr;
    g["TreeView_setting"] = TreeView_setting != nullptr;
    g["cakeSetting"] = cakeSetting != nullptr;
    g["Find_setting"] = Find_setting != nullptr;
    g["Music_setting"] = Music_setting != nullptr;
    g["Phase6_setting"] = Phase6_setting != nullptr;
    g["partPlay"] = partPlay != nullptr;
    g["Makeup_particleViewComplete"] = Makeup_particleViewComplete != nullptr;
    g["ph7_particleViewComplete"] = ph7_particleViewComplete != nullptr;
    g["TreeView_particleViewComplete"] = TreeView_particleViewComplete != nullptr;
    g["particle_putObject"] = particle_putObject != nullptr;
    g["particle"] = particle != nullptr;
    g["particle1"] = particle1 != nullptr;
    g["particle2"] = particle2 != nullptr;
    g["Find_particleViewComplete"] = Find_particleViewComplete != nullptr;
    g["particle_music"] = particle_music != nullptr;
    g["ph6_particleViewComplete"] = ph6_particleViewComplete != nullptr;
    return g;
}

// Lists the folder itself without going into subfolders, whose names appear like those of files.
// Passing an error code keeps a folder that cannot be opened from throwing; the loop then has
// nothing to visit and the list is empty.
json listFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    // The file system hands entries out in no particular order, so sorting is what makes two equal
    // folders give equal lists.
    std::sort(names.begin(), names.end());
    return names;
}

// The scene's first child of type T (the activity's layer), or null.
template <class T> const T* sceneLayer(const eng::Scene* scene) {
    // Looks at direct children only. T may be a base class, as when dumpDecoration asks for the
    // layer shared by the tree and the cake. The scene must not be null, which dumpState checks
    // before it calls the helpers that end up here.
    for (const eng::Node* n : scene->getChildren())
        if (const auto* t = dynamic_cast<const T*>(n)) return t;
    return nullptr;
}

// The spa's own state, which no node shows: its step flags, tool states and counters.
json dumpSpa(const eng::Scene* scene) {
    const auto* spa = sceneLayer<phase7_SpaView>(scene);
    // Null tells dumpState that no spa is on screen, and the "spa" key is then not written at all.
    if (!spa) return nullptr;
    // The table copies each counter with the name it gets in the dump, and the loop below turns
    // the rows into keys. A further int state needs just one more row; flags and points are added
    // separately after it.
    const std::pair<const char*, int> states[] = {{"mask1State", spa->mask1State},
                                                  {"mask2State", spa->mask2State},
                                                  {"mask3State", spa->mask3State},
                                                  {"wash1State", spa->wash1State},
                                                  {"wash2State", spa->wash2State},
                                                  {"wash3State", spa->wash3State},
                                                  {"towelState", spa->towelState},
                                                  {"tweezerState", spa->tweezerState},
                                                  {"cucumberAState", spa->cucumberAState},
                                                  {"cucumberBState", spa->cucumberBState},
                                                  {"pimpleState", spa->pimpleState},
                                                  {"steamerState", spa->steamerState},
                                                  {"darkCircleState", spa->darkCircleState},
                                                  {"progress", spa->progress},
                                                  {"dropCount", spa->dropCount},
                                                  {"steamCount", spa->steamCount},
                                                  {"pimpleCount", spa->pimpleCount}};
    json j;
    for (const auto& s : states)
        j[s.first] = s.second;
    j["stepDone"] = array1(spa->stepDone);
    j["soundLock"] = spa->soundLock;
    j["mask3On"] = spa->mask3On;
    j["expressionReady"] = spa->expressionReady;
    j["touchPoint"] = vec(spa->touchPoint);
    // Each tool's first-use voice plays once a visit; a mask voice the lock held back stays false.
    j["voiceDone"] = {{"mask1", spa->voiceMask1Done},   {"wash1", spa->voiceWash1Done},
                      {"mask2", spa->voiceMask2Done},   {"wash2", spa->voiceWash2Done},
                      {"pimple", spa->voicePimpleDone}, {"tweezer", spa->voiceTweezerDone},
                      {"steam", spa->voiceSteamDone},   {"mask3", spa->voiceMask3Done},
                      {"wash3", spa->voiceWash3Done},   {"towel", spa->voiceTowelDone}};
    // The completion step opens the (parked) settings panel: 1 closed, 2 open. The
    // panel is looked up among the layer's children: the global may belong to another spa.
    j["panelState"] = panelStateOf(spa);
    return j;
}

// The decorations' own state, which no node shows: the placed objects' selection and
// delete mode, the tree's spawns, the cake's steps, choices and locks.
json dumpDecoration(const eng::Scene* scene) {
    const auto* layer = sceneLayer<PlacedObjectLayer>(scene);
    // The tree and the cake share this base, so its keys come out for both; the two casts further
    // down add what belongs to one of them. Another layer with the same base would still get the
    // common keys.
    if (!layer) return nullptr;
    json j = {{"selectedTag", layer->selectedTag},     {"touchMode", layer->touchMode},
              {"objectGrabbed", layer->objectGrabbed}, {"nextTag", layer->nextTag},
              {"liveCount", layer->liveCount},         {"deleteMode", layer->deleteMode},
              {"touchPoint", vec(layer->touchPoint)}};
    // The completion step opens the (parked) settings panel: 1 closed, 2 open.
    j["panelState"] = panelStateOf(layer);
    if (const auto* tree = dynamic_cast<const Phase_5_Tree_View*>(layer)) {
        j["spawnCount"] = tree->spawnCount;
        j["isSpawnLocked"] = tree->isSpawnLocked;
    }
    if (const auto* cake = dynamic_cast<const Phase_6_Cake_Decoration*>(layer)) {
        j["cakeNumber"] = cake->cakeNumber;
        j["fruitNumber"] = cake->fruitNumber;
        j["stepDone"] = array1(cake->stepDone);
        j["tapLock"] = cake->tapLock;
        j["praiseCount"] = cake->praiseCount;
        j["lastPart"] = cake->lastPart;
        // A list of pairs that each start with a string becomes a nested object, so these flags
        // are read by name and not by position.
        j["voicesDone"] = {{"topper", cake->topperVoiceDone}, {"topping", cake->toppingVoiceDone},
                           {"plate", cake->plateVoiceDone},   {"design", cake->designVoiceDone},
                           {"place", cake->placeVoiceDone},   {"upperDesign", cake->upperDesignVoiceDone}};
    }
    return j;
}

// The pairs game's turn state, which no node shows; its arrays by card, for the cards in play.
json dumpPairs(const eng::Scene* scene) {
    const auto* g = sceneLayer<Find_the_objects>(scene);
    if (!g) return nullptr;
    // The level decides how many cards are in play, and only those are read; entries past that
    // number in the layer's arrays are left out.
    const int n = Find_the_objects::cardsOnLevel(g->level);
    json slots = json::array(), revealed = json::array();
    // Both lists are filled with the same index, so entry k of "card_slots" and entry k of
    // "revealed" belong to the same card.
    for (int k = 0; k < n; ++k) {
        slots.push_back(g->card_slots[k]);
        revealed.push_back(g->revealed[k]);
    }
    return {{"level", g->level},
            {"level_flags", array1(g->level_flags)},
            {"card_slots", slots},
            {"revealed", revealed},
            {"open_count", g->open_count},
            {"tap_count", g->tap_count},
            {"first_open_tag", g->first_open_tag},
            {"second_open_tag", g->second_open_tag},
            {"pairs_found", g->pairs_found}};
}

// The music game's counters and which notes are caught (by note number).
json dumpMusic(const eng::Scene* scene) {
    const auto* g = sceneLayer<Music_view>(scene);
    if (!g) return nullptr;
    json caught = json::array();
    // Notes are numbered from 1 up to and including noteCount. The list holds the numbers
    // themselves, not flags: with notes 2 and 5 caught it is [2, 5], and with none it is empty.
    for (int i = 1; i <= g->noteCount; ++i)
        if (g->isCaught(i)) caught.push_back(i);
    return {{"noteCount", g->noteCount}, {"micHeld", g->micHeld}, {"caught", caught}};
}

// The colouring canvas's tool state, which the nodes show only in part: the leaf chosen,
// whether the eraser is the tool, the brush as it stamps, and the paint texture.
json dumpCanvas(const eng::Scene* scene) {
    const auto* g = sceneLayer<Phase6_DrawingView>(scene);
    if (!g) return nullptr;
    json j = {{"selectedColour", g->selectedColour}, {"eraser", g->isErasing()},
              {"panelShown", g->panelShown},         {"paintSoundOn", g->paintSoundOn},
              {"paintSoundBusy", g->paintSoundBusy}, {"touchPoint", vec(g->touchPoint)}};
    // The brush and the paint texture are each optional: while a pointer is null its key is left
    // out, and the rest of the canvas section is still written.
    if (const eng::Sprite* brush = g->brush) {
        const eng::BlendFunc& b = brush->getBlendFunc();
        j["brush"] = {{"color", json::array({brush->getColor().r, brush->getColor().g, brush->getColor().b})},
                      {"scale", brush->getScaleX()},
                      {"blend", json::array({factorName(b.src), factorName(b.dst)})}};
    }
    if (const eng::RenderTexture* rt = g->paintTexture) {
        const eng::BlendFunc& b = rt->lastBlendFunc();
        size_t painted = 0;
        const auto& px = rt->image().pixels();
        // Pixels are four bytes each with alpha last, so starting at 3 and stepping by 4 visits
        // only the alpha bytes. A pixel counts once when its alpha is not zero, however faint:
        // alphas of 0, 12 and 255 give a count of 2. Erasing lowers the number only where the
        // alpha gets all the way to zero.
        for (size_t i = 3; i < px.size(); i += 4)
            painted += px[i] != 0;
        j["texture"] = {
            {"pixels", json::array({rt->getPixelsWide(), rt->getPixelsHigh()})},
            {"last_blend", rt->hasDrawnSprite() ? json::array({factorName(b.src), factorName(b.dst)}) : json(nullptr)},
            {"painted_pixels", painted}};
    }
    return j;
}

// Most sections are always written, empty or null when there is nothing to tell, so their keys can
// be relied on. The layer sections near the end are the exception. It can be called before the
// surface exists, which is why the view, the scene, the notification center and the texture cache
// are tested for null.
json dumpState(const std::string& dataDir) {
    eng::Director* d = eng::Director::getInstance();
    json j;
    // Frame and time are the director's own counts, so they move with the frames the session feeds
    // in and not with the real clock.
    j["frame"] = d->getFrameCount();
    j["time"] = d->getTotalTime();
    // Whether the view hands on a second finger (switched through the bridge; it stays as set).
    j["multiTouch"] = d->getOpenGLView() && d->getOpenGLView()->isMultiTouchEnabled();
    eng::Scene* scene = d->getRunningScene();
    // With no running scene the key stays and holds null, which differs from a scene that has no
    // children.
    j["scene"] = scene ? dumpNode(scene) : json(nullptr);

    eng::AudioEngine* a = eng::AudioEngine::getInstance();
    json audio;
    audio["music"] = {
        {"file", a->getMusicFile()}, {"loop", a->isMusicLooping()}, {"volume", a->getBackgroundMusicVolume()}};
    audio["effects_volume"] = a->getEffectsVolume();
    json calls = json::array();
    for (const auto& c : a->calls()) {
        json e = {{"frame", c.frame}, {"call", c.call}, {"file", c.file}, {"loop", c.loop}, {"id", c.id}};
        // A negative volume is not a level, so it is written as null and cannot be mistaken for a
        // very quiet sound.
        e["volume"] = c.volume < 0 ? json(nullptr) : json(c.volume);
        calls.push_back(std::move(e));
    }
    audio["calls"] = std::move(calls);
    j["audio"] = std::move(audio);

    json java = json::array();
    // The calls can be read only from the recording kind of glue. With another kind, or none, the
    // cast gives null and "java" is an empty list.
    if (auto* glue = dynamic_cast<eng::RecordingJavaGlue*>(eng::JavaGlue::instance())) {
        for (const auto& c : glue->calls())
            java.push_back({{"frame", c.frame},
                            {"class", c.classPath},
                            {"method", c.method},
                            {"signature", c.signature},
                            {"args", c.args}});
    }
    j["java"] = std::move(java);

    json boxes = json::array();
    for (const auto& b : eng::MessageBox::shown())
        boxes.push_back({{"frame", b.frame}, {"title", b.title}, {"text", b.text}});
    j["message_boxes"] = std::move(boxes);
    // The recordings keep only their most recent entries: how many each keeps, and
    // how many went before the ones listed.
    json recordings;
    // A non-zero "dropped" tells a reader that the matching list is only the tail of what
    // happened; without it a cut list would look complete. The "java" entry is missing when the
    // glue is not a recording one.
    recordings["audio"] = {{"limit", a->recordLimit()}, {"dropped", a->droppedCalls()}};
    if (auto* glue = dynamic_cast<eng::RecordingJavaGlue*>(eng::JavaGlue::instance()))
        recordings["java"] = {{"limit", glue->recordLimit()}, {"dropped", glue->droppedCalls()}};
    recordings["message_boxes"] = {{"limit", eng::MessageBox::recordLimit()}, {"dropped", eng::MessageBox::dropped()}};
    j["recordings"] = std::move(recordings);
    j["log"] = eng::Log::instance().lines();

    json posts = json::array();
    // Names and frames are two parallel lists joined by index; stopping at the shorter one keeps
    // both lookups in range.
    if (const eng::NotificationCenter* nc = d->getNotificationCenter()) {
        const auto& names = nc->posted();
        const auto& frames = nc->postedFrames();
        for (size_t i = 0; i < names.size() && i < frames.size(); ++i)
            posts.push_back({{"frame", frames[i]}, {"name", names[i]}});
    }
    j["notifications"] = std::move(posts);
    j["textures_cached"] = d->getTextureCache() ? d->getTextureCache()->count() : 0;

    // Started as an object so that an empty store is written as an empty object and not as null.
    json defaults = json::object();
    for (const auto& entry : eng::UserDefault::getInstance()->all()) {
        const std::string& key = entry.first;
        // The visitor is generic, so each value keeps its stored type: a bool becomes true or
        // false and a number stays a number, with no conversion to text.
        std::visit([&](auto v) { defaults[key] = v; }, entry.second);
    }
    j["defaults"] = std::move(defaults);
    j["globals"] = dumpGlobals();
    // The layer helpers read the scene's children without a null test, so they run only when a
    // scene exists. Each looks for its own layer independently of the others.
    if (scene) {
        json spa = dumpSpa(scene);
        if (!spa.is_null()) j["spa"] = std::move(spa);
        json decoration = dumpDecoration(scene);
        if (!decoration.is_null()) j["decoration"] = std::move(decoration);
        if (json pairs = dumpPairs(scene); !pairs.is_null()) j["pairs"] = std::move(pairs);
        if (json music = dumpMusic(scene); !music.is_null()) j["music"] = std::move(music);
        if (json canvas = dumpCanvas(scene); !canvas.is_null()) j["canvas"] = std::move(canvas);
    }
    // Read at the time of the dump. HostSession::writeDump opens its output before it asks for the
    // dump, so a dump file placed in this folder appears in its own list.
    j["files"] = listFiles(dataDir);
    return j;
}

} // namespace host
