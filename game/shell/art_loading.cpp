// SPDX-License-Identifier: GPL-3.0-or-later
/** @file art_loading.cpp The shared art every screen draws from, loaded once the game window
 *  is open, behind the maker's logo while his jingle plays. */
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio_clip.h"
#include "engine/font.h"
#include "engine/graphic.h"
#include "engine/image_load.h"
#include "engine/window.h"
#include "game/shell/main_loop.h"
#include "game/shell/startup.h"
#include "game/ui/picture_slots.h"
#include "game/ui/shell_objects.h"
#include "game/ui/sound_effects.h"

namespace {

constexpr int NO_VOLUME_STEP = -1;

struct ArtPicture {
    int slot;
    const char* file;
    int musicVolumeAfter; // the jingle fades down as the loading goes on
};

constexpr int WINDOW_PICTURE_COUNT = 3;
constexpr ArtPicture windowPictures[WINDOW_PICTURE_COUNT] = {
    {PICTURE_SLOT_WINDOW_1, "data/gfx/window1.png", NO_VOLUME_STEP},
    {PICTURE_SLOT_WINDOW_2, "data/gfx/window2.png", NO_VOLUME_STEP},
    {PICTURE_SLOT_WINDOW_3, "data/gfx/window3.png", NO_VOLUME_STEP},
};
static_assert(sizeof windowPictures / sizeof windowPictures[0] == WINDOW_PICTURE_COUNT);

constexpr int ART_PICTURE_COUNT = 19;
constexpr ArtPicture artPictures[ART_PICTURE_COUNT] = {
    {PICTURE_SLOT_TITLE, "data/gfx/mainmenu.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_ENGINE_LOGO, "data/gfx/ENGINE.tga", NO_VOLUME_STEP},
    {PICTURE_SLOT_MENU, "data/gfx/menu.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_CREATION, "data/gfx/create.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_PANEL_LEFT, "data/gfx/PANLEFT01.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_PANEL_RIGHT_2, "data/gfx/PANRIGHT02.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_SKILL_POINT, "data/gfx/SKILLPOINT.png", NO_VOLUME_STEP},
    {PICTURE_SLOT_STAR, "data/gfx/STAR.tga", 80},
    {PICTURE_SLOT_CALENDAR, "data/gfx/CALENDAR.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_TUTORIAL, "data/gfx/tutorial.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_RING_BACK, "data/gfx/ringback.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_PANEL_RIGHT_1, "data/gfx/PANRIGHT01.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_RANKS, "data/gfx/RANKS.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_STARLET, "data/gfx/STARLET.jpg", 60},
    {PICTURE_SLOT_FIGHT, "data/gfx/FIGHT.jpg", NO_VOLUME_STEP},
    {PICTURE_SLOT_KNOCKDOWN, "data/gfx/DOWN.png", NO_VOLUME_STEP},
    {PICTURE_SLOT_LOAD_SAVE, "data/gfx/LOADSAVE.jpg", 40},
    {PICTURE_SLOT_TEXT_ONLY, "data/gfx/text-only.png", NO_VOLUME_STEP},
    {PICTURE_SLOT_BOXER_SPRITES, "data/gfx/BOXERS.png", NO_VOLUME_STEP},
};
static_assert(sizeof artPictures / sizeof artPictures[0] == ART_PICTURE_COUNT);

constexpr const char* LAUNCHER_PICTURE = "data/gfx/launcher.png";
constexpr const char* LOGO_PICTURE = "data/gfx/makerlogo.jpg";
constexpr const char* POINTER_PICTURES[] = {"data/gfx/pointer.tga", "data/gfx/Pointer2.tga",
                                            "data/gfx/Pointer_s.tga"};

constexpr int LOGO_SLOT = PICTURE_SLOT_TITLE;
constexpr int LOGO_X = 200, LOGO_Y = 150;
constexpr int LOADING_Y = 380;
constexpr int KNOCKDOWN_SLOT = PICTURE_SLOT_KNOCKDOWN, KNOCKDOWN_FRAME_WIDTH = 160,
              KNOCKDOWN_FRAME_HEIGHT = 260;
constexpr int BOXERS_SLOT = PICTURE_SLOT_BOXER_SPRITES, BOXERS_FRAME_SIDE = 125;

bool jinglePlayed = false;

// Decoding is most of the loading: a few threads decode the pictures while the main thread
// makes each into its slot's picture in the order above, as soon as it is ready. The game
// starts them before the launcher, so the pictures are decoded while the player is still
// choosing there, and the game window has only to make them into pictures.
constexpr unsigned DECODE_THREADS = 3;
unsigned decodeThreads = DECODE_THREADS;

class ArtDecoder {
public:
    // The logo and a window picture (a JPEG and a PNG) are decoded on the calling thread
    // first, so every decoder the threads need is set up before they start.
    ArtDecoder() {
        KImage first;
        DecodeImageFile(LOGO_PICTURE, &first);
        DecodeImageFile(windowPictures[0].file, &first);
        unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, decodeThreads);
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back([this] { Work(); });
    }
    ~ArtDecoder() {
        // Pictures nobody will take are not decoded: a game quit at the launcher ends at once.
        next.store(ART_PICTURE_COUNT);
        for (std::thread& worker : workers) worker.join();
    }
    // Waits for picture i, with its texture's texels; false when it could not be decoded.
    bool Take(int i, KImage* image, std::vector<uint32_t>* texels) {
        std::unique_lock<std::mutex> lock(mutex);
        decodedSignal.wait(lock, [&] { return done[i]; });
        *image = std::move(images[i]);
        *texels = std::move(imageTexels[i]);
        return decoded[i];
    }

private:
    void Work() {
        for (;;) {
            int i = next.fetch_add(1);
            if (i >= ART_PICTURE_COUNT) return;
            KImage image;
            bool ok = DecodeImageFile(artPictures[i].file, &image);
            // The texture's square too, which is as much work again as the decoding.
            std::vector<uint32_t> texels;
            if (ok) texels = PictureTexels(image.pixels.data(), image.width, image.height);
            {
                std::lock_guard<std::mutex> lock(mutex);
                images[i] = std::move(image);
                imageTexels[i] = std::move(texels);
                decoded[i] = ok;
                done[i] = true;
            }
            decodedSignal.notify_all();
        }
    }

    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable decodedSignal;
    KImage images[ART_PICTURE_COUNT];
    std::vector<uint32_t> imageTexels[ART_PICTURE_COUNT];
    bool decoded[ART_PICTURE_COUNT] = {};
    bool done[ART_PICTURE_COUNT] = {};
    std::vector<std::thread> workers;
};

// The decoder started ahead of the game window, until LoadArt takes it.
std::unique_ptr<ArtDecoder> earlyDecoder;

// A picture keeps a pointer to the pixels it was made from, so they live as long as the art.
std::vector<uint32_t> artPixels[PICTURE_SLOT_COUNT];

// The same slot LoadPicture would fill, from pixels decoded already and their texture's
// texels: the picture made with every alpha as decoded (an opaque file decodes with alpha
// 255), smoothing on.
void FillSlot(int slot, KImage& image, std::vector<uint32_t>& texels) {
    FreePicture(slot);
    artPixels[slot] = std::move(image.pixels);
    KGraphicBase* picture = CreateGraphic();
    if (picture == nullptr) return;
    if (!picture->MakeImageFromTexels(artPixels[slot].data(), image.width, image.height, texels)) {
        delete picture;
        artPixels[slot].clear();
        return;
    }
    PlacePicture(slot, picture, 0);
}

void ShowLoadingScreen() {
    KDisplayWindow* window = shellObjects.window;
    if (window == nullptr) return;
    window->SetBackgroundColor(0, 0, 0, 1);
    window->SetView(0, 0, 0, 1, true);
    window->SetBackgroundColor(0, 0, 0, 0);
    DrawPicture(LOGO_SLOT, LOGO_X, LOGO_Y, PICTURE_OPAQUE);
    if (KBitmapFont* font = shellObjects.smallFont)
        font->DrawTextCentered("Loading data, please wait...", 0, window->Width(), LOADING_Y);
    window->ForgetFramePace();
    PresentShellFrame();
}

void SetFrameSize(int slot, int width, int height) {
    if (!PictureLoaded(slot)) return;
    pictureSlots[slot].frameWidth = static_cast<int16_t>(width);
    pictureSlots[slot].frameHeight = static_cast<int16_t>(height);
}

} // namespace

void StartArtDecoding() {
    if (decodeThreads != 0 && !earlyDecoder) earlyDecoder = std::make_unique<ArtDecoder>();
}

void StopArtDecoding() {
    earlyDecoder.reset();
}

void SetArtDecodeThreads(unsigned threads) {
    decodeThreads = std::min(threads, DECODE_THREADS);
}

std::vector<const char*> SharedArtFiles() {
    std::vector<const char*> files = {LAUNCHER_PICTURE, LOGO_PICTURE};
    for (const char* pointer : POINTER_PICTURES) files.push_back(pointer);
    for (const ArtPicture& picture : windowPictures) files.push_back(picture.file);
    for (const ArtPicture& picture : artPictures) files.push_back(picture.file);
    return files;
}

bool LoadArt(std::string* problem) {
    // Named once, on the first picture that did not come: the game cannot go on without it.
    auto missing = [problem](const char* file) {
        if (problem && problem->empty())
            *problem = std::string(file) + " could not be read as a picture.";
    };
    if (problem) problem->clear();
    if (!LoadPicture(LOGO_SLOT, LOGO_PICTURE, 0)) missing(LOGO_PICTURE);
    MarkStartupStage("logo");
    ShowLoadingScreen();
    MarkStartupStage("loading screen");
    for (const ArtPicture& picture : windowPictures)
        if (!LoadPicture(picture.slot, picture.file, 0)) missing(picture.file);
    MarkStartupStage("window pictures");
    if (!jinglePlayed) {
        jinglePlayed = true;
        PlayMusic("data/snd/makersound.ogg", false);
    }
    MarkStartupStage("jingle");
    ShowLoadingScreen();
    MarkStartupStage("loading screen again");
    if (decodeThreads == 0) {
        for (const ArtPicture& picture : artPictures) {
            if (!LoadPicture(picture.slot, picture.file, 0)) missing(picture.file);
            if (picture.musicVolumeAfter != NO_VOLUME_STEP)
                KAudioClip::SetMasterVolumes(picture.musicVolumeAfter, -1);
        }
        SetFrameSize(KNOCKDOWN_SLOT, KNOCKDOWN_FRAME_WIDTH, KNOCKDOWN_FRAME_HEIGHT);
        SetFrameSize(BOXERS_SLOT, BOXERS_FRAME_SIDE, BOXERS_FRAME_SIDE);
        return !problem || problem->empty();
    }
    std::unique_ptr<ArtDecoder> decoder = std::move(earlyDecoder);
    if (!decoder) decoder = std::make_unique<ArtDecoder>();
    for (int i = 0; i < ART_PICTURE_COUNT; ++i) {
        const ArtPicture& picture = artPictures[i];
        KImage image;
        std::vector<uint32_t> texels;
        if (decoder->Take(i, &image, &texels)) {
            FillSlot(picture.slot, image, texels);
        } else {
            FreePicture(picture.slot); // a picture that fails leaves its slot empty
            missing(picture.file);
        }
        if (picture.musicVolumeAfter != NO_VOLUME_STEP)
            KAudioClip::SetMasterVolumes(picture.musicVolumeAfter, -1);
    }
    SetFrameSize(KNOCKDOWN_SLOT, KNOCKDOWN_FRAME_WIDTH, KNOCKDOWN_FRAME_HEIGHT);
    SetFrameSize(BOXERS_SLOT, BOXERS_FRAME_SIDE, BOXERS_FRAME_SIDE);
    return !problem || problem->empty();
}
