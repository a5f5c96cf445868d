/*
 * Splits a number from 0 to 127 into a page, number / 32, and an entry, number % 32: 70 is entry 6
 * of page 2, under the title "65-96". `addPages` has to run before the others, on a menu without
 * entries, because a page's number is also its index in the menu.
 */
#include "editor/paged_menu.h"

#include "params/text.h"

namespace velmora {

void addPages(COptionMenu& menu, std::string_view what) {
    for (int page = 0; page < kMenuPageCount; ++page) {
        const int first = page * kMenuPageSize;
        COptionMenu& submenu =
            menu.addSubmenu(ValueText(what) + " " + numberText(first + 1) + "-" + numberText(first + kMenuPageSize));
        for (int entry = 0; entry < kMenuPageSize; ++entry)
            submenu.addEntry("");
    }
}

void setPageTitles(COptionMenu& menu, const std::function<std::string(int)>& titleOf) {
    for (int number = 0; number < kMenuPageCount * kMenuPageSize; ++number)
        menu.getSubmenu(number / kMenuPageSize)->setEntryText(number % kMenuPageSize, titleOf(number));
}

int pagedCurrent(const COptionMenu& menu) {
    const int page = menu.getCurrent();
    return page * kMenuPageSize + menu.getSubmenu(page)->getCurrent();
}

void setPagedCurrent(COptionMenu& menu, int number) {
    const int page = number / kMenuPageSize;
    // Both levels are set, since `pagedCurrent` reads both.
    menu.setValue(static_cast<float>(page));
    menu.getSubmenu(page)->setValue(static_cast<float>(number % kMenuPageSize));
}

} // namespace velmora
