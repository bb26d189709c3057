/*
 * Gathers what the running game looks like and what it has done so far into one JSON document.
 * dumpState is the root: it walks the running scene through dumpNode, which recurses over
 * drawingOrder and lets dumpKind append keys for the node's kind, then adds the recordings, the
 * store, the globals and the folder listing. Sections described by layers come last, because they
 * may take only names that are still free. Repeatable output rests on sorted names, a fixed child
 * order and pointers reduced to booleans. The session's node search builds on nodeImage and
 * drawingOrder too, so changing either one also changes which node a script finds.
 */
#include "Dump.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <typeinfo>

#include "core/GameState.h"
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
#include "shell/StateSection.h"

using nlohmann::json;

namespace host {

namespace {
json vec(const eng::Vec2& v) { return json::array({v.x, v.y}); }
json size(const eng::Size& s) { return json::array({s.width, s.height}); }

// Taking the array by reference keeps its length in the type, so the loop follows the global's
// declaration and a resized array needs no edit here.
template <size_t N> json array1(const bool (&a)[N]) {
    json j = json::array();
    for (bool v : a)
        j.push_back(v);
    return j;
}
template <size_t N> json array1(const int (&a)[N]) {
    json j = json::array();
    for (int v : a)
        j.push_back(v);
    return j;
}
// What the engine classes add to a node's keys.
void dumpKind(const eng::Node* n, json& j) {
    // The tests are separate ifs, not an else chain: a node that passes several of them gets the
    // keys of each kind.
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
        // The blend pair is reported only once a sprite was drawn into the texture; until then the
        // key is null, so a reader cannot take an unused pair for a real one.
        j["last_blend"] = rt->hasDrawnSprite()
                              ? json::array({eng::blendFactorName(blend.src), eng::blendFactorName(blend.dst)})
                              : json(nullptr);
    }
    if (const auto* layer = dynamic_cast<const eng::Layer*>(n)) {
        // Registered with the dispatcher (so it hears touches), and for a menu enabled too.
        const auto* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
        // The dispatcher compares addresses, and one object can have several: the start of the
        // complete object, which dynamic_cast to void gives, and the start of its Ref part. Under
        // multiple inheritance these may differ, so both are looked up. Without a dispatcher the
        // answer is false.
        bool takes = dispatcher && (dispatcher->isRegistered(dynamic_cast<const void*>(layer)) ||
                                    dispatcher->isRegistered(static_cast<const eng::Ref*>(layer)));
        if (const auto* menu = dynamic_cast<const eng::Menu*>(n)) {
            j["enabled"] = menu->isEnabled();
            takes = takes && menu->isEnabled();
        }
        j["touch"] = takes;
    }
}

// The size is part of the parameter type, so a table of other dimensions fails to compile instead
// of being read past its end. A row holding 3 and 7 becomes [3,7], and the row's place in the list
// is its slot number, from 0 to 24.
json slots(const int (&a)[25][2]) {
    json j = json::array();
    for (const auto& p : a)
        j.push_back(json::array({p[0], p[1]}));
    return j;
}
} // namespace

// The first kind that matches decides. An image item or a timer that has no sprite set gives the
// same empty text as a node that shows no picture, so callers cannot tell these cases apart.
std::string nodeImage(const eng::Node* node) {
    if (const auto* item = dynamic_cast<const eng::MenuItemImage*>(node))
        return item->getNormalImage() ? item->getNormalImage()->getImageFile() : "";
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) return sprite->getImageFile();
    if (const auto* timer = dynamic_cast<const eng::ProgressTimer*>(node))
        return timer->getSprite() ? timer->getSprite()->getImageFile() : "";
    return "";
}

std::string nodeClass(const eng::Node* node) {
    // typeid on a dereferenced polymorphic object yields its dynamic type, which is how a game
    // class behind an engine pointer is found. The node must not be null: typeid would then throw
    // std::bad_typeid.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // With no buffer passed in, __cxa_demangle allocates the result with malloc, so it has to go
    // back through free. On failure it returns null, which free accepts, and the mangled name is
    // used instead.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    free(demangled);
    // A class named eng::Sprite gives empty text, since the type key already tells its kind; a
    // class outside that namespace is returned by its full name unless it equals typeName().
    if (name == node->typeName() || name.rfind("eng::", 0) == 0) return "";
    return name;
}

