/*
 * Chooses between the parents' and the teachers' meeting settings by a kind number, and gives a
 * new base its legends in the interface language.
 */
#include "school/parametres/ParametresRencontres.h"

#include "core/socle/ChaineRessource.h"

// The optional wish is worded from the other side: the parents' legend says the meeting depends on
// the teacher, the teachers' that it depends on the parent. The other three texts serve both.
TAV_RESSOURCE(ParametresVuz_Rencontres, RS_FacultatifParent,
              "La rencontre aura lieu uniquement si le professeur le souhaite")
TAV_RESSOURCE(ParametresVuz_Rencontres, RS_FacultatifProf,
              "La rencontre aura lieu uniquement si le responsable le souhaite")
TAV_RESSOURCE(ParametresVuz_Rencontres, RS_Souhaite,
              "La rencontre aura lieu dans la mesure du possible")
TAV_RESSOURCE(ParametresVuz_Rencontres, RS_Indispensable, "La rencontre aura lieu en priorité")
TAV_RESSOURCE(ParametresVuz_Rencontres, RS_PasRencontre, "La rencontre n'aura pas lieu")

TAV_BLOC_DEFINITIONS(Rencontres)

bool TParametresRencontres::AutoriserPasDeRencontreSelonGenre(int32_t AGenre) {
    // No kind is refused: 1 gives the teachers' flag, while 0, 2 or -1 give the parents'.
    return AGenre == 1 ? GetAutoriserPasDeRencontreProf() : GetAutoriserPasDeRencontreParent();
}

QString TParametresRencontres::LegendeSelonGenre(int32_t AGenre, TypeVoeuRencontre AVoeu) {
    // AVoeu is the index in the chosen table, declared for 0 to 3.
    return AGenre == 1 ? GetLegendesProf(AVoeu) : GetLegendesParent(AVoeu);
}

void TParametresRencontres::InitialiserNouvelleBase() {
    FAutoriserPasDeRencontreParent = false;
    FAutoriserPasDeRencontreProf = false;
    // Set apart from the loop below because this wish is the one whose text differs between the
    // two tables.
    FLegendesParent[Facultatif] =
        ChargerChaineRessourceTraduite(ParametresVuz_Rencontres_RS_FacultatifParent);
    FLegendesProf[Facultatif] =
        ChargerChaineRessourceTraduite(ParametresVuz_Rencontres_RS_FacultatifProf);
    // Each pointer is to the first element of a member table, so writing through it fills the
    // table itself. With Facultatif set above, the four entries of both tables are filled.
    for (QString *legendes : {FLegendesParent, FLegendesProf}) {
        legendes[Souhaite] = ChargerChaineRessourceTraduite(ParametresVuz_Rencontres_RS_Souhaite);
        legendes[Indispensable] =
            ChargerChaineRessourceTraduite(ParametresVuz_Rencontres_RS_Indispensable);
        legendes[PasRencontre] =
            ChargerChaineRessourceTraduite(ParametresVuz_Rencontres_RS_PasRencontre);
    }
}
