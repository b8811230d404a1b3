/*
 * Works out the levels that courses reach and the levels in use. A shared helper resolves a
 * course's lessons with a teacher into groups, classes and parts; NiveauxDuCours turns these into
 * level numbers, and EstCoursPondereCycleTerminal tests the classes behind them. Other methods
 * scan the level table and keep or count the levels that classes, history rows, forecast classes
 * or MEFs refer to.
 */
#include "school/requetes/RequetesNiveau.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/ListesRessources.h"
#include "school/enseignements/RelationClasseMEF.h"
#include "school/familles/Historique.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesDiscipline.h"
#include "school/tables/TableEcole.h"
#include "school/types/DateEffet.h"

using G = TypeGenreRessource;

namespace {

// The groups, classes and parts a course's lessons with a teacher hold, the components
// of its groups left out.
TypeEnsemblesRessources RessourcesDuCoursAvecProfesseur(const TRequetesCoursDeRessource &AR,
                                                        uint32_t ACours, uint32_t AProfesseur,
                                                        TypeDomaine ADomaine) {
    TypeEnsemblesRessources r;
    AR.RemplirRessourcesDuCours(TypeDateEffet::MakeIgnore, G::Classe, true, ACours, G::Professeur,
                                AProfesseur, false, false, false, false, ADomaine, true, r);
    return r;
}

} // namespace

TCardinalDynArray TRequetesNiveau::NiveauxDuCours(uint32_t ACours, uint32_t AProfesseur,
                                                  TypeDomaine ADomaine) const {
    const TypeEnsemblesRessources r =
        RessourcesDuCoursAvecProfesseur(FCoursDeRessource, ACours, AProfesseur, ADomaine);
    const uint32_t nonDesigne = FNiveaux.NumeroNiveauDOrigine(OCN_Util_NonDesigne);
    TCardinalDynArray niveaux;
    // A group's level must exist in the table and not be the undesignated one. Classes and parts
    // below drop only 0, so an undesignated level carried by a class stays in the result.
    for (const uint32_t g : r[G::Groupe])
        if (const uint32_t n = FGroupes.GetNumeroNiveau(g); FNiveaux.Existe(n) && n != nonDesigne)
            niveaux.append(n);
    for (const uint32_t c : r[G::Classe])
        if (const uint32_t n = FClasses.GetNumeroNiveau(c)) niveaux.append(n);
    // A part takes the level of its class.
    for (const uint32_t p : r[G::PartieDivision])
        if (const uint32_t n = FClasses.GetNumeroNiveau(FParties.GetNumeroClasse(p)))
            niveaux.append(n);
    // One level can come from several resources: a group at level 3 and two classes at level 5
    // give 3, 5, 5, reduced to 3, 5.
    TrierSansDoublons(niveaux);
    return niveaux;
}

TCardinalDynArray
TRequetesNiveau::CoursDuProfesseurDansMatiereEtNiveau(uint32_t AProfesseur, uint32_t AMatiere,
                                                      uint32_t ANiveau, TypeEnsembleStatut AStatuts,
                                                      TypeDomaine ADomaine) const {
    TCardinalDynArray res;
    const TypeEnsembleCardinal cours =
        FCoursDeRessource.CoursDeRessource(TypeDateEffet::MakeIgnore, G::Professeur, AProfesseur,
                                           ADomaine, AStatuts, {}, false, false);
    for (const uint32_t c : cours) {
        // The subject is the one this teacher has in the course. Testing it first avoids resolving
        // the resources of courses that fail it.
        if (FCoursDeRessource.MatiereDeRessourceDansCours(
                TypeDateEffet::MakeIgnore, c, G::Professeur, AProfesseur, ADomaine) != AMatiere)
            continue;
        if (NiveauxDuCours(c, AProfesseur, ADomaine).contains(ANiveau)) res.append(c);
    }
    TrierSansDoublons(res);
    return res;
}

bool TRequetesNiveau::EstNiveauUtilise(uint32_t ANiveau) const {
    // 0 stands for no level, so it is refused before the class index is asked about it.
    if (ANiveau == 0) return false;
    return !FClasses.ClassesAvecNumeroNiveau(ANiveau).isEmpty() ||
           FHistoriques.HistoriquesDeNiveau(ANiveau).Count() > 0;
}

