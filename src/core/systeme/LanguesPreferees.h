#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// Language identifiers of the platform's language lists (0x040C French, 0x0409 English of
// the United States...); the low 10 bits are the primary language.
using TListeLangues = QList<uint16_t>;

// The program's preferred interface languages, for the process and for the calling thread,
// and the full fallback list read back. The user's languages come from LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG.
void DefinirLanguesProcessus(const TListeLangues &ALangues);
void DefinirLanguesThread(const TListeLangues &ALangues);
TListeLangues LireLanguesThread();
// The thread's languages, the process's, then the user's, without repetition; when that is
// empty, the user's default language and its primary language.
TListeLangues LanguesPreferees();

// The text form of a list: four upper-case hexadecimal digits per identifier, each followed
// by a null character, and one more null character at the end.
QString ListeVersMui(const TListeLangues &ALangues);
TListeLangues MuiVersListe(const QString &ATexte, int ANombre);

// The identifier of a locale name ("fr_FR.UTF-8", "de", "pt-BR"), 0 when unknown.
uint16_t IdentifiantLangue(const QString &ANomLocale);
// The user's languages in order of preference.
TListeLangues LanguesUtilisateur();
// The first of the user's languages; French when the environment names none this program
// knows, as the program's own locale is French whatever the machine.
uint16_t LangueParDefautUtilisateur();
