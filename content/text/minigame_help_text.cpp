/*
 * Supplies the names, openings, help lines and progress messages of the minigames in English and
 * French. Keys are built as the game's prefix, then name, opening or help, and help ends in
 * pointer, keys or pad for the way of playing. Swimming has a second set of three under
 * swimming.sailing.help, for the boat. LoadTextTable calls the function once, and AddTerms passes
 * the rows on. Other keys under the swimming, sailors and eternal prefixes are in the swimming and
 * flight texts.
 */
#include "content/text/text_table.h"

namespace content {

// Each minigame has a name, an opening text, and a line of help for each way of playing. The opening shows again on
// the help page, over the lines, in two lines at most.
void AddMinigameHelpText()
{
    // Numbers are written into the sentences, with no placeholders: five digs and one more for a
    // cockle, three birds to feed, three turns in the sanctuary. If a game's rule changes, both
    // languages must be edited here. The roll rows repeat the six key endings of the dunes rows,
    // so a new ending for one needs its twin in the other. Up and down differ on purpose between
    // lines: in free flight, pointing high climbs but the Down key climbs too, while in the
    // sanctuary Up climbs. Don't make them match without checking the controls.
    AddTerms({
        {"cockles.name", "Cockles", "Les coques"},
        {"cockles.opening",
         "The tide is out. Dig wherever the sand bubbles: five digs bring a cockle up, one more picks it up. Drag or "
         "steer to look further.",
         "Creusez où le sable bouillonne\u00A0: cinq coups pour la coque, un de plus pour la prendre. Glissez ou "
         "bougez la main pour explorer."},
        {"cockles.help.pointer", "Drag to look around. Tap or click to dig and to pick up.",
         "Glissez pour explorer. Touchez ou cliquez pour creuser et ramasser."},
        {"cockles.help.keys", "Arrows move your hand. Space digs and picks up.",
         "Les flèches déplacent la main. Espace creuse et ramasse."},
        {"cockles.help.pad", "The stick moves your hand. A digs and picks up.",
         "Le stick déplace la main. A creuse et ramasse."},
        {"cockles.all_found", "That was the last one. Cockles for breakfast, everybody!",
         "C’était la dernière. Des coques pour le petit-déjeuner de tout\u00A0le\u00A0monde\u202F!"},
        {"cockles.home", "Back to the shore · Space\u00A0/\u00A0A", "Retour à la plage · Espace\u00A0/\u00A0A"},
        {"cockles.menu", "Back to the menu · Space\u00A0/\u00A0A", "Retour au menu · Espace\u00A0/\u00A0A"},

        {"drawing.name", "Sand drawing", "Dessin sur le sable"},
        {"drawing.opening",
         "A good stick and a clean beach. Drag, or hold Space or A, to draw: the sand will keep it for you.",
         "Un bon bâton et une plage lisse. Glissez, ou maintenez Espace ou A, pour dessiner\u00A0: le sable le "
         "gardera."},
        {"drawing.help.pointer", "Press and drag to draw. The wave button wipes the sand.",
         "Appuyez et glissez pour dessiner. Le bouton vague efface tout."},
        {"drawing.help.keys", "Arrows move. Hold Space to draw. R calls a wave.",
         "Flèches pour bouger. Maintenez Espace pour dessiner. R\u00A0appelle une vague."},
        {"drawing.help.pad", "The stick moves. Hold A to draw. X calls a wave.",
         "Stick pour bouger. Maintenez A pour dessiner. X\u00A0appelle une vague."},
        {"drawing.praise",
         "What a picture! The sand will keep it for your walk. Draw on, or go back whenever you like.",
         "Quel joli dessin\u202F! Il vous attendra sur la plage. Dessinez encore, ou repartez quand vous voulez."},

        {"feeding.name", "Feeding time", "L’heure du repas"},
        {"feeding.opening",
         "Everyone is hungry. Throw a fish from the bucket into an open bill, one for each of the three birds, or "
         "someone will sulk.",
         "Tout le monde a faim. Lancez un poisson du seau dans un bec ouvert, un pour chacun des trois, sinon "
         "quelqu’un va bouder."},
        {"feeding.help.pointer", "Press on the bucket, drag a fish out and flick it at an open bill.",
         "Appuyez sur le seau, sortez un poisson et lancez-le d’un geste vif vers un bec ouvert."},
        {"feeding.help.keys", "Space takes a fish. Hold the arrows to pull it back, like a sling, and let go to throw.",
         "Espace prend un poisson. Tirez-le en arrière avec les flèches, comme une fronde, et lâchez-les pour "
         "lancer."},
        {"feeding.help.pad", "A takes a fish. Pull it back with the stick, like a sling, and let go to throw.",
         "A prend un poisson. Tirez-le en arrière avec le stick, comme une fronde, et lâchez pour lancer."},
        {"feeding.all_fed", "Everybody has had a fish. Share some more, or go back whenever you like.",
         "Tout le monde a eu son poisson. Partagez encore, ou repartez quand vous voulez."},

        {"fetch.name", "Fetch", "Va chercher"},
        {"fetch.opening", "Mr Ombry is pretending not to care. Pick up the ball and throw it as far as you can.",
         "M.\u00A0Ombry fait semblant de s’en moquer. Prenez la balle et lancez-la aussi loin que possible."},
        {"fetch.short", "Mr Ombry walked over for that one. Throw it right out to sea, and he will have to fly.",
         "M.\u00A0Ombry est allé la chercher à pied. Lancez-la jusque dans la mer, et il devra voler."},
        {"fetch.once", "Out to sea and back with the ball. Mr Ombry is still pretending not to care.",
         "Jusqu’à la mer et retour avec la balle. M.\u00A0Ombry fait toujours semblant de s’en moquer."},
        {"fetch.twice", "Twice now. Mr Ombry is finding it hard to pretend.",
         "Et de deux. M.\u00A0Ombry a du mal à faire semblant."},
        {"fetch.committed",
         "Three times out to sea after the ball. Mr Ombry has stopped pretending. Go back whenever you like.",
         "Trois fois, M.\u00A0Ombry est allé chercher la balle en mer. Il ne fait plus semblant. Repartez quand vous "
         "voulez."},
        {"fetch.help.pointer", "Drag the ball and flick it towards the sea.",
         "Faites glisser la balle et lancez-la vers la mer."},
        {"fetch.help.keys", "Space takes the ball. Hold the arrows to pull it back, like a sling, and let go to throw.",
         "Espace prend la balle. Maintenez les flèches pour la tirer en arrière, comme une fronde, et lâchez-les pour "
         "lancer."},
        {"fetch.help.pad", "A takes the ball. Pull it back with the stick, like a sling, and let go to throw.",
         "A prend la balle. Tirez-la en arrière avec le stick, comme une fronde, et lâchez pour lancer."},

        {"swimming.name", "Swimming", "La baignade"},
        {"swimming.opening",
         "Sail out, choose a spot, and dive in right down to the sea floor. No two places are alike.",
         "Prenez le large, choisissez un endroit et plongez jusqu’au fond. Sous l’eau, aucun coin ne ressemble à un "
         "autre."},
        {"swimming.sailing.help.pointer", "Hold to sail, left or right to steer. The corner button jumps in.",
         "Appuyez pour avancer, à gauche ou à droite pour virer. Le bouton du coin pour se mettre à l’eau."},
        {"swimming.sailing.help.keys", "Hold Up to sail, and left or right to steer. Tab jumps in.",
         "Haut pour avancer, gauche et droite pour virer. Tab pour se mettre à l’eau."},
        {"swimming.sailing.help.pad", "Push the stick forward to sail, and lean it to steer. X jumps in.",
         "Stick en avant pour avancer, de côté pour virer. X pour se mettre à l’eau."},
        {"swimming.help.pointer", "Swipe down or click to dive, then hold the way you want to swim.",
         "Glissez vers le bas ou cliquez pour plonger, puis appuyez du côté où vous voulez nager."},
        {"swimming.help.keys", "Space dives. Hold an arrow and tap Space to swim. Tab climbs aboard.",
         "Espace pour plonger. Maintenez une flèche et pressez Espace pour nager. Tab pour remonter à bord."},
        {"swimming.help.pad", "A dives. Hold the stick and tap A to swim. X climbs aboard.",
         "A pour plonger. Maintenez le stick et pressez A pour nager. X pour remonter à bord."},
        {"swimming.deep", "All the way down to the sea floor! Dive again, or go back whenever you like.",
         "Jusqu’au fond de la mer\u202F! Plongez encore, ou repartez quand vous voulez."},

        {"dunes.name", "The toboggan", "La luge"},
        {"dunes.opening", "It is a long way down, and Mr Ombry is holding on. Lean left or right to steer.",
         "La pente est longue, et M.\u00A0Ombry se cramponne. Penchez-vous à gauche ou à droite pour tourner."},
        {"dunes.help.pointer", "Point left or right to steer. Hold to go faster.",
         "Pointez à gauche ou à droite pour tourner. Maintenez pour accélérer."},
        {"dunes.help.keys", "Arrows steer. Hold Space to go faster.",
         "Flèches pour tourner. Maintenez Espace pour accélérer."},
        {"dunes.help.pad", "The stick steers. Hold A to go faster.", "Stick pour tourner. Maintenez A pour accélérer."},
        {"dunes.far", "All that way down, and Mr Ombry has not let go once! Ride on, or go back whenever you like.",
         "Tout ce chemin, et M.\u00A0Ombry n’a pas lâché une seule fois\u202F! Continuez, ou repartez quand vous "
         "voulez."},

        // The tumble shares the dunes' overlay, with these words in place of the toboggan's.
        {"roll.name", "Head over heels", "Les roulades"},
        {"roll.opening",
         "Who needs a toboggan? Press low on the screen and hold, or hold Down or the stick down, and over he goes.",
         "Pas besoin de luge\u202F! Restez appuyé en bas de l’écran, ou maintenez Bas ou le stick vers le bas, et le "
         "voilà parti."},
        {"roll.help.pointer", "Hold low down to tuck into a ball, or hold a side to roll that way.",
         "Restez appuyé en bas pour faire la boule, ou sur un côté pour y rouler."},
        {"roll.help.keys", "Hold Down to tuck into a ball. Left and right roll sideways.",
         "Maintenez Bas pour faire la boule. Gauche et droite pour rouler de côté."},
        {"roll.help.pad", "Hold the stick down to tuck into a ball, or push it to a side to roll that way.",
         "Stick vers le bas pour faire la boule, ou sur un côté pour y rouler."},
        {"roll.far", "All that way down, rolling! Roll on, or go back whenever you like.",
         "Tout ce chemin en roulant\u202F! Roulez encore, ou repartez quand vous voulez."},

        {"sanctuary.name", "The sanctuary", "La réserve"},
        {"sanctuary.opening",
         "Corvel shuts his eyes and imagines wings. Swipe or steer three times, to climb, swoop or turn back.",
         "Corvel ferme les yeux et s’imagine des ailes. Glissez ou dirigez son vol trois fois, pour monter, piquer ou "
         "faire "
         "demi-tour."},
        {"sanctuary.help.pointer", "Swipe up or down to climb or swoop, and left or right to fly that way.",
         "Glissez vers le haut ou le bas pour monter ou piquer, à\u00A0gauche ou à\u00A0droite pour voler de ce "
         "côté."},
        {"sanctuary.help.keys", "Hold Up or Down to climb or swoop. Left and right turn round.",
         "Maintenez Haut ou Bas pour monter ou piquer. Gauche et droite\u00A0: virer."},
        {"sanctuary.help.pad", "Hold the stick up or down to climb or swoop, or to a side to turn round.",
         "Tenez le stick en haut ou en bas pour monter ou piquer, sur un côté pour virer."},
        {"sanctuary.praise", "Up, down and round, just like the birds! Fly on, or go back whenever you like.",
         "Il monte, il pique, il vire, comme les oiseaux\u202F! Volez encore, ou repartez quand vous voulez."},

        {"sailors.name", "The rescue", "Le sauvetage"},
        {"sailors.opening", "Keep Mr Ombry’s head pointed between the two lamps, and push back against each gust.",
         "Gardez M.\u00A0Ombry bien entre les deux feux, et repoussez chaque rafale."},
        {"sailors.help.pointer",
         "Point left or right of the middle to push him; he drifts on until pushed back. Spray blows in from a gust’s "
         "side.",
         "Visez un côté pour le pousser\u202F; il dérive jusqu’à ce qu’on le repousse. Les embruns viennent du "
         "côté de la rafale."},
        {"sailors.help.keys",
         "Left and right push him; he drifts on until pushed back. Spray blows in from a gust’s side.",
         "Gauche et droite le poussent\u202F; il dérive jusqu’à ce qu’on le repousse. Les embruns viennent du côté de "
         "la rafale."},
        {"sailors.help.pad", "The stick pushes him; he drifts on until pushed back. Spray blows in from a gust’s side.",
         "Le stick le pousse\u202F; il dérive jusqu’à ce qu’on le repousse. Les embruns viennent du côté de la "
         "rafale."},

        {"eternal.name", "Free flight", "Vol libre"},
        {"eternal.opening", "The whole sky is his. Steer and beat your wings; when the light shines, fly into it.",
         "Tout le ciel est à lui. Dirigez-le, battez des ailes, et quand la lumière brillera, volez vers elle."},
        {"eternal.light", "The lighthouse is shining. Follow the arrow into its light.",
         "Le phare s’est allumé. Suivez la flèche jusqu’à sa lumière."},
        {"eternal.reached", "Mr Ombry has reached the light.", "M.\u00A0Ombry a atteint la lumière."},
        {"eternal.help.pointer",
         "Point to a side to turn that way, high to climb and low to dive. Hold to beat your wings.",
         "Pointez sur un côté pour virer, en haut pour monter, en bas pour piquer. Maintenez pour battre des ailes."},
        {"eternal.help.keys", "Left and right turn, Down climbs, Up dives. Hold Space to beat your wings.",
         "Gauche et droite pour virer, Bas pour monter, Haut pour piquer. Maintenez Espace pour battre des ailes."},
        {"eternal.help.pad",
         "The stick steers: pull it back to climb, push it to dive. Hold\u00A0A to beat your wings.",
         "Le stick le dirige\u00A0: tirez-le pour monter, poussez-le pour piquer. Maintenez\u00A0A pour battre des "
         "ailes."},
    });
}

} // namespace content