TCardinalDynArray TRequetesNiveau::NiveauxUtilises() const {
    TCardinalDynArray r;
    for (const uint32_t n : FNiveaux.TousLesNumeros())
        if (EstNiveauUtilise(n)) r.append(n);
    return r;
}

TCardinalDynArray TRequetesNiveau::NiveauxAffichables() const {
    TCardinalDynArray r;
    // Walking the table itself gives its own order. Get needs no null test because the numbers
    // come from that table.
    for (const uint32_t n : FNiveaux) {
        // History rows do not count here, unlike in EstNiveauUtilise: a predefined level known to
        // history alone is used but not displayable.
        if (FNiveaux.Get(n)->OrigineCreation == OCN_Utilisateur ||
            !FClasses.ClassesAvecNumeroNiveau(n).isEmpty() ||
            !FClassesPrev.ClassesPrevDeNiveau(n).isEmpty())
            r.append(n);
    }
    return r;
}

TCardinalDynArray TRequetesNiveau::ClassesDuNiveau(uint32_t ANiveau) const {
    return FClasses.ClassesAvecNumeroNiveau(ANiveau);
}

int32_t TRequetesNiveau::NombreNiveauxAvecMEF() const {
    int32_t nombre = 0;
    // Levels are counted, not MEFs: a level with three MEFs adds 1.
    for (const uint32_t n : FNiveaux.TousLesNumeros())
        if (!FMEFs.MEFsDuNiveau(n).isEmpty()) ++nombre;
    return nombre;
}

QString TRequetesNiveau::LibelleNiveauDuGroupe(uint32_t AGroupe) const {
    const TypeGroupe *g = FGroupes.Get(AGroupe);
    // The undesignated level is not filtered out here, so such a group gets that level's label.
    return g ? FNiveaux.GetLibelle(g->NumeroNiveau) : QString();
}

bool TRequetesNiveau::EstClasseCycleTerminal(uint32_t AClasse) const {
    const uint32_t niveau = FClasses.GetNumeroNiveau(AClasse);
    // The test on 0 stops a class without level from matching a predefined level whose number
    // would also come back as 0.
    const bool dernieresAnnees =
        niveau != 0 && (niveau == FNiveaux.NumeroNiveauDOrigine(OCN_Pre_1ERE) ||
                        niveau == FNiveaux.NumeroNiveauDOrigine(OCN_Pre_TERMINALE));
    const TCardinalDynArray mefs = FClassesMEF.MEFsDeLaClasse(AClasse);
    // With no MEF to consult, the level alone decides.
    if (dernieresAnnees && mefs.isEmpty()) return true;
    for (const uint32_t mef : mefs) {
        // The flag is reset for each MEF so that one answer does not leak into the next. A
        // terminal-cycle MEF is enough whatever the level; one outside the list falls back on the
        // level. A class of the last two years whose MEFs are all listed but not terminal gives
        // false.
        bool horsListe = false;
        if (FMEFs.EstMEFCycleTerminal(mef, horsListe)) return true;
        if (dernieresAnnees && horsListe) return true;
    }
    return false;
}

bool TRequetesNiveau::EstCoursPondereCycleTerminal(uint32_t ACours, uint32_t AProfesseur) const {
    // The discipline is checked before the costlier step of resolving the course's resources.
    if (!FDisciplines.DisciplineOuvrantPonderation(ACours, AProfesseur)) return false;
    TypeDomaine annee;
    // The caller gives no weeks, so the search domain is built here, from 1 to 62.
    annee.AjouterIntervalle(1, 62);
    const TypeEnsemblesRessources r =
        RessourcesDuCoursAvecProfesseur(FCoursDeRessource, ACours, AProfesseur, annee);
    for (const uint32_t c : r[G::Classe])
        if (EstClasseCycleTerminal(c)) return true;
    for (const uint32_t p : r[G::PartieDivision])
        if (EstClasseCycleTerminal(FParties.GetNumeroClasse(p))) return true;
    return false;
}
