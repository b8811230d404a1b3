/*
 * Turns a pre-violation into a violation object, tests whether two violations concern the same
 * thing, and works out which weeks and how many places a course adds to one. A factory table
 * shared by the whole process and indexed by diagnostic picks the concrete kind, and the base
 * class serves where the table holds nothing. The contribution tests run from cheap to costly:
 * overlap in places first, then weeks through the pupils' resources, then the quantity.
 */
#include "calc/contraintes/ViolationPotentielle.h"

#include "calc/conteneurs/DomaineGenrePeriode.h"
#include "calc/contraintes/DefViolations.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/traces/NomsAffichage.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TRegistreViolations {
    std::array<TViolationPotentielle::TFabriqueViolation, NombreDiagnostics> Classes{};
    // The kinds of the calculation are declared on the first use unless the registry was
    // set by hand before.
    bool Initialise = false;
};

TRegistreViolations &Registre() {
    static TRegistreViolations registre;
    return registre;
}

// The flag isn't set here: it turns true through InitialiserClassesViolation or
// DeclarerClasseViolation. One declaration made by hand before the first lookup is therefore
// enough to keep the default kinds from being declared.
TRegistreViolations &RegistreInitialise() {
    TRegistreViolations &r = Registre();
    if (!r.Initialise) DeclarerClassesViolationCalcul();
    return r;
}

bool GenrePartageEleves(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Groupe || AGenre == TypeGenreRessource::Classe ||
           AGenre == TypeGenreRessource::PartieDivision;
}

// The result is never empty: a kind that has no pupils to share, or a query that finds nothing,
// yields the resource itself, so callers can loop without a special case.
TypeListeGenreRessourceEtNumero RessourcesDesEleves(TBaseViVur &ABase, TypeGenreRessource AGenre,
                                                    uint32_t ANumero) {
    TypeListeGenreRessourceEtNumero liste;
    if (GenrePartageEleves(AGenre))
        ABase.RequetesRessource->RessourcesConcernees(liste, TypeDateEffet(), AGenre, ANumero,
                                                      false, false, false, false);
    if (liste.IsEmpty()) liste.Append(TypeGenreRessourceEtNumero{AGenre, ANumero});
    return liste;
}

} // namespace

TViolationPotentielle::TViolationPotentielle(TBaseViVur &ABase,
                                             const TypePreViolation &APreViolation)
    : FIdentite(APreViolation.FIdentite), FDomaine(APreViolation.FDomaine),
      FDebutDP(APreViolation.FDebutDP), FDureeDP(APreViolation.FDureeDP),
      FDebutComplicite(APreViolation.FDebutComplicite),
      FDureeComplicite(APreViolation.FDureeComplicite), FBase(ABase) {}

QString TViolationPotentielle::FormatViolation() const {
    return QString::asprintf("diag %s ress %u [%s] jours %u-%u plage %s dom %s complicite %u-%u",
                             qUtf8Printable(NomTraceDiagnostic(FIdentite.FDiagnostic)),
                             FIdentite.FNumeroRessource,
                             qUtf8Printable(StrNomGenreRessource(FIdentite.FGenreRessource)),
                             unsigned(FIdentite.FPremierJour), unsigned(FIdentite.FDernierJour),
                             qUtf8Printable(NomTracePlageViolation(FIdentite.FPlage)),
                             qUtf8Printable(FDomaine.ToString()), FDebutComplicite,
                             FDebutComplicite + FDureeComplicite - 1);
}

bool TViolationPotentielle::EstFusionnableAvec(const TViolationPotentielle &AViolation) const {
    return IdentitesViolationEgales(FIdentite, AViolation.FIdentite);
}

bool TViolationPotentielle::ConcerneLaMemeRessourceQue(
    const TypeIdentiteViolation &AIdentite) const {
    if (AIdentite.FGenreRessource == FIdentite.FGenreRessource &&
        AIdentite.FNumeroRessource == FIdentite.FNumeroRessource)
        return true;
    // Beyond strict equality, only groups, classes and division parts can match, so a differing
    // pair with any other kind on either side stops here without a query.
    if (!GenrePartageEleves(AIdentite.FGenreRessource) ||
        !GenrePartageEleves(FIdentite.FGenreRessource))
        return false;
    const TypeGenreRessourceEtNumero autre{AIdentite.FGenreRessource, AIdentite.FNumeroRessource};
    const auto liste =
        RessourcesDesEleves(FBase, FIdentite.FGenreRessource, FIdentite.FNumeroRessource);
    if (liste.Contains(autre)) return true;
    // Two parts linked by their pupils.
    if (AIdentite.FGenreRessource == TypeGenreRessource::PartieDivision &&
        FIdentite.FGenreRessource == TypeGenreRessource::PartieDivision)
        return FBase.RequetesPartiesLiees->SontLieesParEleves(
            TypeDateEffet(), AIdentite.FNumeroRessource, FIdentite.FNumeroRessource);
    return false;
}