std::vector<eng::Node*> drawingOrder(const eng::Node* node) {
    // Sorting works on a copy, so asking for the order leaves the scene's own child list as it
    // was.
    std::vector<eng::Node*> kids(node->getChildren().begin(), node->getChildren().end());
    // Children given as (z, arrival) pairs (1,1), (0,3), (0,2) come out as (0,2), (0,3), (1,1).
    // The stable sort leaves full ties in child list order, so the result does not vary between
    // runs.
    std::stable_sort(kids.begin(), kids.end(), [](const eng::Node* a, const eng::Node* b) {
        if (a->getZOrder() != b->getZOrder()) return a->getZOrder() < b->getZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return kids;
}

// Calls itself once for each child, so the JSON nests as deep as the tree does. The node must not
// be null; dumpState tests the scene before calling. The order of the assignments does not show in
// the output, because nlohmann::json keeps an object's keys sorted.
json dumpNode(const eng::Node* n) {
    json j;
    j["type"] = n->typeName();
    std::string cls = nodeClass(n);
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
    // This is the result of isShownInTree, the same test the session's search applies to its
    // matches, and it is kept apart from the node's own visible flag above.
    j["shown"] = n->isShownInTree();
    // The content rectangle starts at 0,0 in the node's own space and is carried to world space,
    // just as HostSession::worldBox does it. A script can therefore foretell a tap on a node: a
    // world entry of [100,200,50,30] is touched at 125,215.
    eng::Rect w =
        n->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, n->getContentSize().width, n->getContentSize().height));
    j["world"] = json::array({w.origin.x, w.origin.y, w.size.width, w.size.height});
    j["actions"] = n->numberOfRunningActions();
    // dumpKind writes into the same object, so a key it adds must not repeat one set above, or it
    // would replace that value.
    dumpKind(n, j);
    // Starting from an explicit array makes a leaf print an empty list; a default json value would
    // print as null.
    json kids = json::array();
    for (const eng::Node* c : drawingOrder(n))
        kids.push_back(dumpNode(c));
    j["children"] = std::move(kids);
    return j;
}

// The list is kept by hand, with each key spelled like its variable: a new global shows up in the
// dump only after it gets a line here. The numbers, flags and tables are copied by value, so the
// result does not follow later changes.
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

// A folder that cannot be opened yields an empty list, as the error goes into ec and the loop has
// nothing to visit. Directory order is unspecified, so the sort is what makes two runs agree;
// taking just the last path component keeps the folder's location out of the dump.
json listFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Converts recursively, lists and objects calling back for their members. The switch has no
// default label, so a compiler can warn when a new kind lacks a case; the return after it covers a
// value outside the enumeration.
json stateJson(const StateValue& v) {
    switch (v.kind()) {
    case StateValue::Kind::Null:
        return nullptr;
    case StateValue::Kind::Bool:
        return v.asBool();
    case StateValue::Kind::Int:
        return v.asInt();
    // Kept apart from Int because nlohmann::json stores signed and unsigned numbers differently;
    // an unsigned value above the signed maximum would turn negative if it went through the signed
    // case.
    case StateValue::Kind::UInt:
        return v.asUInt();
    case StateValue::Kind::Double:
        return v.asDouble();
    case StateValue::Kind::String:
        return v.asString();
    case StateValue::Kind::List: {
        json j = json::array();
        for (const StateValue& item : v.items())
            j.push_back(stateJson(item));
        return j;
    }
    case StateValue::Kind::Object: {
        json j = json::object();
        for (const auto& entry : v.entries())
            j[entry.first] = stateJson(entry.second);
        return j;
    }
    }
    return nullptr;
}

