#include "ui/accessibility.h"

#include "page.h"
#include "ui/timage.h"

namespace veldamo::ui::accessibility {

void MarkStatusArea(TControl* panel) { veldamo_page_status_area(panel->Id()); }

void PartsChanged(TImage* image, const std::vector<std::int32_t>& cells) { image->NameParts(cells); }

void Announce(TControl* status_area, const std::string& words) {
  veldamo_page_announce(status_area->Id(), words.c_str());
}

}  // namespace veldamo::ui::accessibility