TypeDomaine TViolationPotentielle::DomaineFrequence(TypeGenrePeriode AFrequence) const {
    return DomaineDeGenrePeriode(FBase, AFrequence);
}

TypeDomaine
TViolationPotentielle::DomaineContribueBase(const TypeCours &ACours,
                                            const TypeInfosPoseViolation &AInfosPose) const {
    TypeDomaine d;
    // Weeks are united over the resources, so a course counts as soon as one of them attends it in
    // a given week.
    for (const TypeGenreRessourceEtNumero &r :
         RessourcesDesEleves(FBase, FIdentite.FGenreRessource, FIdentite.FNumeroRessource))
        d.AjouterDomaine(FBase.XiRelationCoursRessource->DomaineDeRessourceDansCours(
            r.Genre, r.Numero, ACours.Ident, FDomaine));
    d = d * FDomaine;
    // A course being tried is limited to its potential weeks and the tested frequency; otherwise
    // the weeks it already occupies decide.
    if (AInfosPose.PereEstDepose)
        return d * ACours.DomainePotentiel * DomaineFrequence(AInfosPose.FrequenceTestee);
    return d * ACours.DomaineCours;
}

TypeContributionViolation TViolationPotentielle::ContributionCours(
    const TypeCours &ACours, TypeInfosPoseViolation &AInfosPose, bool, uint32_t &ANumeroMaitre) {
    TypeContributionViolation r{};
    ANumeroMaitre = 0;
    // AInfosPose works both ways: the caller supplies PlaceTestee for a course being tried, and
    // otherwise it is overwritten here with the course's current place.
    if (!AInfosPose.PereEstDepose) AInfosPose.PlaceTestee = FBase.XiCours->GetPlace(ACours.Ident);
    const uint32_t p = AInfosPose.PlaceTestee;
    // Both early returns leave the quantity as value-initialised. The overlap established here
    // also keeps the unsigned subtractions below from wrapping.
    if (!PlagesSeChevauchent(p, ACours.Duree, FDebutComplicite, FDureeComplicite)) return r;
    r.FDomaineContribue = DomaineContribueBase(ACours, AInfosPose);
    if (r.FDomaineContribue.EstVide()) return r;
    const uint32_t finComplicite = FDebutComplicite + FDureeComplicite;
    int32_t places;
    // Counts the places common to course and complicity. With a complicity at 12 for 3 places, a
    // 4-place course at 13 gives min(4, 15 - 13) = 2, and one at 10 gives min(3, 10 + 4 - 12) = 2.
    if (p >= FDebutComplicite && p < finComplicite)
        places = int32_t(std::min(ACours.Duree, finComplicite - p));
    else
        places = int32_t(std::min(FDureeComplicite, p + ACours.Duree - FDebutComplicite));
    const uint32_t placesParCycle = FBase.ParametresGrille->GetPlacesParCycle();
    // A course that also touches the FDebutDP range weighs more: 2 shared places become 3, while 1
    // stays 1. FDebutDP equal to the number of places per cycle turns this off.
    if (FIdentite.FPlage == pvMatinOuSoir && FDebutDP != placesParCycle &&
        PlagesSeChevauchent(p, ACours.Duree, FDebutDP, FDureeDP))
        places = 2 * places - 1;
    r.FQuantiteContribuee.Places = places;
    return r;
}

void TViolationPotentielle::InitialiserClassesViolation() {
    TRegistreViolations &r = Registre();
    r.Classes.fill(nullptr);
    r.Initialise = true;
}

void TViolationPotentielle::DeclarerClasseViolation(const TypeDiagnostics &ADiagnostics,
                                                    TFabriqueViolation AClasse) {
    // Goes through Registre, not RegistreInitialise, so that declaring a kind never sets off the
    // default declarations.
    TRegistreViolations &r = Registre();
    r.Initialise = true;
    for (int d = 0; d < NombreDiagnostics; ++d)
        if (ADiagnostics.Contient(TypeDiagnostic(d))) r.Classes[size_t(d)] = AClasse;
}

TViolationPotentielle::TFabriqueViolation
TViolationPotentielle::ClasseViolation(TypeDiagnostic ADiagnostic) {
    // A diagnostic beyond the table gives nil without initialising the registry.
    return int(ADiagnostic) < NombreDiagnostics ? RegistreInitialise().Classes[size_t(ADiagnostic)]
                                                : nullptr;
}

std::unique_ptr<TViolationPotentielle>
TViolationPotentielle::InstancierViolation(TBaseViVur &ABase,
                                           const TypePreViolation &APreViolation) {
    if (TFabriqueViolation f = ClasseViolation(APreViolation.FIdentite.FDiagnostic))
        return f(ABase, APreViolation);
    return std::make_unique<TViolationPotentielle>(ABase, APreViolation);
}
