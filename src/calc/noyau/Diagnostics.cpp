/*
 * Keeps, for each place and each cycle of a filter, the kinds of diagnosis met while a course is
 * evaluated, and answers questions about them. An evaluation begins with Initialiser, which
 * empties the tables and takes the context; the adding methods then cut the cycles to the filter
 * and write both to a cumulative table and to the table of the course or of one resource. The
 * resource is read from the context at the moment of the call, so the context must already point
 * at the right one. Reads combine the tables and never create one.
 */
#include "calc/noyau/Diagnostics.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {

// Works on a copy, so the stored set keeps the maxima: they are hidden at reading time and show
// again on a read over cycles where the missing service was not recorded.
TypeDiagnostics AppliquerCombinaison(TypeDiagnostics AResultat) {
    if (AResultat.Contient(DiagDemiPensionPasDeService) ||
        AResultat.Contient(DiagDemiPensionPasDeServiceSeul))
        AResultat.Exclure(DiagDemiPensionMaximaDepasses);
    return AResultat;
}

// Ordinals up to 10 carry over unchanged to the extended genre. Any higher one becomes InvalideEx,
// so two such genres with the same number share one key.
TypeRessourceEx Cle(TypeGenreRessource AGenre, uint32_t ANumero) {
    const auto g = uint32_t(AGenre);
    return {g <= 10 ? TypeGenreRessourceEx(g) : InvalideEx, ANumero};
}

// At least one of these kinds at a start place counts as a resource obstacle for
// DiagnosticsPlageAdapte, which then keeps DiagOccupe for that start.
constexpr TypeDiagnostics GenresRessource{DiagSitesIncompatiblesHeureTransition,
                                          DiagSitesIncompatiblesDureeTrajet,
                                          DiagSitesIncompatiblesNbTransitionsJour,
                                          DiagDemiPensionPasDeService,
                                          DiagDemiPensionMaximaDepasses,
                                          DiagIndisponibiliteDureRessource,
                                          DiagOccupe,
                                          DiagOccupeVerrouilleDure,
                                          DiagPeriodeCloturee,
                                          DiagIndisponibiliteEtablissement,
                                          DiagAbsenceRessource,
                                          DiagJourFerie,
                                          DiagPresenceConseil,
                                          DiagChangementCycleGAEV,
                                          DiagSitesIncompatiblesNbTransitionsHebdo,
                                          DiagDemiPensionPasDeServiceSeul};

// Built from ordinals, both bounds of an interval included: 3 to 19, 21 to 36 and nine single
// values, 42 kinds in all. Inserting or moving a value in the enumeration changes what this set
// means without any compile error.
TypeDiagnostics GenresCoursCalcules() {
    TypeDiagnostics r;
    auto intervalle = [&r](int a, int b) {
        for (int k = a; k <= b; ++k) r.Inclure(TypeDiagnostic(k));
    };
    intervalle(3, 19);
    intervalle(21, 36);
    for (int k : {42, 43, 51, 56, 65, 66, 75, 76, 78}) r.Inclure(TypeDiagnostic(k));
    return r;
}
// The counterpart of GenresRessource for the course: DiagnosticsPlageAdapte keeps
// DiagIndisponibiliteCours while each start place it looks at has one of these kinds.
const TypeDiagnostics GenresCours = GenresCoursCalcules();

} // namespace

