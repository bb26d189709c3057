// The studio's pictures as the asset pack sizes them: neighbouring thumbnails, dots and
// side buttons never overlap, so each tap lands on one of them.
#include "DressUpTestSupport.h"
#include "MakeupTestSupport.h"
#include "shell/PagedScrollLayer.h"

namespace {
// Collects the nodes a player can tap in each studio screen and checks every pair of their window
// boxes for overlap. Boxes are taken after the scenes' transforms, so they are the areas that real
// touches meet. Moving nodes are measured only after their slide has ended. A failure names the
// group and the two positions in it, counted from 1.
template <class T> void expectApart(const std::vector<T*>& nodes, const char* what) {
    for (size_t i = 0; i < nodes.size(); ++i)
        for (size_t j = i + 1; j < nodes.size(); ++j) {
            const eng::Rect a = host::HostSession::worldBox(nodes[i]);
            const eng::Rect b = host::HostSession::worldBox(nodes[j]);
            EXPECT_FALSE(a.intersectsRect(b)) << what << " " << i + 1 << " and " << j + 1;
        }
}
} // namespace

TEST_F(DressUpTest, ClothingGridsSideButtonsAndStripsDoNotOverlap) {
    expectApart(std::vector<eng::Sprite*>{dress->hairButton, dress->topButton, dress->bottomButton, dress->dressButton,
                                          dress->shoesButton, dress->wingsButton},
                "side buttons");
    // Each garment grid is opened by its side button and closed again before the next, so one grid
    // at a time is measured. The slot table supplies the thumbnails by member pointer, so a new
    // slot is covered without a change here.
    for (int s = 0; s < kGarmentSlotCount; ++s) {
        tap(dress, dressup::kSideButtons[s]);
        expectApart(dress->*kGarmentSlots[s].thumbs, kGarmentSlots[s].name);
        tap(dress, dressup::kPopupClose);
    }
    tap(dress, dressup::kHairButton);
    // The strips slide for 1.7 s; after that the boxes are at their resting places.
    session->wait(1.8f);
    expectApart(std::vector<eng::MenuItemImage*>(dress->hairStrips.backHairItems.begin(),
                                                 dress->hairStrips.backHairItems.end()),
                "back hair");
    expectApart(std::vector<eng::MenuItemImage*>(dress->hairStrips.frontHairItems.begin(),
                                                 dress->hairStrips.frontHairItems.end()),
                "front hair");
    // The two strips' thumbnails stay apart too.
    EXPECT_FALSE(host::HostSession::worldBox(dress->hairStrips.backHairItems[0])
                     .intersectsRect(host::HostSession::worldBox(dress->hairStrips.frontHairItems[0])));
}

TEST_F(DressUpTest, WingThumbnailsAndPageDotsDoNotOverlap) {
    tap(dress, dressup::kWingsButton);
    Dressup_paging* popup = wingsPopup();
    ASSERT_NE(popup, nullptr);
    session->wait(0.5f);
    // The first ten thumbnails form page one. Only they share the screen with the dots and the
    // close item, so other pages are left out.
    std::vector<eng::Sprite*> page1(popup->wingThumbs.begin(), popup->wingThumbs.begin() + 10);
    expectApart(page1, "wings");
    expectApart(std::vector<eng::Sprite*>(popup->pageDots.begin(), popup->pageDots.end()), "dots");
    // The close item does not cover a thumbnail.
    for (eng::Sprite* t : page1)
        EXPECT_FALSE(host::HostSession::worldBox(popup->closeItem).intersectsRect(host::HostSession::worldBox(t)));
}

TEST_F(MakeupTest, ColourThumbnailsAndCategoryButtonsDoNotOverlap) {
    session->wait(1.8f);
    expectApart(std::vector<eng::MenuItemImage*>(makeup->categoryItems.begin(), makeup->categoryItems.end()),
                "categories");
    // The panels stay closed here. That does not matter, because the nodes are compared with each
    // other and not with the screen.
    for (int k = 1; k <= MakeupView::kColourCategories; ++k) {
        const ColourCategory& cat = kColourCategoryTable[k - 1];
        // A copy, so that the none thumbnail and the close button can join the colours in one
        // comparison without changing the scene's own list.
        std::vector<eng::Sprite*> thumbs((makeup->*cat.thumbs).begin(), (makeup->*cat.thumbs).end());
        thumbs.push_back(makeup->noneThumbs[size_t(k - 1)]);
        thumbs.push_back(makeup->panelCloseButtons[size_t(k - 1)]);
        expectApart(thumbs, cat.name);
    }
}
