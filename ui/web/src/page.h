// The page script's functions (page.js), called from C++: the elements of
// the form by number, their texts, colours and pixels. Strings are UTF-8,
// colours 0x00BBGGRR (clBtnFace included, which the page knows).
#pragma once

#include <cstdint>

namespace veldamo::ui::page {

enum Kind : int { kForm = 0, kPanel = 1, kImage = 2, kButton = 3, kLabel = 4 };

}  // namespace veldamo::ui::page

extern "C" {
int veldamo_page_make(int kind, int parent);
void veldamo_page_name(int id, const char* name);
void veldamo_page_bounds(int id, int left, int top, int width, int height);
void veldamo_page_title(const char* title);
void veldamo_page_font(int id, const char* face, int height, int italic, std::uint32_t color);
void veldamo_page_background(int id, std::uint32_t color);
void veldamo_page_panel_caption(int id, const char* caption);
// Edges as (left, top, width, height, light) quintets.
void veldamo_page_panel_edges(int id, const int* edges, int count);
void veldamo_page_button_caption(int id, const char* before, const char* letter, const char* after,
                                 const char* shortcut);
void veldamo_page_tab_stop(int id);
// The label's runs as (x, top) pairs and their texts.
void veldamo_page_label_clear(int id);
void veldamo_page_label_run(int id, int x, int top, const char* text);
int veldamo_page_measure(const char* face, int height, int italic, const char* text);
// RGBA pixels, 200 per row; the area [left, right) x [top, bottom).
void veldamo_page_image_put(int id, const std::uint32_t* rgba, int left, int top, int right,
                            int bottom);
// A CSS keyword, or a 32 x 32 0xAARRGGBB image with its hot spot.
void veldamo_page_cursor(int id, const char* keyword, const std::uint32_t* argb, int hot_x,
                         int hot_y);
void veldamo_page_icon(const std::uint32_t* argb);
// The picture's name for screen readers, and each part's button.
void veldamo_page_picture_name(int image, const char* name);
void veldamo_page_part(int image, int cell, int x, int y, const char* name);
void veldamo_page_status_area(int id);
void veldamo_page_announce(int id, const char* words);
void veldamo_page_alert();
// Writes the locale's decimal separator into `out` (UTF-8, NUL-ended).
void veldamo_page_decimal_separator(char* out, int size);
void veldamo_page_quit(const char* ended, const char* play_again);
// Shows why the game could not start, in place of the form.
void veldamo_page_error(const char* message);
// The languages the player asks for, best first, one a line: the page's
// ?lang=, then the browser's.
void veldamo_page_languages(char* out, int size);
// Fetches the catalog of `language` ("fr") and hands it to
// veldamo_web_catalog_room and veldamo_web_catalog.
void veldamo_page_fetch_catalog(const char* language);
// Tells a developer what went wrong without stopping the game.
void veldamo_page_warn(const char* message);
// The language shown ("ja", "pt-BR"): the page's lang attribute and fonts.
void veldamo_page_language(const char* tag);
}