// The table covers places APlaceInitiale to APlaceInitiale + ANombre - 1: with 10 and 2, places 10
// and 11. Case turns a place into an index and answers null for the rest.
TDiagnostic::TDiagnostic(uint32_t APlaceInitiale, uint32_t ANombre, TypeDomaine ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FPlaceInitiale(APlaceInitiale), FNombre(ANombre),
      FTable(ANombre) {}

// The cells are emptied one by one rather than rebuilt, so their entry vectors keep their capacity
// for the next evaluation.
void TDiagnostic::Initialiser() {
    for (uint32_t i = 0; i < FNombre; ++i) FTable[i].Vider();
}

// With FNombre at 0, Case finds no cell for any place, so both writes and reads do nothing; Assign
// restores a count along with the table.
void TDiagnostic::Vider() {
    FDomaineFiltre.Vider();
    FNombre = 0;
    FTable.clear();
}

// The range and the filter are replaced along with the content: the target may cover other places
// and cycles than before.
void TDiagnostic::Assign(const TDiagnostic &ASource) {
    if (&ASource == this) return;
    FPlaceInitiale = ASource.FPlaceInitiale;
    FDomaineFiltre = ASource.FDomaineFiltre;
    FNombre = ASource.FNombre;
    FTable = ASource.FTable;
}

// A null source empties an existing target without freeing it, and leaves a null target null.
void TDiagnostic::Duplicate(const TDiagnostic *ASource, std::unique_ptr<TDiagnostic> &ACible) {
    if (ASource) {
        // Made with no cell at all, since Assign brings the source's range, filter and table just
        // after.
        if (!ACible)
            ACible = std::make_unique<TDiagnostic>(ASource->FPlaceInitiale, 0, TypeDomaine());
        ACible->Assign(*ASource);
    } else if (ACible) {
        ACible->Vider();
    }
}

// An entry is made only once the place, the kind and the remaining cycles have been checked, so no
// entry has an empty domain; GetDiagnostics relies on this. A kind has one entry per place whose
// cycles add up: recorded on cycles 1 and 2, then on 2 and 5, it covers 1, 2 and 5.
void TDiagnostic::Ajouter(TypeDomaine ADomaine, uint32_t APlace, TypeDiagnostic AGenre,
                          uint32_t AMat1, uint32_t AMat2, const QList<uint32_t> &APartiesLiees) {
    TypeCaseDiagnostic *c = Case(APlace);
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (!c || AGenre == DiagAucun || d.EstVide()) return;
    // The reference points into the cell's vector and holds until another kind is added there,
    // which may move the entries. Nothing below adds a kind.
    TypeDomaineMatieres &v = c->Ajouter(AGenre);
    v.Domaine.AjouterDomaine(d);
    // Subject number 0 stands for no subject; the pairs belong to the kind at this place, whatever
    // the cycle.
    if (AMat1 != 0) AjouterMatieres(v.Matieres, AMat1, AMat2);
    if (!APartiesLiees.isEmpty()) AjouterPartiesLiees(d, APlace, APartiesLiees);
}

// Completes a kind already recorded at the place and does nothing otherwise: creating the entry
// here would leave one without cycles.
void TDiagnostic::SetMatieres(TypeDiagnostic AGenre, uint32_t APlace, uint32_t AMat1,
                              uint32_t AMat2) {
    if (AMat1 == 0) return;
    TypeCaseDiagnostic *c = Case(APlace);
    if (TypeDomaineMatieres *v = c ? c->Trouver(AGenre) : nullptr)
        AjouterMatieres(v->Matieres, AMat1, AMat2);
}

// Expects a non-zero AMat1, as 0 marks a free slot. The pairs (5, 0), (5, 0), (7, 3), (9, 0) leave
// (5, 0) in the first slot and (7, 3) in the second; the repeat is skipped and the last one
// dropped. The order within a pair counts: (3, 7) and (7, 3) are two pairs.
void TDiagnostic::AjouterMatieres(TypeMatieresDuDiagnostic &AMatieres, uint32_t AMat1,
                                  uint32_t AMat2) {
    TypeMatieresDuDiagnostic &m = AMatieres;
    if (m.Mat1 == 0) {
        m.Mat1 = AMat1;
        m.Mat2 = AMat2;
    } else if (m.Mat1Bis == 0 && (AMat1 != m.Mat1 || AMat2 != m.Mat2)) {
        m.Mat1Bis = AMat1;
        m.Mat2Bis = AMat2;
    }
}

void TDiagnostic::AjouterPartiesLiees(TypeDomaine ADomaine, uint32_t APlace,
                                      const QList<uint32_t> &APartiesLiees) {
    TypeCaseDiagnostic *c = Case(APlace);
    // Cut again here because the method is public and may be called without going through Ajouter.
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (!c || APartiesLiees.isEmpty() || d.EstVide()) return;
    // One set for each of the 64 bits of a domain, so that the cycle is the index; cells without
    // linked parts do not pay for it.
    if (c->PartiesLiees.empty()) c->PartiesLiees.resize(64);
    const TypeEnsembleCardinal parties{std::span<const uint32_t>(APartiesLiees)};
    // Bit n stands for cycle n, and bit 0, which is no cycle, is masked out. Each turn handles the
    // lowest bit and clears it: for cycles 1 and 3 the value is 10, giving index 1, then 8, giving
    // index 3, then 0, which ends the loop.
    for (uint64_t b = d.Valeur & ~uint64_t(1); b; b &= b - 1)
        c->PartiesLiees[size_t(std::countr_zero(b))].Add(parties);
}

TypeDiagnostics TDiagnostic::GetDiagnostics(TypeDomaine ADomaine, uint32_t APlace) const {
    TypeDiagnostics r;
    const TypeCaseDiagnostic *c = Case(APlace);
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (!c || d.EstVide()) return r;
    // Every recorded domain is a non-empty part of the filter: over the whole filter, the
    // kinds present are the answer.
    if (d == FDomaineFiltre) return AppliquerCombinaison(c->Genres);
    // One shared cycle is enough. With a first kind on cycle 1 and a second on cycles 2 and 3,
    // asking for cycles 1 and 2 gives both, and asking for cycle 3 gives the second alone.
    for (const TypeCaseDiagnostic::TEntree &e : c->DomaineMatieres)
        if (!e.Valeur.Domaine.EstDisjoint(d)) r.Inclure(e.Genre);
    return AppliquerCombinaison(r);
}

// Indexed by kind and not limited to some cycles: a kind appears with its subjects even if it was
// recorded on a single cycle, and a kind absent from the place keeps an empty pair.
TypeMatieresParDiagnostic TDiagnostic::GetMatieres(uint32_t APlace) const {
    TypeMatieresParDiagnostic r{};
    if (const TypeCaseDiagnostic *c = Case(APlace))
        for (const TypeCaseDiagnostic::TEntree &e : c->DomaineMatieres)
            r[size_t(e.Genre)] = e.Valeur.Matieres;
    return r;
}

// The domain needs no cut to the filter: AjouterPartiesLiees writes nothing for cycles outside it,
// so their sets are empty and add nothing to the union.
QList<uint32_t> TDiagnostic::GetPartiesLiees(TypeDomaine ADomaine, uint32_t APlace) const {
    const TypeCaseDiagnostic *c = Case(APlace);
    if (!c || c->PartiesLiees.empty()) return {};
    TypeEnsembleCardinal r;
    for (uint64_t b = ADomaine.Valeur & ~uint64_t(1); b; b &= b - 1)
        r.Add(c->PartiesLiees[size_t(std::countr_zero(b))]);
    return r.GetItems();
}

// The cell is emptied before the domain is checked, so an empty domain clears the place, and what
// was recorded on cycles outside ADomaine is lost too. Each kind given is then recorded on all the
// remaining cycles.
void TDiagnostic::SetDiagnostics(TypeDomaine ADomaine, uint32_t APlace,
                                 const TypeDiagnostics &AGenres) {
    TypeCaseDiagnostic *c = Case(APlace);
    if (!c) return;
    c->Vider();
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return;
    for (int k = 1; k < NombreDiagnostics; ++k)
        if (AGenres.Contient(TypeDiagnostic(k))) Ajouter(d, APlace, TypeDiagnostic(k), 0, 0, {});
}

// The three fixed tables share one range and one filter, which DiagnosticDeRessource reuses for
// each resource table, so a place has the same index in all of them. There is no context until
// Initialiser.
TDiagnostics::TDiagnostics(TBaseViVur &ABase, uint32_t APlaceInitiale, uint32_t ANombrePlaces,
                           TypeDomaine ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FPlaceInitiale(APlaceInitiale), FNombrePlaces(ANombrePlaces),
      FDiagCumulPlaces(APlaceInitiale, ANombrePlaces, ADomaineFiltre),
      FDiagCumulPlages(APlaceInitiale, ANombrePlaces, ADomaineFiltre),
      FDiagCoursPlaces(APlaceInitiale, ANombrePlaces, ADomaineFiltre), FBaseViVur(ABase) {}

namespace {
// A separate function so that the size can be computed among the arguments of the delegating
// constructor, before any member exists. ABase.ParametresGrille must already be set.
uint32_t PlacesParCycle(TBaseViVur &ABase) {
    TypeInfoGrilleCalcul d;
    ABase.ParametresGrille->GetDimensions(d);
    return d.PlacesParCycle;
}
} // namespace

// One entry more than the places of a cycle.
TDiagnostics::TDiagnostics(TBaseViVur &ABase, TypeDomaine ADomaineFiltre)
    : TDiagnostics(ABase, 0, PlacesParCycle(ABase) + 1, ADomaineFiltre) {}

// For a number of places given by the caller instead of read from the base's grid. The constructor
// used is private, out of reach of std::make_unique, hence the explicit new.
std::unique_ptr<TDiagnostics> TDiagnostics::CreateNonStd(TBaseViVur &ABase, uint32_t ANombrePlaces,
                                                         TypeDomaine ADomaineFiltre) {
    return std::unique_ptr<TDiagnostics>(
        new TDiagnostics(ABase, 0, ANombrePlaces + 1, ADomaineFiltre));
}

std::unique_ptr<TDiagnostics> TDiagnostics::CreatePlaceUnique(TBaseViVur &ABase, uint32_t APlace,
                                                              TypeDomaine ADomaineFiltre) {
    return std::unique_ptr<TDiagnostics>(new TDiagnostics(ABase, APlace, 2, ADomaineFiltre));
}

// Only the base and the filter come from the source. The range is that of the base's whole cycle,
// even when the source covers two places, and there is no context.
std::unique_ptr<TDiagnostics> TDiagnostics::CreateVide(const TDiagnostics &ASource) {
    return std::make_unique<TDiagnostics>(ASource.FBaseViVur, ASource.FDomaineFiltre);
}

std::unique_ptr<TDiagnostics> TDiagnostics::CreateCopie(const TDiagnostics &ASource) {
    std::unique_ptr<TDiagnostics> c(new TDiagnostics(
        ASource.FBaseViVur, ASource.FPlaceInitiale, ASource.FNombrePlaces, ASource.FDomaineFiltre));
    c->FDiagCumulPlaces.Assign(ASource.FDiagCumulPlaces);
    c->FDiagCumulPlages.Assign(ASource.FDiagCumulPlages);
    c->FDiagCoursPlaces.Assign(ASource.FDiagCoursPlaces);
    // Each resource table is duplicated, not shared, so later records in the source do not reach
    // the copy.
    for (const auto &[cle, d] : ASource.FDicParRessource) {
        auto copie =
            std::make_unique<TDiagnostic>(c->FPlaceInitiale, c->FNombrePlaces, c->FDomaineFiltre);
        copie->Assign(*d);
        c->FDicParRessource.emplace(cle, std::move(copie));
    }
    // FContextePrive owns the clone and FContexte merely points to it. If the source has no
    // context, both stay null.
    if (ASource.FContexte) {
        c->FContextePrive = ASource.FContexte->Cloner();
        c->FContexte = c->FContextePrive.get();
    }
    return c;
}

TDiagnostics::~TDiagnostics() = default;

// The context is borrowed: it must live until it is replaced here or the last use of this object.
// The resource tables are destroyed, so a pointer or reference to one of them must not be kept
// across this call.
void TDiagnostics::Initialiser(TContexteContraintes *AContexte) {
    // A private context stays alive: readers of the old context may still hold it.
    FContexte = AContexte;
    FDiagCumulPlaces.Initialiser();
    FDiagCumulPlages.Initialiser();
    FDiagCoursPlaces.Initialiser();
    FDicParRessource.clear();
    if (!AContexte) return;
    // A course of L places cannot start in the last L - 1 places of a day. With P = 10 and L = 3,
    // day 1 marks places 9 and 8, day 2 marks 19 and 18, and the last possible start of day 1 is
    // 7. The bound k <= P stops a course longer than a day from marking places of the day before,
    // and keeps p from going below zero.
    const uint32_t P = AContexte->InfoBase.PlacesParJour;
    const uint32_t L = AContexte->CoursAEvaluer.Duree;
    for (uint32_t d = 1; d <= AContexte->InfoBase.JoursOuvresParCycle && L >= 2; ++d)
        for (uint32_t k = 1; k < L && k <= P; ++k) {
            const uint32_t p = d * P - k;
            // Written straight to the tables: the public Ajouter would skip places the context
            // does not evaluate and could charge a resource with it. Places outside the table are
            // dropped by Case.
            FDiagCumulPlaces.Ajouter(DomainePlein, p, DiagHorsGrille, 0, 0, {});
            FDiagCoursPlaces.Ajouter(DomainePlein, p, DiagHorsGrille, 0, 0, {});
        }
}

void TDiagnostics::Vider() { Initialiser(nullptr); }

// Null means that nothing was recorded for the resource and ACreer is false. The map holds
// pointers, so a table stays at the same address while others are added.
TDiagnostic *TDiagnostics::DiagnosticDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 bool ACreer) {
    const TypeRessourceEx cle = Cle(AGenre, ANumero);
    auto it = FDicParRessource.find(cle);
    if (it != FDicParRessource.end()) return it->second.get();
    if (!ACreer) return nullptr;
    auto d = std::make_unique<TDiagnostic>(FPlaceInitiale, FNombrePlaces, FDomaineFiltre);
    TDiagnostic *r = d.get();
    FDicParRessource.emplace(cle, std::move(d));
    return r;
}

const TDiagnostic *TDiagnostics::DiagnosticDeRessource(TypeGenreRessource AGenre,
                                                       uint32_t ANumero) const {
    auto it = FDicParRessource.find(Cle(AGenre, ANumero));
    return it == FDicParRessource.end() ? nullptr : it->second.get();
}

// Writes the detailed table only; callers fill FDiagCumulPlaces themselves first. Without
// APourRessource, the genre and number are ignored. For part 12 of class 4, the diagnosis goes
// under both part 12 and class 4.
void TDiagnostics::Enregistrer(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine D,
                               uint32_t APlace, TypeDiagnostic ADiag, bool APourRessource,
                               uint32_t AMat1, uint32_t AMat2, const QList<uint32_t> &AParties) {
    if (!APourRessource) {
        FDiagCoursPlaces.Ajouter(D, APlace, ADiag, AMat1, AMat2, AParties);
        return;
    }
    DiagnosticDeRessource(AGenre, ANumero, true)->Ajouter(D, APlace, ADiag, AMat1, AMat2, AParties);
    // A class part's diagnoses are its class's too, without the linked parts.
    if (AGenre == TypeGenreRessource::PartieDivision)
        DiagnosticDeRessource(TypeGenreRessource::Classe,
                              FBaseViVur.XiPartieDeClasse->GetNumeroClasse(ANumero), true)
            ->Ajouter(D, APlace, ADiag, AMat1, AMat2, {});
}

// Unlike the overload taking a domain, this one also passes the linked parts to the cumulative
// table and, when no resource is concerned, to the course's table.
void TDiagnostics::Ajouter(uint32_t ACycle, uint32_t APlace, TypeDiagnostic AGenre,
                           bool APourRessource, uint32_t AMat1, uint32_t AMat2,
                           const QList<uint32_t> &AParties) {
    // Cycle 0 is refused because bit 0 of a domain is not a cycle.
    if (ACycle == 0 || !FDomaineFiltre.Contient(ACycle)) return;
    if (FContexte && !FContexte->PlaceEstAEvaluer(APlace)) return;
    TypeDomaine d;
    d.AjouterCycle(ACycle);
    FDiagCumulPlaces.Ajouter(d, APlace, AGenre, AMat1, AMat2, AParties);
    // Without a context there is no resource evaluated: the course takes the diagnosis.
    const bool pourRessource = APourRessource && FContexte;
    // Professeur and 0 only fill the parameters when the course takes the diagnosis; Enregistrer
    // does not read them then.
    Enregistrer(pourRessource ? FContexte->RessourceAEvaluer.Genre : TypeGenreRessource::Professeur,
                pourRessource ? FContexte->RessourceAEvaluer.Numero : 0, d, APlace, AGenre,
                pourRessource, AMat1, AMat2, AParties);
}

// Checks the place against the context and takes the resource from it, then leaves the cut to the
// filter and the records to AjouterPourRessource.
void TDiagnostics::Ajouter(TypeDomaine ADomaine, uint32_t APlace, TypeDiagnostic AGenre,
                           bool APourRessource, uint32_t AMat1, uint32_t AMat2,
                           const QList<uint32_t> &AParties) {
    if (FContexte && !FContexte->PlaceEstAEvaluer(APlace)) return;
    const bool pourRessource = APourRessource && FContexte;
    AjouterPourRessource(pourRessource ? FContexte->RessourceAEvaluer.Genre
                                       : TypeGenreRessource::Professeur,
                         pourRessource ? FContexte->RessourceAEvaluer.Numero : 0, ADomaine, APlace,
                         AGenre, pourRessource, AMat1, AMat2, AParties);
}

// The resource is named by the caller, so this works without a context, and the place is not
// checked against PlaceEstAEvaluer. Linked parts are kept in the resource's own table alone.
void TDiagnostics::AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                        TypeDomaine ADomaine, uint32_t APlace, TypeDiagnostic ADiag,
                                        bool APourRessource, uint32_t AMat1, uint32_t AMat2,
                                        const QList<uint32_t> &AParties) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide()) return;
    FDiagCumulPlaces.Ajouter(d, APlace, ADiag, AMat1, AMat2, {});
    if (APourRessource)
        Enregistrer(AGenre, ANumero, d, APlace, ADiag, true, AMat1, AMat2, AParties);
    else
        FDiagCoursPlaces.Ajouter(d, APlace, ADiag, AMat1, AMat2, {});
}

