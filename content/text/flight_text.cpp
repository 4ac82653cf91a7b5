/*
 * Puts the words of the rescue's outcome cards, and one farewell line for the free flight, into
 * the text table in English and French. The rows go to AddTerms in a single call when
 * LoadTextTable runs. The sailors and eternal prefixes are also used by the minigame help text, so
 * a new key here must differ from the ones there as well.
 */
#include "content/text/text_table.h"

namespace content {

// Each button of the rescue's cards names the keys that take it.
void AddFlightText()
{
    AddTerms({
        {"sailors.failed", "Blown off course", "Emporté par le vent"},
        {"sailors.failed.rocks", "Mr Ombry was carried onto the rocks. He shakes out his wings. The wind is easing.",
         "M.\u00A0Ombry a fini sur les rochers. Il secoue la pluie de ses ailes. Le vent faiblit un peu."},
        {"sailors.failed.missed",
         "Mr Ombry came in outside the lamps, and the wind took him. He shakes out his wings. The wind is easing.",
         "M.\u00A0Ombry est passé à côté des deux feux, et le vent l’a emporté. Il secoue ses ailes. Le vent "
         "faiblit un peu."},
        {"sailors.saved", "They have the line!", "Ils ont la corde\u202F!"},
        {"sailors.saved.message", "Hand over hand, the sailors haul themselves to the shore.",
         "Main après main, les marins se hissent jusqu’au rivage."},
        {"sailors.try_again", "Try again · Space\u00A0/\u00A0A", "Réessayer · Espace\u00A0/\u00A0A"},
        {"sailors.skip", "Skip · N\u00A0/\u00A0Y", "Passer · N\u00A0/\u00A0Y"},
        {"sailors.continue", "Continue · Space\u00A0/\u00A0A", "Continuer · Espace\u00A0/\u00A0A"},
        {"sailors.quit", "Quit · Backspace\u00A0/\u00A0B", "Quitter · Retour\u00A0arrière\u00A0/\u00A0B"},
        {"sailors.quit.selected", "Back · Space\u00A0/\u00A0A", "Retour · Espace\u00A0/\u00A0A"},

        {"eternal.farewell", "They had kept a place for him.", "Ils lui avaient gardé une place."},
    });
}

} // namespace content
