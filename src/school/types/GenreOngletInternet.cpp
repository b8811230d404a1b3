/*
 * Builds the type information of TypeGenreOngletInternet by hand, because only some of its
 * ordinals have a name of their own. Info first gives every ordinal a generated name made of its
 * number, then writes the names of the table over those at their positions. The result is built
 * once, on the first call, and shared by all later calls. The table and NombreGenresOngletInternet
 * must agree: each number listed has to be below that count.
 */
#include "school/types/GenreOngletInternet.h"

#include <QString>

namespace {
// Ties one tab ordinal to its name.
struct TypeNomOnglet {
    // Used as an index into the list of names, so it must lie between 0 and
    // NombreGenresOngletInternet - 1.
    int Numero;
    // Points to a literal, which lives as long as the program, and must end with a null character
    // because the conversion to QString is given no length.
    const char16_t *Nom;
};
// The gaps are allowed: 1, 4 and 21, for example, have no row and keep their generated names. Rows
// are found by their number and not by their place, so the increasing order only helps the reader.
// A number listed twice would raise no error, and the later row would win.
constexpr TypeNomOnglet NomsOnglets[] = {{0, u"Onglet_General_Racine"},
                                         {2, u"Onglet_General_VieEtablissement"},
                                         {3, u"Onglet_General_Notes"},
                                         {5, u"Onglet_General_DirIzirorar"},
                                         {6, u"Onglet_General_MesDonnees"},
                                         {7, u"Onglet_Accueil"},
                                         {8, u"Onglet_Informations"},
                                         {9, u"Onglet_Agenda"},
                                         {10, u"Onglet_Menus"},
                                         {11, u"Onglet_Vacances"},
                                         {12, u"Onglet_Releve"},
                                         {13, u"Onglet_Bulletin"},
                                         {14, u"Onglet_Orientation"},
                                         {15, u"Onglet_Saisie_Orientation"},
                                         {16, u"Onglet_EmploiDuTemps"},
                                         {17, u"Onglet_CahierDeTexte"},
                                         {18, u"Onglet_General_Remplacements"},
                                         {19, u"Onglet_DirIzirorar_Recapitulatif"},
                                         {20, u"Onglet_Dossier"},
                                         {22, u"Onglet_CompteEleve"},
                                         {34, u"Onglet_FicheBrevet"},
                                         {36, u"Onglet_InfoMedicale"},
                                         {37, u"Onglet_EquipePedagogique"},
                                         {38, u"Onglet_General_GraphiqueResultat"},
                                         {39, u"Onglet_General_Resultats"},
                                         {40, u"Onglet_General_Orientations"},
                                         {41, u"Onglet_ConseilDeClasse"},
                                         {42, u"Onglet_Saisie_AppreciationDeFinDeStage"},
                                         {44, u"Onglet_SuiviPluriannuel"},
                                         {45, u"Onglet_Competences_Releve"},
                                         {49, u"Onglet_InfosPerso"},
                                         {52, u"Onglet_General_Stage"},
                                         {55, u"Onglet_General_Competences"},
                                         {58, u"Onglet_General_EquipePedagogique"},
                                         {61, u"Onglet_General_CahierDeTextes"},
                                         {69, u"Onglet_Entreprise"},
                                         {83, u"Onglet_LivretScolaire_Fiche"},
                                         {88, u"Onglet_CDT_TAF"},
                                         {89, u"Onglet_CDT_Contenu"},
                                         {90, u"Onglet_General_Rencontre"},
                                         {91, u"Onglet_Rencontre_Indisponibilites"},
                                         {92, u"Onglet_Rencontre_Desiderata"},
                                         {94, u"Onglet_General_Rencontre_Planning"},
                                         {95, u"Onglet_CDT_QCM"},
                                         {98, u"Onglet_Saisie_OffresStage"},
                                         {99, u"Onglet_RessourcePedagogique"},
                                         {100, u"Onglet_BulletinCompetences"},
                                         {101, u"Onglet_OffresStage"},
                                         {104, u"Onglet_Casier_MonCasier"},
                                         {111, u"Onglet_Graphique_Profil"},
                                         {112, u"Onglet_Graphique_Evolution"},
                                         {118, u"Onglet_Remplacements_Grille"},
                                         {119, u"Onglet_Remplacements_Tableau"},
                                         {120, u"Onglet_Rencontre_Planning_Liste"},
                                         {121, u"Onglet_Rencontre_Planning_Grille"},
                                         {131, u"Onglet_Messagerie"},
                                         {132, u"Onglet_General_Messagerie"},
                                         {137, u"Onglet_AutorisationSortie"},
                                         {148, u"Onglet_DocumentsATelecharger"},
                                         {195, u"Onglet_EvaluationAccueilStage"},
                                         {198, u"Onglet_DernieresNotes"},
                                         {201, u"Onglet_DernieresEvaluations"},
                                         {217, u"Onglet_General_BulletinsEleveClasse"},
                                         {218, u"Onglet_General_BulletinCompetencesEleveClasse"},
                                         {219, u"Onglet_BulletinCompetencesClasse"},
                                         {227, u"Onglet_BulletinAnneesPrec_Note"},
                                         {228, u"Onglet_BulletinAnneesPrec_Competence"}};
} // namespace

// Returns the address of a static object, so the pointer stays valid after the call and the caller
// must not delete it.
const TInfoType *TInfoTypeDe<TypeGenreOngletInternet>::Info() {
    // The lambda lets the object be filled step by step and still be const afterwards. The
    // language runs this initialisation only once, even when several threads make the first call
    // together.
    static const TInfoType i = [] {
        // The bounds are inclusive, hence the count less one: the ordinals run from 0 to
        // NombreGenresOngletInternet - 1.
        TInfoType r = DetailInfoType::Ordinal(u"TypeGenreOngletInternet", TypeKind::tkEnumeration,
                                              int32_t(sizeof(TypeGenreOngletInternet)), false, 0,
                                              NombreGenresOngletInternet - 1);
        // This pass must come first and cover every ordinal, since it creates the entries that the
        // next loop replaces. Each name is appended at the position equal to its ordinal.
        for (int n = 0; n < NombreGenresOngletInternet; ++n)
            r.NomsValeurs.append(QStringLiteral("Onglet_") + QString::number(n));
        // Replaces entries without adding any, so the list keeps one name for each ordinal. Entry
        // 7 goes from Onglet_7 to Onglet_Accueil, while entry 4 stays Onglet_4.
        for (const TypeNomOnglet &o : NomsOnglets)
            r.NomsValeurs[o.Numero] = QString::fromUtf16(o.Nom);
        return r;
    }();
    return &i;
}
