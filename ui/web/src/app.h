// The page as an app (app.js): the game kept in the tab while the page is
// away, the form fitted to a narrow screen in whole device pixels, and the
// offline worker.
#pragma once

extern "C" {
// Takes up a game kept in the tab, if any, fits the form to the screen and
// starts keeping the game whenever the page goes away; registers the worker
// once the first frame has been drawn.
void veldamo_page_app_start();
}
