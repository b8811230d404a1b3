/*
 * Decides how far a programme element or chapter is still its owner's alone, and lists the
 * elements worked for a report. Use is read from two kinds of marks, those of a service and period
 * in the report and those of a homework-book entry, and the report marks are looked at first. The
 * reservation checks go from chapter to element to marks, stop at the first objection and hand its
 * code back through ACode. Nothing is modified here.
 */
#include "school/cahierdetextes/RequetesElementsProgramme.h"

#include "core/conteneurs/Domaine.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/cahierdetextes/ElementProgramme.h"
#include "school/cahierdetextes/EltPgmTravailleBulletin.h"
#include "school/cahierdetextes/EltPgmTravailleCDT.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/Service.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresNotation.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/GAEV.h"
#include "school/types/GenreRessource.h"

namespace {

// Reasons handed back through ACode. CodeReserve is the one value that means no objection, and the
// others say what stands in the way. Callers receive the bare number, so renumbering would change
// what they read.
constexpr uint8_t CodeBulletin = 0;
constexpr uint8_t CodeCahierDeTexte = 1;
constexpr uint8_t CodeReserve = 2;
constexpr uint8_t CodeAutreChapitre = 3;
constexpr uint8_t CodeAutreElement = 4;
constexpr uint8_t CodeMinistere = 5;
constexpr uint8_t CodeSuggestions = 6;

// A separate scale for the state of work: 2 means not worked here but reserved among the codes
// above, so the two sets must not be mixed.
constexpr uint8_t EtatBulletin = 0;
constexpr uint8_t EtatCahierDeTexte = 1;
constexpr uint8_t EtatNonTravaille = 2;

} // namespace

// All collaborators are held by reference and must outlive this object.
TRequetesElementsProgramme::TRequetesElementsProgramme(
    TParametresNotation &ANotation, TXiBulletin &ABulletins, TXiCahierDeTexte &ACahiersDeTexte,
    TXiChapitreEltPgm &AChapitres, TXiClasse &AClasses, TXiCours &ACours,
    TXiElementProgramme &AElements, TXiEltPgmTravailleBulletin &AMarquesBulletin,
    TXiEltPgmTravailleCDT &AMarquesCDT, TXiGroupe &AGroupes, TXiMatiere &AMatieres,
    TXiMetaMatiere &AMetaMatieres, TXiPalier &APaliers, TXiPartieDeClasse &AParties,
    TXiPeriodeNotation &APeriodes, TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs,
    TXiRelationCoursRessource &ARelationsCours, TXiRelationGroupeComposante &ACompositions,
    TXiRelationPeriodeNotationClasse &APeriodesClasses, TXiService &AServices,
    TRequetesBulletin &ARequetesBulletin, TRequetesCahierDeTexte &ARequetesCahierDeTexte,
    TRequetesCours &ARequetesCours, TRequetesMatiere &ARequetesMatiere,
    TRequetesServiceNotation &ARequetesServiceNotation, TRequetesEleve &ARequetesEleve)
    : FNotation(ANotation), FBulletins(ABulletins), FCahiersDeTexte(ACahiersDeTexte),
      FChapitres(AChapitres), FClasses(AClasses), FCours(ACours), FElements(AElements),
      FMarquesBulletin(AMarquesBulletin), FMarquesCDT(AMarquesCDT), FGroupes(AGroupes),
      FMatieres(AMatieres), FMetaMatieres(AMetaMatieres), FPaliers(APaliers), FParties(AParties),
      FPeriodes(APeriodes), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FRelationsCours(ARelationsCours), FCompositions(ACompositions),
      FPeriodesClasses(APeriodesClasses), FServices(AServices),
      FRequetesBulletin(ARequetesBulletin), FRequetesCahierDeTexte(ARequetesCahierDeTexte),
      FRequetesCours(ARequetesCours), FRequetesMatiere(ARequetesMatiere),
      FRequetesServiceNotation(ARequetesServiceNotation), FRequetesEleve(ARequetesEleve) {}

