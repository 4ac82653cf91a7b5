/*
 * Puts the words shown while sailing and diving into the text table in English and French: the two
 * boat buttons, the two diving hints and the names of the nine sites. The game's name, opening and
 * help lines share the swimming prefix but are in the minigame help text. Both sets name Tab and X
 * for getting in and out of the boat, so they must change together.
 */
#include "content/text/text_table.h"

namespace content {

// Called once from LoadTextTable, and last, though its keys do not depend on the areas before it.
void AddSwimmingText()
{
    // A site's label holds its name and its depth in one term, because the French adjective agrees
    // with the name: "peu profond" for the meadow, "peu profonds" for the corals, "très profondes"
    // for the jellyfish. A shared term for each depth could not do that. There are three sites at
    // each of three depths, listed from shallow to very deep. The no-break space keeps the two
    // words of a French depth together.
    AddTerms({
        {"swimming.jump_in", "Jump in · Tab\u00A0/\u00A0X", "À l’eau · Tab\u00A0/\u00A0X"},
        {"swimming.aboard", "Aboard · Tab\u00A0/\u00A0X", "À bord · Tab\u00A0/\u00A0X"},
        {"swimming.swim_hint",
         "To swim down, hold Down and tap Space\u00A0/\u00A0A, or press and hold low on the screen.",
         "Pour descendre, maintenez Bas et pressez Espace\u00A0/\u00A0A, ou restez appuyé en bas de l’écran."},
        {"swimming.dive_hint", "To dive, swipe down, click or press Space\u00A0/\u00A0A",
         "Pour plonger\u00A0: glissez vers le bas, cliquez, ou Espace\u00A0/\u00A0A"},

        {"swimming.site.meadow", "Eelgrass meadow · shallow", "L’herbier · peu\u00A0profond"},
        {"swimming.site.coral", "Coral garden · shallow", "Les coraux · peu\u00A0profonds"},
        {"swimming.site.pier", "The old pier · shallow", "Le vieux ponton · peu\u00A0profond"},
        {"swimming.site.kelp", "Kelp forest · deeper", "Les algues · plus\u00A0profondes"},
        {"swimming.site.arch", "The stone arch · deeper", "L’arche · plus\u00A0profonde"},
        {"swimming.site.mooring", "The lost mooring · deeper", "Le mouillage perdu · plus\u00A0profond"},
        {"swimming.site.whale", "The whale’s rest · very deep", "La baleine · très\u00A0profonde"},
        {"swimming.site.wreck", "The wreck · very deep", "L’épave · très\u00A0profonde"},
        {"swimming.site.canyon", "Jellyfish canyon · very deep", "Les méduses · très\u00A0profondes"},
    });
}

} // namespace content
