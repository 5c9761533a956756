/*
 * Looks a tooltip up whole in the "Panel" context, except the gas one, whose two fixed texts are
 * translated apart so that the changing number stays out of the lookup.
 */
#include "records/tooltip.h"

#include "game/panel_texts.h"
#include "records/words.h"

namespace {
std::string translate(std::string_view text) { return words::translate("Panel", std::string(text).c_str()); }
}  // namespace

std::string translated_tooltip(std::string_view tip) {
    // Being longer than both texts together keeps prefix and suffix from overlapping, so the
    // length below cannot wrap.
    if (tip.size() > tip_gas_before.size() + tip_gas_after.size() && tip.starts_with(tip_gas_before) &&
        tip.ends_with(tip_gas_after)) {
        const std::string_view amount =
            tip.substr(tip_gas_before.size(), tip.size() - tip_gas_before.size() - tip_gas_after.size());
        return translate(tip_gas_before) + std::string(amount) + translate(tip_gas_after);
    }
    return translate(tip);
}
