// Calls to the host activity. A host without the method makes the call a no-op.
#pragma once

class demoClass {
  public:
    static void ZYTPromotion_ShowMoreButton();
    static void ZYTPromotion_HideMoreButton();
    static void ZYTPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    static void My_LanguageCodeIs(int n);
    static void Open_Share_Sheet();
    // Hands the saved "Image_Save.png" to the host's printing by its bare name; false when the
    // host has no printing.
    static bool printImage();
    // The title screen's back key: the host shows its exit prompt.
    static void getInstance();
};
