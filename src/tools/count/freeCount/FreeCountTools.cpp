/*
 * Two variants of the free counting tool, each no more than a set of values for the shared base
 * class and an id.
 */
#include "tools/count/freeCount/FreeCountTools.h"

namespace vistrel {

// Nine sources, and a till that can be switched even after activateListeners(false).
SnoepTellenVrijDocClass_428::SnoepTellenVrijDocClass_428()
    : FreeCountBaseClass({.content = "snoepTellenVrij_content",
                          .titleKey = "tellen",
                          .sourcePrefix = "snoepTellenVrij_snoepje",
                          .sources = 9,
                          .dropSize = 0.55,
                          .dragSize = 0.75,
                          .switchAlwaysArmed = true})
{
    id = 428;
}

// switchAlwaysArmed keeps its default of false, so here activateListeners decides whether the till
// responds.
TellenZeedierenVrijDocClass_429::TellenZeedierenVrijDocClass_429()
    : FreeCountBaseClass({.content = "tellenZeedierenVrij_content",
                          .titleKey = "title",
                          .sourcePrefix = "tellenZeedierenVrij_snoepje",
                          .sources = 6,
                          .dropSize = 0.7,
                          .dragSize = 1.2})
{
    id = 429;
}

} // namespace vistrel
