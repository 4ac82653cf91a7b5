/*
 * Puts the story's passages, in five chapters, and the hub's hints into the text table in English
 * and French. AddStoryText is the way in: it adds the hints, then calls one helper for each
 * chapter. Each helper makes a single AddTerms call, with keys numbered from 1 within its chapter.
 * The helpers sit in an unnamed namespace, so they can be reached only from this file. Several
 * phrases return from one chapter to another, so a rewording often has to be made twice.
 */
#include "content/text/text_table.h"

namespace content {
namespace {

// A passage has room for three lines of about fifty letters.

void AddDawn()
{
    // The ending echoes these lines almost word for word. "Happened to be going the same way" in
    // passage 3 returns in ending 4, the guest of passage 2 in ending 2, and the two lines of
    // footprints of passage 6 become one line in ending 2. The French repeats "par pur hasard, du
    // même côté", "invité" and "file d’empreintes" in the same places. Change one side and the
    // echo is lost, so edit them together.
    AddTerms({
        {"story.dawn.1", "Corvel was always up before the sun.\nLately, somebody else was up before Corvel.",
         "Corvel se levait toujours avant le soleil.\nDepuis peu, quelqu’un se levait avant Corvel."},
        {"story.dawn.2",
         "“That bird is not a pet,” said Aunt Dorrimund.\n“No,” said Corvel. “He’s a guest.”\nAnd guests must have "
         "breakfast.",
         "«\u00A0Cet oiseau n’est pas un animal de compagnie\u00A0»,\ndisait tante Dorrimund.\n«\u00A0Non, c’est un "
         "invité\u00A0», fit Corvel.\nEt un invité, on lui sert le petit-déjeuner."},
        {"story.dawn.3",
         "Mr Ombry walked a few steps behind,\nlike someone who just happened\nto be going the same way.",
         "M.\u00A0Ombry marchait quelques pas derrière,\ncomme quelqu’un qui irait,\npar pur hasard, du même côté."},
        {"story.dawn.4", "Corvel told him everything.\nMr Ombry never interrupted,\nunless there was a fish.",
         "Corvel lui racontait tout.\nM.\u00A0Ombry ne l’interrompait jamais,\nsauf en cas de poisson."},
        {"story.dawn.5",
         "The other pelicans ate, and flew away.\nMr Ombry watched them out of sight.\nThen he shook himself, and "
         "stayed.",
         "Les autres pélicans mangeaient, puis s’envolaient.\nM.\u00A0Ombry les suivait longtemps des yeux.\nPuis il "
         "s’ébrouait, et il restait."},
        {"story.dawn.6", "So there were two lines of footprints on Pellomar,\nand a whole summer to put them in.",
         "Il y eut donc deux files d’empreintes sur Pellomar,\net tout un été pour les y laisser."},
    });
}

// Adds the six summer passages, from the long days to the turn of the wind that leads into the
// gale.
void AddNoon()
{
    // Each \n is a line break chosen for its own language, so the two need not break at the same
    // word. In passage 3 the whistle is "two notes, going up", "deux notes qui montent" in French,
    // and ending 3 uses the same words. Speech has curly quotes in English and guillemets in
    // French, with a no-break space inside them so that a mark is never left alone on a line. A
    // straight double quote would end the literal unless escaped.
    AddTerms({
        {"story.noon.1", "The days grew so long\nthat there was time to do everything twice.",
         "Les jours devinrent si longs\nqu’on avait le temps de tout faire deux fois."},
        {"story.noon.2",
         "Corvel taught Mr Ombry to bring things back.\nMr Ombry taught Corvel to look\nunder the top of the sea.",
         "Corvel apprit à M.\u00A0Ombry à rapporter.\nM.\u00A0Ombry apprit à Corvel à regarder\nsous la surface de la "
         "mer."},
        {"story.noon.3",
         "They had a whistle: two notes, going up.\nHowever far off he was, Mr Ombry came,\nand carried whatever he "
         "was given.",
         "Ils avaient un signal\u00A0: deux notes qui montent.\nD’aussi loin qu’il fût, M.\u00A0Ombry venait,\net "
         "portait "
         "tout ce qu’on lui confiait."},
        {"story.noon.4", "He could have flown to the top of the dunes.\nHe walked, to be polite.",
         "Il aurait pu voler jusqu’en haut des dunes.\nIl montait à pied, par politesse."},
        {"story.noon.5",
         "Beyond lay the sanctuary, white with wings.\n“What is it like up there?” asked Corvel.\nFor once, Mr Ombry "
         "looked as if he might say.",
         "Plus loin s’étendait la réserve, blanche d’ailes.\n«\u00A0C’est comment, là-haut\u202F?\u00A0» demanda "
         "Corvel.\nPour une fois, M.\u00A0Ombry faillit répondre."},
        {"story.noon.6", "On the way home the wind went round.\nCorvel sniffed it, and walked a little faster.",
         "Sur le chemin du retour, le vent tourna.\nCorvel le huma, et pressa un peu le pas."},
    });
}

// Adds the six passages that lead up to the rescue and stop as Mr Ombry picks up the line. How it
// turns out is told by the sailors cards in the flight text.
void AddGale()
{
    // The rope is "line" in English and "corde" in French, in passages 5 and 6 and again on the
    // card "They have the line!". Keep one word for it in each language, or the card will seem to
    // speak of something else. Passage 4 gives the number of sailors as three.
    AddTerms({
        {"story.gale.1", "That night Dorrimund counted the boats home.\nShe counted twice.\nThere was one too few.",
         "Cette nuit-là, Dorrimund compta les bateaux.\nElle les compta deux fois.\nIl en manquait un."},
        {"story.gale.2", "“Stay indoors,” Corvel told Mr Ombry.\nMr Ombry came anyway.",
         "«\u00A0Reste à l’abri\u00A0», dit Corvel à M.\u00A0Ombry.\nM.\u00A0Ombry vint quand même."},
        {"story.gale.3",
         "They passed the ribs of the old wreck.\nCorvel had always liked to play there.\nTonight he did not look.",
         "Ils longèrent les membrures de la vieille épave.\nCorvel avait toujours aimé y jouer.\nCe soir-là, il "
         "détourna "
         "les yeux."},
        {"story.gale.4", "There! A lamp, far out, going up and down.\nThree sailors, and no way through the rocks.",
         "Là\u202F! Une lampe, au large, qui montait et plongeait.\nTrois marins, et pas de passage entre les "
         "rochers."},
        {"story.gale.5", "No boat could reach them.\nNo arm could throw a line so far.\nIt would take wings.",
         "Aucun bateau ne pouvait les atteindre.\nAucun bras ne lancerait une corde si loin.\nIl aurait fallu des "
         "ailes."},
        {"story.gale.6", "“You don’t have to,” said Corvel.\nMr Ombry had already picked up the line.",
         "«\u00A0Tu n’es pas obligé\u00A0», dit Corvel.\nM.\u00A0Ombry avait déjà pris la corde."},
    });
}

// Adds the seven autumn passages, one more than each of the three chapters before it. The numbers
// run on without a gap, so a passage put in the middle means renumbering those after it in both
// the keys and whatever asks for them.
void AddReeds()
{
    // The languages may split a passage differently. Passage 6 has two lines in English but three
    // in French, one for each sentence. In passage 7 the English closes its quotes around "he
    // said" and opens them again, while the French keeps "dit-il" inside a single pair of
    // guillemets. That is ordinary French usage, not a missing mark.
    AddTerms({
        {"story.reeds.1",
         "The sailors brought Mr Ombry a fish every day\nuntil the reeds turned gold.\nHe bore his fame well.",
         "Les marins lui offrirent un poisson par jour\njusqu’à ce que les roseaux jaunissent.\nLa gloire allait bien "
         "à M.\u00A0Ombry."},
        {"story.reeds.2",
         "It was time for the flock to go south.\nBut they were young birds, and did not know the way,\nso they "
         "waited.",
         "Il était temps pour la troupe de partir au sud.\nMais ces jeunes oiseaux ignoraient la route,\nalors ils "
         "attendaient."},
        {"story.reeds.3", "One evening the sign was lying in the mud,\nand there were boot marks all around it.",
         "Un soir, l’écriteau gisait dans la vase,\navec des traces de bottes tout autour."},
        {"story.reeds.4", "Wooden ducks. A screen to hide behind.\nHunters, and they would be back at first light.",
         "Des canards de bois. Un affût de roseaux.\nDes chasseurs. Ils reviendraient à l’aube."},
        {"story.reeds.5",
         "Corvel shouted and waved his arms.\nThe flock only looked at him.\nThey would follow nobody but one of their "
         "own.",
         "Corvel cria, agita les bras.\nLes oiseaux se contentèrent de le regarder.\nIls ne suivraient que l’un des "
         "leurs."},
        {"story.reeds.6", "Mr Ombry knew the way. He had always known it.\nHe was only waiting for Corvel to see.",
         "M.\u00A0Ombry connaissait la route.\nIl l’avait toujours connue.\nIl attendait seulement que Corvel "
         "comprenne."},
        {"story.reeds.7", "Corvel looked at him for a long time.\n“Go on, then,” he said. “Show them.”",
         "Corvel le regarda longuement.\n«\u00A0Allez, va, dit-il. Montre-leur.\u00A0»"},
    });
}

// Adds the last five passages. The fifth is only the closing words, "The End" or "Fin", so a new
// passage of story belongs before it and moves it to a higher number.
void AddEnding()
{
    // Passages 2, 3 and 4 answer the dawn and noon chapters, so compare them with those before
    // rewording. In passage 2 the French guillemets open on the second line and close at the end
    // of the third, so moving a line break must not drop either one. Passage 1 has three lines in
    // English and two in French.
    AddTerms({
        {"story.ending.1",
         "When the hunters came,\nthere was nothing in the reeds but wind,\nand a boy who would not say a word.",
         "Les chasseurs ne trouvèrent dans les roseaux\nque du vent, et un garçon qui ne dit pas un mot."},
        {"story.ending.2",
         "All winter there was one line of footprints.\n“A guest is someone who may leave,” said Dorrimund.\n“So if "
         "he comes back, you will know he chose to.”",
         "Tout l’hiver, il n’y eut qu’une file d’empreintes.\n«\u00A0Un invité est libre de partir, dit "
         "Dorrimund.\nAlors, "
         "s’il revient, tu sauras qu’il l’a choisi.\u00A0»"},
        {"story.ending.3",
         "Corvel still got up before the sun.\nAnd every morning, just in case, he whistled:\ntwo notes, going up.",
         "Corvel se levait toujours avant le soleil.\nEt chaque matin, à tout hasard, il sifflait\u00A0:\ndeux notes "
         "qui "
         "montent."},
        {"story.ending.4", "One morning in spring,\nsomebody happened to be going the same way.",
         "Un matin de printemps,\nquelqu’un passa, par pur hasard, du même côté."},
        {"story.ending.5", "The End", "Fin"},
    });
}

} // namespace

// Hands over everything in this file. A new chapter needs its own call here, since nothing outside
// can reach the helpers and its words would otherwise stay out of the table.
void AddStoryText()
{
    AddTerms({
        {"hub.hint.walk", "Hold the arrows or the stick to walk, or press and hold beside Corvel.",
         "Pour marcher, maintenez les flèches ou le stick, ou appuyez longuement près\u00A0de\u00A0Corvel."},
        {"hub.hint.play", "Tap, Space or A to play", "Jouer\u00A0: cliquer, Espace ou A"},
        {"hub.hint.again", "Play again: tap, Space or A", "Rejouer\u00A0: cliquer, Espace ou A"},
        {"hub.hint.go_on", "Tap, Space or A to go on", "La suite\u00A0: cliquer, Espace ou A"},
    });
    // The calls follow the story for the reader's sake. Passages are told apart by chapter and
    // number in their keys, so the order of the calls does not set the order of the tale.
    AddDawn();
    AddNoon();
    AddGale();
    AddReeds();
    AddEnding();
}

} // namespace content
