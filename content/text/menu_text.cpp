/*
 * Puts the words of the title, start-up, menu, place selection and settings screens into the text
 * table in English and French. Everything goes through one AddTerms call, made from LoadTextTable
 * at start-up. The hub prefix is shared with the walking hints in the story text, so its keys must
 * be unique across both.
 */
#include "content/text/text_table.h"

namespace content {

// Runs once per load of the table: a second call would find its own keys already there, and
// AddTerms would log an error for each row.
void AddMenuText()
{
    AddTerms({
        {"game.title.first", "Corvel", "Corvel"},
        {"game.title.second", "and Mr Ombry", "et M.\u00A0Ombry"},
        {"game.tagline", "A story of the shore", "Une histoire du rivage"},

        {"boot.press_any_button", "Press any button", "Appuyez sur un bouton"},
        {"boot.loading", "Loading...", "Chargement..."},

        {"common.wait", "One moment...", "Un instant..."},
        {"common.continue", "Continue", "Continuer"},

        {"menu.new_game", "New game", "Nouvelle partie"},
        {"menu.remember", "Remember", "Souvenirs"},
        {"menu.about", "About and settings", "À propos et réglages"},
        {"menu.quit", "Quit", "Quitter"},
        {"menu.title", "Title screen", "Écran titre"},
        {"minigame.how_to_play", "How to play: the ? button, H, or Start",
         "Comment jouer\u00A0: le bouton ?, H ou Start"},
        {"minigame.help_waits", "The game waits while help is open.", "Le jeu attend tant que l’aide est ouverte."},
        {"menu.start", "Walk on", "Reprendre la route"},
        {"menu.sign_out", "Ctrl+Shift+Delete signs out and erases all progress",
         "Ctrl+Maj+Suppr vous déconnecte et efface toute la progression"},

        {"remember.places", "Places", "Lieux"},
        {"remember.pastimes", "Pastimes", "Passe-temps"},
        {"remember.again", "Open a card to go back and play it again", "Ouvrez une carte pour y retourner et rejouer"},
        {"select.title", "Where to?", "Où aller\u202F?"},

        {"hub.act_one", "The hut at dawn", "La cabane à l’aube"},
        {"hub.act_two", "The shore at noon", "La plage à midi"},
        {"hub.sailors", "The night of the gale", "La nuit de tempête"},
        {"hub.hunters", "Among the reeds", "Dans les roseaux"},

        {"settings.music", "Music", "Musique"},
        {"settings.effects", "Sounds", "Sons"},
        {"settings.language", "Language", "Langue"},
    });
}

} // namespace content