void TDiagnostics::AjouterPourPlage(TypeDomaine ADomaine, uint32_t APremiere, uint32_t ADerniere,
                                    TypeDiagnostic AGenre) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    if (d.EstVide() || APremiere > ADerniere) return;
    if (FContexte && FContexte->AvecOption(oeAvecPlaceUnique)) return;
    // The range is cut to the places covered: a wide range costs no more than the table.
    const uint32_t fin = std::min<uint64_t>(ADerniere, uint64_t(FPlaceInitiale) + FNombrePlaces);
    // The end may be one past the last place covered, and Case ignores it: with 41 entries from
    // place 0, the range 5 to 1000 runs from 5 to 41 and records up to 40.
    for (uint32_t p = std::max(APremiere, FPlaceInitiale); p <= fin; ++p) {
        FDiagCumulPlages.Ajouter(d, p, AGenre, 0, 0, {});
        // At the largest value, the increment would wrap to 0 and the loop would never end.
        if (p == UINT32_MAX) break;
    }
}

TypeDiagnostics TDiagnostics::GetDiagnosticsPlace(TypeDomaine ADomaine, uint32_t APlace) const {
    return FDiagCumulPlaces.GetDiagnostics(ADomaine, APlace);
}

TypeDiagnostics TDiagnostics::GetDiagnosticsPlage(TypeDomaine ADomaine, uint32_t APlace) const {
    return FDiagCumulPlages.GetDiagnostics(ADomaine, APlace);
}

