/*
 * Names the picture series of six ordering tools and registers each tool under its number. A
 * constructor only passes its lists of asset names to SerierenBaseClass, which holds all the
 * behaviour the tools share. The order of the names within a list is the order of the series.
 */
#include "tools/serieren/PictureOrderingTools.h"

#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

namespace {

/// The names that end in 1 to `last`, in that order.
OrderingRules::Series numbered(const QString& stem, int last)
{
    // numbered("vol_naar_leeg_cake", 6) gives vol_naar_leeg_cake1 up to vol_naar_leeg_cake6. A
    // last below 1 gives an empty series.
    OrderingRules::Series names;
    for (int number = 1; number <= last; ++number)
        names.append(stem + QString::number(number));
    return names;
}

} // namespace

// The number a class is added under is also the ending of its name, so the two have to change
// together.
void registerSerieren()
{
    TabletToolLoader::add<GrootKleinDocClass_317>(317);
    TabletToolLoader::add<BreedNaarSmalDocClass_319>(319);
    TabletToolLoader::add<VolNaarLeegDocClass_320>(320);
    TabletToolLoader::add<LichtDonkerDocClass_321>(321);
    TabletToolLoader::add<LangKortDocClass_322>(322);
    TabletToolLoader::add<VeelNaarWeinigDocClass_455>(455);
}

// The animals have no numbers in their names, so their order is written out by hand. Series within
// one tool may differ in length, here 5, 5 and 7.
GrootKleinDocClass_317::GrootKleinDocClass_317()
    : SerierenBaseClass(
          {{"groot_naar_cow", "groot_naar_pig", "groot_naar_sheep", "groot_naar_chicken", "groot_naar_littleChicken"},
           numbered("groot_naar_ball", 5),
           numbered("groot_naar_snoepje", 7)})
{}

BreedNaarSmalDocClass_319::BreedNaarSmalDocClass_319()
    : SerierenBaseClass({numbered("breed_naar_smal_breed", 5), numbered("breed_naar_smal_vlinder", 5)})
{}

VolNaarLeegDocClass_320::VolNaarLeegDocClass_320()
    : SerierenBaseClass({numbered("vol_naar_leeg_vol", 5), numbered("vol_naar_leeg_cake", 6)})
{}

LichtDonkerDocClass_321::LichtDonkerDocClass_321()
    : SerierenBaseClass({numbered("licht_naar_donker_ball", 5), numbered("licht_naar_donker_green", 5),
                         numbered("licht_naar_donker_red", 5), numbered("licht_naar_donker_yellow", 5)})
{}

LangKortDocClass_322::LangKortDocClass_322()
    : SerierenBaseClass({numbered("lang_naar_kort_lang", 5), numbered("lang_naar_kort_trein", 5),
                         numbered("lang_naar_kort_haar", 5), numbered("lang_naar_kort_rups", 5)})
{}

VeelNaarWeinigDocClass_455::VeelNaarWeinigDocClass_455()
    : SerierenBaseClass({numbered("veel_naar_weinig_vol", 5), numbered("veel_naar_weinig_cake", 6),
                         numbered("veel_naar_weinig_belletjes", 6), numbered("veel_naar_weinig_mutsje", 5),
                         numbered("veel_naar_weinig_pakjes", 5)})
{}

} // namespace vistrel