// Looks for one report mark whose period PeriodeDeService finds for the mark's service. Marks from
// the homework book are not consulted, so an element worked only there answers false.
bool TRequetesElementsProgramme::EstTravailleSurPeriodeNotee(uint32_t AElement) const {
    for (const uint32_t n : FMarquesBulletin.DeElementProgramme(AElement)) {
        const TypeEltPgmTravailleBulletin &m = FMarquesBulletin.GetExistant(n);
        if (FRequetesServiceNotation.PeriodeDeService(m.NumeroPeriodeNotation, m.NumeroService,
                                                      false))
            return true;
    }
    return false;
}

// Stops at the first shared element; a chapter without elements answers false.
bool TRequetesElementsProgramme::ChapitreAElementPartage(uint32_t AChapitre) const {
    for (const uint32_t e : FElements.NumerosDeChapitre(AChapitre))
        if (FElements.GetPartage(e)) return true;
    return false;
}

// A report mark takes precedence: an element marked in both places is given as EtatBulletin.
uint8_t TRequetesElementsProgramme::EtatTravailElement(uint32_t AElement) const {
    if (!FMarquesBulletin.DeElementProgramme(AElement).isEmpty()) return EtatBulletin;
    if (!FMarquesCDT.NumerosDeElementProgramme(AElement).isEmpty()) return EtatCahierDeTexte;
    return EtatNonTravaille;
}

// The first worked element in the chapter's list decides. Element states 2, 1, 0 in that order
// give 1, and a chapter with no worked element gives EtatNonTravaille.
uint8_t TRequetesElementsProgramme::EtatTravailChapitre(uint32_t AChapitre) const {
    for (const uint32_t e : FElements.NumerosDeChapitre(AChapitre))
        if (const uint8_t etat = EtatTravailElement(e); etat != EtatNonTravaille) return etat;
    return EtatNonTravaille;
}

// Looks for a use by someone other than the owner. An element with no marks, or with marks from
// its owning teacher alone, comes out as CodeReserve.
uint8_t TRequetesElementsProgramme::CodeUtilisation(uint32_t AElement) const {
    for (const uint32_t n : FMarquesBulletin.DeElementProgramme(AElement)) {
        const uint32_t service = FMarquesBulletin.GetExistant(n).NumeroService;
        // Co-teaching counts as use by others even when the service's own teacher owns the
        // element, because another teacher shares that service.
        if (FServices.EstEnCoEnseignement(service) ||
            !FElements.EstProprietaire(AElement, FServices.NumeroProfesseur(service),
                                       GPC_Professeur))
            return CodeBulletin;
    }
    for (const uint32_t n : FMarquesCDT.NumerosDeElementProgramme(AElement)) {
        const uint32_t entree = FMarquesCDT.GetExistant(n).NumeroCDT;
        // An entry is one week of its course; an entry without a week has no teachers.
        TypeDomaine semaine;
        // The range is tested on the signed number before the cast; week 0 or 63 leaves semaine
        // empty.
        if (const int32_t cycle = FCahiersDeTexte.GetNumeroCycle(entree); cycle >= 1 && cycle <= 62)
            semaine.AjouterCycle(uint32_t(cycle));
        // The teachers are those of the course in the entry's week, and one who does not own the
        // element is enough.
        for (const uint32_t professeur : FRelationsCours.RessourcesDuCours(
                 FCahiersDeTexte.GetNumeroCours(entree), TypeGenreRessource::Professeur, semaine,
                 false, true))
            if (!FElements.EstProprietaire(AElement, professeur, GPC_Professeur))
                return CodeCahierDeTexte;
    }
    return CodeReserve;
}