// Looks at the direct children of the scene only, so a section nested deeper is not found. The
// cast goes sideways, from the node to an interface its class may also implement, and gives null
// for layers without one.
void addStateSections(const eng::Scene* scene, json& dump) {
    for (const eng::Node* n : scene->getChildren()) {
        const auto* section = dynamic_cast<const StateSection*>(n);
        if (!section) continue;
        // The first layer of a name wins, and no section replaces what the dump holds.
        const std::string name = section->stateSectionName();
        // A layer calling itself "globals" adds nothing when dumpState is the caller, as that key
        // is set by then. The layer is not even asked for its state in that case.
        if (!dump.contains(name)) dump[name] = stateJson(section->describeState());
    }
}

json dumpState(const std::string& dataDir) {
    eng::Director* d = eng::Director::getInstance();
    json j;
    j["frame"] = d->getFrameCount();
    j["time"] = d->getTotalTime();
    // Whether the view hands on a second finger (switched through the bridge; it stays as set).
    j["multiTouch"] = d->getOpenGLView() && d->getOpenGLView()->isMultiTouchEnabled();
    eng::Scene* scene = d->getRunningScene();
    j["scene"] = scene ? dumpNode(scene) : json(nullptr);

    eng::AudioEngine* a = eng::AudioEngine::getInstance();
    json audio;
    audio["music"] = {
        {"file", a->getMusicFile()}, {"loop", a->isMusicLooping()}, {"volume", a->getBackgroundMusicVolume()}};
    audio["effects_volume"] = a->getEffectsVolume();
    json calls = json::array();
    for (const auto& c : a->calls()) {
        json e = {{"frame", c.frame}, {"call", c.call}, {"file", c.file}, {"loop", c.loop}, {"id", c.id}};
        // A negative volume is written as null, which keeps it distinct from 0, a real volume: -1
        // gives null and 0.5 gives 0.5.
        e["volume"] = c.volume < 0 ? json(nullptr) : json(c.volume);
        calls.push_back(std::move(e));
    }
    audio["calls"] = std::move(calls);
    j["audio"] = std::move(audio);

    json java = json::array();
    // With a glue of another kind, or none, the list stays empty and the recordings object below
    // has no "java" entry.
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
    recordings["audio"] = {{"limit", a->recordLimit()}, {"dropped", a->droppedCalls()}};
    if (auto* glue = dynamic_cast<eng::RecordingJavaGlue*>(eng::JavaGlue::instance()))
        recordings["java"] = {{"limit", glue->recordLimit()}, {"dropped", glue->droppedCalls()}};
    recordings["message_boxes"] = {{"limit", eng::MessageBox::recordLimit()}, {"dropped", eng::MessageBox::dropped()}};
    j["recordings"] = std::move(recordings);
    j["log"] = eng::Log::instance().lines();

    json posts = json::array();
    if (const eng::NotificationCenter* nc = d->getNotificationCenter()) {
        const auto& names = nc->posted();
        const auto& frames = nc->postedFrames();
        // Names and frames are two parallel lists joined by index; the loop stops at the end of
        // the shorter one.
        for (size_t i = 0; i < names.size() && i < frames.size(); ++i)
            posts.push_back({{"frame", frames[i]}, {"name", names[i]}});
    }
    j["notifications"] = std::move(posts);
    j["textures_cached"] = d->getTextureCache() ? d->getTextureCache()->count() : 0;

    json defaults = json::object();
    for (const auto& entry : eng::UserDefault::getInstance()->all()) {
        const std::string& key = entry.first;
        // The visitor keeps each value's own type, so a stored bool prints as true rather than 1.
        // A float is widened to double, which shows: 0.1f prints as 0.10000000149011612.
        std::visit([&](auto v) { defaults[key] = v; }, entry.second);
    }
    j["defaults"] = std::move(defaults);
    j["globals"] = dumpGlobals();
    j["files"] = listFiles(dataDir);
    // Has to stay after every other key is set, because addStateSections decides by what the dump
    // already contains.
    if (scene) addStateSections(scene, j);
    return j;
}

} // namespace host