TypeDiagnostics TDiagnostics::GetDiagnosticsCours(TypeDomaine ADomaine, uint32_t APlace) const {
    return FDiagCoursPlaces.GetDiagnostics(ADomaine, APlace);
}

// A resource without a table gives the empty set, just like one with nothing recorded at the
// place.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenre,
                                                                uint32_t ANumero,
                                                                TypeDomaine ADomaine,
                                                                uint32_t APlace) const {
    const TDiagnostic *d = DiagnosticDeRessource(AGenre, ANumero);
    return d ? d->GetDiagnostics(ADomaine, APlace) : TypeDiagnostics();
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusMatieres(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine, uint32_t APlace,
    TypeMatieresParDiagnostic &AMatieres) const {
    const TDiagnostic *d = DiagnosticDeRessource(AGenre, ANumero);
    // On this early return AMatieres keeps what the caller had in it; otherwise it is replaced as
    // a whole, for all the kinds of the place and not just those found on ADomaine.
    if (!d || (ADomaine * FDomaineFiltre).EstVide()) return {};
    AMatieres = d->GetMatieres(APlace);
    return d->GetDiagnostics(ADomaine, APlace);
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusPartiesLiees(
    TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine, uint32_t APlace,
    TypeEnsembleCardinal &AParties) const {
    // Cleared before any return, so the caller never reads the parts of an earlier call.
    AParties.Clear();
    const TDiagnostic *d = DiagnosticDeRessource(AGenre, ANumero);
    const TypeDomaine dom = ADomaine * FDomaineFiltre;
    if (!d || dom.EstVide()) return {};
    const QList<uint32_t> parties = d->GetPartiesLiees(dom, APlace);
    AParties.Add(std::span<const uint32_t>(parties));
    return d->GetDiagnostics(dom, APlace);
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceGroupeCumulard(
    TBaseViVur &ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace,
    TypeDomaine ADomaine, TypeMatieresParDiagnostic &AMatieres) const {
    // A group is answered from its components' tables; what may be recorded under the group's own
    // number is not read.
    if (AGenre != TypeGenreRessource::Groupe)
        return DiagnosticsRessourceNumeroDuGenrePlusMatieres(AGenre, ANumero, ADomaine, APlace,
                                                             AMatieres);
    TypeDiagnostics r;
    for (const TypeGenreRessourceEtNumero &c :
         ABase.XiRelationGroupeComposante->TableauComposantesDuGroupe(ANumero))
        r = r + DiagnosticsRessourceNumeroDuGenrePlusMatieres(c.Genre, c.Numero, ADomaine, APlace,
                                                              AMatieres);
    return r;
}

// AFiltreSalles: 0 every genre, 1 rooms only, 2 every genre but rooms.
TypeDiagnostics TDiagnostics::CumulRessources(TypeDomaine ADomaine, uint32_t APlace,
                                              int AFiltreSalles) const {
    TypeDiagnostics r;
    if ((ADomaine * FDomaineFiltre).EstVide()) return r;
    // The course's table takes no part in this union. The half-board rule has been applied within
    // each resource, so the result can hold the maxima of one resource beside the missing service
    // of another.
    for (const auto &[cle, d] : FDicParRessource) {
        const bool salle = cle.Genre == SalleEx;
        if ((AFiltreSalles == 1 && !salle) || (AFiltreSalles == 2 && salle)) continue;
        r = r + d->GetDiagnostics(ADomaine, APlace);
    }
    return r;
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessources(TypeDomaine ADomaine,
                                                         uint32_t APlace) const {
    return CumulRessources(ADomaine, APlace, 0);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesSalles(TypeDomaine ADomaine,
                                                               uint32_t APlace) const {
    return CumulRessources(ADomaine, APlace, 1);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesNonSalles(TypeDomaine ADomaine,
                                                                  uint32_t APlace) const {
    return CumulRessources(ADomaine, APlace, 2);
}

// The treatment receives the live tables, not copies: a reference to a resource's table ends with
// the next Initialiser.
bool TDiagnostics::ParcourirDiagnosticsBrutsRessources(
    const TypeTraitementDiagnostic &ATraitement) const {
    if (ATraitement(TypeRessourceEx(InvalideEx, 0), FDiagCoursPlaces)) return true;
    for (const auto &[cle, d] : FDicParRessource)
        if (ATraitement(cle, *d)) return true;
    return false;
}

void TDiagnostics::RecopierDiagnosticsALaPlace(const TDiagnostics &ASource, TypeDomaine ADomaine,
                                               uint32_t APlace) {
    const TypeDomaine d = ADomaine * FDomaineFiltre;
    // Leaving here matters: SetDiagnostics would empty the place when given an empty domain.
    if (d.EstVide()) return;
    FDiagCumulPlaces.SetDiagnostics(d, APlace, ASource.FDiagCumulPlaces.GetDiagnostics(d, APlace));
    FDiagCoursPlaces.SetDiagnostics(d, APlace, ASource.FDiagCoursPlaces.GetDiagnostics(d, APlace));
    // Only resources that already have a table here are updated. One missing from the source is
    // cleared at this place, and one known to the source alone is not added. The range table is
    // left as it is.
    for (auto &[cle, diag] : FDicParRessource) {
        auto it = ASource.FDicParRessource.find(cle);
        diag->SetDiagnostics(d, APlace,
                             it == ASource.FDicParRessource.end()
                                 ? TypeDiagnostics()
                                 : it->second->GetDiagnostics(d, APlace));
    }
}

// With a full context, a cell is judged by the starts that would make the course cover it: each of
// the two kinds is assumed, then removed as soon as one start lacks an obstacle of its sort. A
// single start free of both sorts leaves the cell with nothing.
TypeDiagnostics TDiagnostics::DiagnosticsPlageAdapte(TypeDomaine ADomaine, uint32_t APlace) const {
    if (!FContexte || FContexte->AvecCouleursPartielles)
        return GetDiagnosticsPlage(ADomaine, APlace);
    TypeDiagnostics r{DiagIndisponibiliteCours, DiagOccupe};
    const uint32_t P = FContexte->InfoBase.PlacesParJour;
    // Also avoids a division by zero below.
    if (P == 0) return r;
    // The starts go back from the cell by at most the course's length, without leaving the day.
    // With P = 10, a length of 3 and place 21, the rank in the day is 1, so n is 2 and the starts
    // are 21 and 20.
    const uint32_t n = std::min(FContexte->CoursAEvaluer.Duree, APlace % P + 1);
    for (uint32_t k = 0; k < n && !r.EstVide(); ++k) {
        const TypeDiagnostics s = GetDiagnosticsPlace(ADomaine, APlace - k);
        // A start outside the grid cannot show that the resources are free, so it does not remove
        // DiagOccupe.
        if (!s.Contient(DiagHorsGrille) && (s * GenresRessource).EstVide()) r.Exclure(DiagOccupe);
        if ((s * GenresCours).EstVide()) r.Exclure(DiagIndisponibiliteCours);
    }
    return r;
}