bool TRequetesElementsProgramme::ElementReserveAuProprietaire(
    uint32_t AElement, uint32_t AProprietaire, TypeGenreProprietaireChapitreEltPgm AGenre,
    uint8_t &ACode) const {
    // The two shared origins are tested before the owner comparison so that they get their own
    // code instead of CodeAutreElement. Use is examined last, once ownership is established.
    if (FElements.EstProprietaire(AElement, 0, GPC_Ministere))
        ACode = CodeMinistere;
    else if (FElements.EstProprietaire(AElement, 0, GPC_SuggestionsLSUNov2016))
        ACode = CodeSuggestions;
    else if (!FElements.EstProprietaire(AElement, AProprietaire, AGenre))
        ACode = CodeAutreElement;
    else
        ACode = CodeUtilisation(AElement);
    return ACode == CodeReserve;
}

// Checks the chapter's own owner first and then each element, leaving in ACode the first objection
// met.
bool TRequetesElementsProgramme::ChapitreReserveAuProprietaire(
    uint32_t AChapitre, uint32_t AProprietaire, TypeGenreProprietaireChapitreEltPgm AGenre,
    uint8_t &ACode) const {
    if (FChapitres.EstProprietaire(AChapitre, 0, GPC_Ministere)) {
        ACode = CodeMinistere;
        return false;
    }
    if (FChapitres.EstProprietaire(AChapitre, 0, GPC_SuggestionsLSUNov2016)) {
        ACode = CodeSuggestions;
        return false;
    }
    if (!FChapitres.EstProprietaire(AChapitre, AProprietaire, AGenre)) {
        ACode = CodeAutreChapitre;
        return false;
    }
    // Needed for a chapter without elements, where the loop sets nothing and the answer is true.
    ACode = CodeReserve;
    for (const uint32_t e : FElements.NumerosDeChapitre(AChapitre)) {
        // Ownership is tested ahead of the call below, so an element of another owner inside the
        // chapter gives CodeAutreElement, even where ElementReserveAuProprietaire alone would
        // answer CodeMinistere or CodeSuggestions.
        if (!FElements.EstProprietaire(e, AProprietaire, AGenre)) {
            ACode = CodeAutreElement;
            return false;
        }
        // The call overwrites ACode each time. Going on requires CodeReserve, so that is also the
        // value left when the loop ends.
        if (!ElementReserveAuProprietaire(e, AProprietaire, AGenre, ACode)) return false;
    }
    return true;
}

// Reads the marks of the service and of those attached to it for one period. The set keeps an
// element once, even if several services marked it.
TypeEnsembleCardinal TRequetesElementsProgramme::ElementsTravaillesBulletin(uint32_t AService,
                                                                            uint32_t APeriode,
                                                                            uint32_t AEleve) const {
    TypeEnsembleCardinal elements;
    if (!FServices.Existe(AService)) return elements;
    TCardinalDynArray services{AService};
    const TDateTime debut = FPeriodes.GetDateDebut(APeriode), fin = FPeriodes.GetDateFin(APeriode);
    // With AEleve 0 every attached service is taken; otherwise only those whose group had the
    // pupil between the period's dates. AService itself is kept without that test.
    for (const uint32_t rattache : FServices.ServicesRattaches(AService, false))
        if (AEleve == 0 ||
            FRequetesEleve.EstEleveDansGroupeEntreDates(AEleve, FServices.NumeroGroupe(rattache),
                                                        debut, fin, GAEV_SansImportance))
            services.append(rattache);
    // The loop variable is a copy, so replacing it with the group's service leaves the list
    // untouched.
    for (uint32_t service : services) {
        // A class share of a group is marked as the group's own service; without one it has
        // no marks of its own to read (service 0 would bring the marks of no service).
        if (FServices.EstServicePartie(service)) service = FServices.NumeroServiceEnGroupe(service);
        if (service == 0) continue;
        for (const uint32_t n : FMarquesBulletin.DeServiceEtPeriode(service, APeriode))
            elements.Add(FMarquesBulletin.GetExistant(n).NumeroElementProgramme);
    }
    return elements;
}

// ElementsTravaillesBulletin does not apply this limit and may return more elements; a caller that
// needs the cap must enforce it.
int32_t TRequetesElementsProgramme::NbMaxElementsTravaillesBulletin() const {
    return FNotation.GetNbMaxElementsTravaillesBulletin();
}
