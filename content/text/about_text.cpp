/*
 * Supplies the words of the about pages in English and French. A short entry such as
 * "about.corvel" holds a title, and the entry with ".body" added to its key holds the long text
 * that belongs to it; "about.settings" is a title alone. Everything goes to the text table in a
 * single call, so the titles and bodies can be found there only after AddAboutText has run.
 */
#include "content/text/text_table.h"

namespace content {

// Keys tie a title to its body by spelling alone, and nothing here checks that both exist, so a
// new page needs two entries and a renamed one two changes. Names of people and places are the
// same in both languages, but still fill both columns. The two versions of a body keep the same
// shape, five paragraphs each, and the credits list the same eight lines of libraries in both. A
// change to one language therefore calls for the same change in the other, above all in the
// credits, where the fonts, their licence and the libraries are named twice.
void AddAboutText()
{
    AddTerms({
        {"about.settings", "Settings", "Réglages"},
        {"about.corvel", "Corvel", "Corvel"},
        {"about.dorrimund", "Dorrimund", "Dorrimund"},
        {"about.pellomar", "Pellomar", "Pellomar"},
        {"about.credits", "Credits", "Générique"},

        {"about.corvel.body",
         "Corvel is ten, or thereabouts. He owns one red shirt, a bucket with a mended handle, and no shoes that he "
         "can remember.\n\n"
         "He cannot do long division, but he can tell from the smell of the morning which way the wind will turn, and "
         "he knows every place on the flats where the cockles hide.\n\n"
         "For a long while he had nobody to tell these things to. Then one day a pelican walked up the beach, looked "
         "him over from head to toe, and sat down beside him as if they had an appointment.\n\n"
         "Anyone so solemn, Corvel felt, ought to be called Mister. The rest of the name came from the noise that the "
         "bird made after a good fish.\n\n"
         "They have been seen apart since then, but not often, and never for long.",
         "Corvel a dix ans, ou à peu près. Il possède une chemise rouge, un seau à l’anse réparée, et pas de "
         "chaussures, autant qu’il s’en souvienne.\n\n"
         "Il ne sait pas poser une division, mais il devine à l’odeur du matin de quel côté le vent va tourner, et il "
         "connaît tous les coins de la grève où se cachent les coques.\n\n"
         "Longtemps, il n’a eu personne à qui raconter tout cela. Puis un jour, un pélican a remonté la plage, l’a "
         "examiné de la tête aux pieds et s’est assis près de lui, comme s’ils avaient rendez-vous.\n\n"
         "Quelqu’un d’aussi solennel, pensa Corvel, méritait qu’on l’appelle Monsieur. Le reste du nom vient du bruit "
         "que faisait l’oiseau après un bon poisson.\n\n"
         "Depuis, on les a parfois vus l’un sans l’autre, mais rarement, et jamais longtemps."},

        {"about.dorrimund.body",
         "Dorrimund mends the nets of every boat on the coast, and is paid mostly in fish and news. She is Corvel’s "
         "aunt, and the hut is hers.\n\n"
         "She built it from whatever the sea had finished with. The door was once a hatch, the table was once a door, "
         "and one of the rafters still has half a ship’s name on it.\n\n"
         "She says little before noon and not much more after. What she does say tends to be useful: never turn your "
         "back on a wave; a knot you cannot undo is a bad knot; feed a guest first and ask questions later.\n\n"
         "It was the last of these that Corvel quoted on the day he brought home a pelican.\n\n"
         "On rough nights she hangs a lamp on the gable and sits up until every boat is counted.",
         "Dorrimund ravaude les filets de tous les bateaux de la côte, et on la paie surtout en poissons et en "
         "nouvelles. C’est la tante de Corvel, et la cabane est à elle.\n\n"
         "Elle l’a bâtie avec ce dont la mer ne voulait plus. La porte avait été une écoutille, la table une porte, et "
         "l’une des poutres porte encore la moitié d’un nom de navire.\n\n"
         "Elle parle peu avant midi, et guère plus après. Ce qu’elle dit sert toujours\u00A0: ne tourne jamais le dos "
         "à une vague\u202F; un nœud qu’on ne peut défaire est un mauvais nœud\u202F; nourris ton hôte d’abord, "
         "questionne-le ensuite.\n\n"
         "C’est ce dernier conseil que Corvel lui a rappelé le jour où il a ramené un pélican.\n\n"
         "Les nuits de gros temps, elle accroche une lampe au pignon et veille jusqu’à ce que tous les bateaux soient "
         "rentrés."},

        {"about.pellomar.body",
         "Pellomar is the name of the whole long shore, from the cockle flats in the east to the reed beds where the "
         "sun goes down.\n\n"
         "Maps show it as a thin yellow line, and they are always a little wrong, because the wind moves the dunes "
         "about a hand’s breadth every night.\n\n"
         "On one side is the open sea. On the other lies still, shallow water, where thousands of birds come each "
         "year to rest and raise their young. That part is a sanctuary, and nobody may hunt there. Most people "
         "remember this.\n\n"
         "There is no road. To get to Pellomar you walk along the beach until the footprints stop, and then you walk "
         "a bit further.\n\n"
         "The tide tidies it twice a day, so it always looks as if you were the first to find it.",
         "Pellomar, c’est le nom de tout ce long rivage, depuis les bancs de coques, à l’est, jusqu’aux roselières où "
         "le soleil se couche.\n\n"
         "Les cartes en font un mince trait jaune, et elles se trompent toujours un peu, car le vent déplace les "
         "dunes de la largeur d’une main chaque nuit.\n\n"
         "D’un côté, c’est le large. De l’autre s’étend une eau calme et peu profonde, où des milliers d’oiseaux "
         "viennent chaque année se reposer et élever leurs petits. C’est une réserve, et nul ne peut y chasser. "
         "Presque tout le monde s’en souvient.\n\n"
         "Il n’y a pas de route. Pour arriver à Pellomar, on suit la plage jusqu’à ce que les traces de pas "
         "s’arrêtent, puis on marche encore un peu.\n\n"
         "La marée y fait le ménage deux fois par jour, si bien qu’on croit toujours être le premier à le découvrir."},

        {"about.credits.body",
         "The story, the pictures, the music and the engine were all made for this game.\n\n"
         "The words are set in Vollkorn, by Friedrich Althausen, and Quicksand, by Andrew Paglinawan, both under the "
         "SIL Open Font License.\n\n"
         "The game stands on these free libraries, with thanks to the people who make them:\n\n"
         "SDL, libepoxy and GLM for the window and the picture\n"
         "OpenAL Soft for the sound\n"
         "Bullet for everything that falls\n"
         "Recast and Detour for finding the way\n"
         "FreeType, Fontconfig and ICU for the letters\n"
         "stb, giflib and libtheora for images and film\n"
         "Dear ImGui for the developer windows\n"
         "OpenSSL, JSON for Modern C++, Boost, fmt and CLI11 for the housekeeping\n\n"
         "And thank you for walking with us.",
         "L’histoire, les images, la musique et le moteur ont tous été faits pour ce jeu.\n\n"
         "Les textes sont composés en Vollkorn, de Friedrich Althausen, et en Quicksand, d’Andrew Paglinawan, tous "
         "deux sous licence SIL Open Font.\n\n"
         "Le jeu repose sur ces bibliothèques libres, dont nous remercions les auteurs\u00A0:\n\n"
         "SDL, libepoxy et GLM pour la fenêtre et l’image\n"
         "OpenAL Soft pour le son\n"
         "Bullet pour tout ce qui tombe\n"
         "Recast et Detour pour trouver son chemin\n"
         "FreeType, Fontconfig et ICU pour les lettres\n"
         "stb, giflib et libtheora pour les images et la vidéo\n"
         "Dear ImGui pour les fenêtres de développement\n"
         "OpenSSL, JSON for Modern C++, Boost, fmt et CLI11 pour l’intendance\n\n"
         "Et merci d’avoir marché avec nous."},
    });
}

} // namespace content
