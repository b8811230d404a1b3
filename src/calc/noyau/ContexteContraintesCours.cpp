/*
 * Carries the state that the constraints of a course evaluation share, and works out at which
 * start places of a day the evaluated course runs into a related one. The store of places must be
 * opened first; a search then splits fathers into children where needed, compares the rows in
 * pairs and adds weeks to one block of the store, which later lookups read. Separate tables by day
 * and cycle serve as scratch space, with a bit mask of the cycles touched to keep clearing cheap.
 * Opening, closing or searching the open store also invalidates the prepared list of cousins.
 */
#include "calc/noyau/ContexteContraintesCours.h"

#include "core/socle/Exceptions.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include <algorithm>
#include <bit>

using namespace Qt::StringLiterals;

namespace {

// Bits 1 to 62, the cycles that Cellule accepts; without bits 0 and 63, the column c - 1 stays
// between 0 and 61 when the tables are cleared.
constexpr uint64_t CyclesDuContexte = 0x7FFFFFFFFFFFFFFEull;

TypeInfoGrilleCalcul Dimensions(TBaseViVur &ABase) {
    TypeInfoGrilleCalcul d;
    ABase.ParametresGrille->GetDimensions(d);
    return d;
}

bool EstDeClasse(TypeGenreRessource AGenre) {
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision;
}

} // namespace

// --- TPlacesOuCousinGenant

void TPlacesOuCousinGenant::Vider() {
    FCles.clear();
    FBlocs.clear();
}

// Keys are kept sorted for the binary search while blocks stay in order of arrival, so an insert
// shifts keys but no domains. With 10 places a day, the third record gets Bloc 2 and entries 20 to
// 29. The returned pointer holds only until the next Ajouter or Vider, since the resize may move
// the array.
TypeDomaine *TPlacesOuCousinGenant::Ajouter(uint32_t ACousin, TypeGenreRessource AGenre,
                                            uint32_t ARessource) {
    const TCle cle{ACousin, uint32_t(AGenre), ARessource, uint32_t(FCles.size())};
    const auto it = std::lower_bound(FCles.begin(), FCles.end(), cle);
    // Neither key being below the other means the same cousin, genre and resource; Bloc takes no
    // part in the order.
    if (it != FCles.end() && !(cle < *it)) return nullptr;
    FCles.insert(it, cle);
    const size_t debut = size_t(cle.Bloc) * size_t(FPlacesParJour);
    FBlocs.resize(debut + size_t(FPlacesParJour));
    return FBlocs.data() + debut;
}

const TypeDomaine *TPlacesOuCousinGenant::Trouver(uint32_t ACousin, TypeGenreRessource AGenre,
                                                  uint32_t ARessource) const {
    const TCle cle{ACousin, uint32_t(AGenre), ARessource, 0};
    const auto it = std::lower_bound(FCles.begin(), FCles.end(), cle);
    if (it == FCles.end() || cle < *it) return nullptr;
    return FBlocs.data() + size_t(it->Bloc) * size_t(FPlacesParJour);
}

TypePlacesOuCousinGenant TPlacesOuCousinGenant::Enregistrement(int32_t AIndice) const {
    // A negative index becomes a huge one through the cast, so at() raises std::out_of_range for
    // it as for one past the end.
    const TCle &c = FCles.at(size_t(AIndice));
    return {TypeGenreRessource(c.Genre), c.Ressource, c.Cousin,
            FBlocs.data() + size_t(c.Bloc) * size_t(FPlacesParJour), FPlacesParJour};
}

// --- TContexteContraintesCours

TContexteContraintesCours::TContexteContraintesCours(TBaseViVur &ABase, bool APourSubstitut)
    : TContexteContraintes(Dimensions(ABase)), PourSubstitut(APourSubstitut), FBase(ABase),
      FDateEffet(TypeDateEffet::MakeAnnuel), FInfosDP(size_t(NombreJoursContexte) * 62),
      FInfosDJ(size_t(NombreJoursContexte) * 62) {}

TContexteContraintesCours::~TContexteContraintesCours() = default;

std::unique_ptr<TContexteContraintes> TContexteContraintesCours::Cloner() const {
    auto c = std::make_unique<TContexteContraintesCours>(FBase, PourSubstitut);
    CopierDans(*c);
    return c;
}

void TContexteContraintesCours::CopierDans(TContexteContraintes &ACible) const {
    TContexteContraintes::CopierDans(ACible);
    auto *cible = dynamic_cast<TContexteContraintesCours *>(&ACible);
    if (!cible) return;
    cible->FTablePlacesOuCousinGenant = FTablePlacesOuCousinGenant;
    cible->CoursAEvaluerPlus = CoursAEvaluerPlus;
    cible->NumerosMatieresAEvaluer = NumerosMatieresAEvaluer;
    cible->NbOccurrencesRessourceNecessaires = NbOccurrencesRessourceNecessaires;
    cible->AvecViolationsPotentielles = AvecViolationsPotentielles;
    cible->FInfosDP = FInfosDP;
    cible->FInfosDJ = FInfosDJ;
    // The masks must go with the tables: without them, the target's next clearing would pass over
    // the cells just copied.
    cible->FCyclesDP = FCyclesDP;
    cible->FCyclesDJ = FCyclesDJ;
    cible->NumerosCousinsAIgnorer = NumerosCousinsAIgnorer;
    cible->DomaineCousinAIgnorer = DomaineCousinAIgnorer;
    cible->FDateEffet = FDateEffet;
    cible->FCliquesParJour = FCliquesParJour;
    cible->AvecCouleursPartielles = AvecCouleursPartielles;
}

uint32_t TContexteContraintesCours::PlaceVraieCousin(const TypeCours &ACours) const {
    return CoursAEvaluerPlus.FilsDePereNonPlace ? ACours.Place
                                                : FBase.XiCours->GetPlace(ACours.Ident);
}

TypeDomaine TContexteContraintesCours::DomaineVraiCousin(const TypeCours &ACours) const {
    // The flag describes the evaluated course, not ACours. When it is set, the weeks are rebuilt
    // from the period and the potential domain, and a period other than SemaineA or SemaineB is
    // read as SemaineAB.
    if (!CoursAEvaluerPlus.FilsDePereNonPlace) return ACours.DomaineCours;
    const TypeGenrePeriode genre =
        ACours.Periode == TypeGenrePeriode::SemaineA || ACours.Periode == TypeGenrePeriode::SemaineB
            ? ACours.Periode
            : TypeGenrePeriode::SemaineAB;
    return FBase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(genre) *
           ACours.DomainePotentiel;
}

// --- scratch tables

size_t TContexteContraintesCours::Cellule(uint32_t AJour, uint32_t ACycle) {
    if (AJour >= NombreJoursContexte || ACycle < 1 || ACycle > 62)
        throw ERangeError(
            u"Jour %1 ou cycle %2 hors des tables du contexte"_s.arg(AJour).arg(ACycle));
    // Each day is a row of 62 cycles: day 2, cycle 3 gives 126, and day 20, cycle 62 gives 1301,
    // the last of the 1302 cells.
    return size_t(AJour) * 62 + size_t(ACycle - 1);
}

TypeInfosDP &TContexteContraintesCours::InfosDP(uint32_t AJour, uint32_t ACycle) {
    // The range check must come before the shift, which is undefined from 64 up. This overload
    // marks the cycle even for a read, because its reference lets the caller write; the const one
    // leaves the mask alone.
    const size_t i = Cellule(AJour, ACycle);
    FCyclesDP |= uint64_t(1) << ACycle;
    return FInfosDP[i];
}

const TypeInfosDP &TContexteContraintesCours::InfosDP(uint32_t AJour, uint32_t ACycle) const {
    return FInfosDP[Cellule(AJour, ACycle)];
}

TypeInfosDJ &TContexteContraintesCours::InfosDJ(uint32_t AJour, uint32_t ACycle) {
    const size_t i = Cellule(AJour, ACycle);
    FCyclesDJ |= uint64_t(1) << ACycle;
    return FInfosDJ[i];
}

const TypeInfosDJ &TContexteContraintesCours::InfosDJ(uint32_t AJour, uint32_t ACycle) const {
    return FInfosDJ[Cellule(AJour, ACycle)];
}

void TContexteContraintesCours::ViderInfosDJ() {
    // Each turn drops the lowest bit, so the loop runs once per marked cycle: a mask of binary
    // 1010 clears columns 0 and 2, for cycles 1 and 3, on every day.
    for (uint64_t b = FCyclesDJ & CyclesDuContexte; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        for (uint32_t j = 0; j < NombreJoursContexte; ++j) {
            TypeInfosDJ &i = FInfosDJ[size_t(j) * 62 + c - 1];
            i.DJAvant = {};
            i.DJApres.clear();
            i.DJEmpietees.clear();
        }
    }
    FCyclesDJ = 0;
}

void TContexteContraintesCours::ViderInfosDP() {
    for (uint64_t b = FCyclesDP & CyclesDuContexte; b; b &= b - 1) {
        const uint32_t c = uint32_t(std::countr_zero(b));
        for (uint32_t j = 0; j < NombreJoursContexte; ++j) FInfosDP[size_t(j) * 62 + c - 1] = {};
    }
    FCyclesDP = 0;
}

// --- places in the way through a related course

void TContexteContraintesCours::OuvrirPlacesOuCousinGenant() {
    // Closing first drops this context's own hold on the store. Otherwise reopening would count
    // two holders and make a new store instead of reusing the memory.
    FermerPlacesOuCousinGenant();
    OublierCousinsPrepares();
    // The memory of the last store is taken again unless a clone still holds it.
    if (!FReservePlaces || FReservePlaces.use_count() > 1)
        FReservePlaces = std::make_shared<TPlacesOuCousinGenant>(int32_t(InfoBase.PlacesParJour));
    FReservePlaces->Vider();
    FTablePlacesOuCousinGenant = FReservePlaces;
}

void TContexteContraintesCours::FermerPlacesOuCousinGenant() {
    FTablePlacesOuCousinGenant.reset();
    OublierCousinsPrepares();
}

// True when the evaluated resource has a non-empty domain in the course. For a class, AAvecParties
// also accepts its parts whose Fantomitude is fPartieFantomeCarToutesSoeursEnsembles; a part that
// cannot be read is passed over.
bool TContexteContraintesCours::RessourceEvalueeDans(uint32_t ACours, bool AAvecParties) const {
    const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
    if (!relations
             .DomaineDeRessourceDansCours(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, ACours,
                                          DomainePlein)
             .EstVide())
        return true;
    if (!AAvecParties || RessourceAEvaluer.Genre != TypeGenreRessource::Classe) return false;
    for (uint32_t partie : FBase.XiPartieDeClasse->PartiesDeLaClasse(RessourceAEvaluer.Numero)) {
        TypePartieDeClasse p;
        if (FBase.XiPartieDeClasse->Lire(partie, p) &&
            p.Fantomitude == fPartieFantomeCarToutesSoeursEnsembles &&
            !relations
                 .DomaineDeRessourceDansCours(TypeGenreRessource::PartieDivision, partie, ACours,
                                              DomainePlein)
                 .EstVide())
            return true;
    }
    return false;
}

// Answers ADomaine whole or an empty domain, nothing between. The order of the tests matters: once
// identical resources are dealt with, two classes are known to differ and share nothing. A class
// and a part are linked when the part belongs to that class, and two parts when the base links
// them through pupils at FDateEffet.
TypeDomaine TContexteContraintesCours::DomaineLiaison(TypeGenreRessource AGenre1, uint32_t ANumero1,
                                                      TypeGenreRessource AGenre2, uint32_t ANumero2,
                                                      TypeDomaine ADomaine) const {
    if (!EstDeClasse(AGenre1) || !EstDeClasse(AGenre2)) return ADomaine;
    if (AGenre1 == AGenre2 && ANumero1 == ANumero2) return ADomaine;
    if (AGenre1 == TypeGenreRessource::Classe && AGenre2 == TypeGenreRessource::Classe)
        return TypeDomaine();
    if (AGenre1 == TypeGenreRessource::Classe)
        return FBase.XiPartieDeClasse->GetNumeroClasse(ANumero2) == ANumero1 ? ADomaine
                                                                             : TypeDomaine();
    if (AGenre2 == TypeGenreRessource::Classe)
        return FBase.XiPartieDeClasse->GetNumeroClasse(ANumero1) == ANumero2 ? ADomaine
                                                                             : TypeDomaine();
    return FBase.RequetesPartiesLiees->SontLieesParEleves(FDateEffet, ANumero1, ANumero2)
               ? ADomaine
               : TypeDomaine();
}

// Adds the candidate's weeks to the start places that would make AEvalue overlap it. AEvalue may
// be a child of the evaluated course, but the entries of AGenants are start places of the
// evaluated course itself.
void TContexteContraintesCours::Comparer(uint32_t AEvalue, const TypeCours &AKandidat,
                                         const TypeRelationCoursRessource &ARelation,
                                         bool AAvecParties, TypeDomaine *AGenants) const {
    if (AvecOption(oeAvecRessourceARemplacer) &&
        !RessourceEvalueeDans(AKandidat.Ident, AAvecParties))
        return;
    const TypeCours &evalue = FBase.XiCours->GetExistant(AEvalue);
    const bool pere = CoursAEvaluerPlus.Parente == CoursPere;
    // A child's Place counts here as its offset from the start of its father, to be taken off
    // again when an entry is written.
    const uint32_t decalage =
        pere && evalue.Parente == CoursFils && evalue.NumeroCoursPere == CoursAEvaluer.Numero
            ? evalue.Place
            : 0;
    // Under a father of both weeks, a child in SemaineA and a candidate in SemaineB do not meet,
    // so no place is in the way.
    if (pere && CoursAEvaluerPlus.Frequence == TypeGenrePeriode::SemaineAB &&
        evalue.Periode != TypeGenrePeriode::SemaineAB &&
        AKandidat.Periode != TypeGenrePeriode::SemaineAB && evalue.Periode != AKandidat.Periode)
        return;
    const uint32_t place =
        AKandidat.Parente == CoursFils ? PlaceVraieCousin(AKandidat) : AKandidat.Place;
    const uint32_t ppj = InfoBase.PlacesParJour;
    if (ppj == 0) return;
    TypeDomaine w = AKandidat.DomaineCours;
    if (EstDeClasse(RessourceAEvaluer.Genre)) {
        // For a class or a part, the relation's own domain also limits the weeks; for other genres
        // the candidate's DomaineCours is used as it stands.
        w = DomaineLiaison(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero,
                           ARelation.GenreRessource, ARelation.NumeroRessource,
                           AKandidat.DomaineCours * ARelation.DomaineRelation);
        if (w.EstVide()) return;
    }
    const uint32_t s = place % ppj;
    const uint32_t e = s + AKandidat.Duree;
    // The first start from which the evaluated row still reaches s, held at 0 because the
    // subtraction is unsigned. With s = 4, a candidate of 2 places and an evaluated row of 3, f is
    // 2 and e is 6: starts 2 to 5 collide.
    const uint32_t f = evalue.Duree >= s + 1 ? 0 : s - evalue.Duree + 1;
    // Beginning no lower than decalage keeps q - decalage from wrapping. With the numbers above
    // and an offset of 1, entries 1 to 4 are filled. The test against ppj drops starts beyond the
    // day when the candidate runs past its end.
    for (uint32_t q = std::max(f, decalage); q < e; ++q)
        if (q - decalage < ppj) AGenants[q - decalage] = AGenants[q - decalage] + w;
}

void TContexteContraintesCours::ExaminerCousin(const TypeCours &ACousin,
                                               const TypeRelationCoursRessource &ARelation,
                                               bool AAvecParties, TypeDomaine *AGenants) const {
    const TypeCours &evalue = FBase.XiCours->GetExistant(CoursAEvaluer.Numero);
    // A father whose occupation is not homogeneous is compared child by child, through the
    // children that hold the relation's resource. When a resource is being replaced, it is
    // compared whole.
    if (evalue.Parente == CoursPere && !evalue.HomogeneOccupation &&
        !AvecOption(oeAvecRessourceARemplacer)) {
        for (uint32_t fils : FBase.XiCours->CoursFilsDe(CoursAEvaluer.Numero))
            if (!FBase.XiRelationCoursRessource
                     ->DomaineDeRessourceDansCours(ARelation.GenreRessource,
                                                   ARelation.NumeroRessource, fils, DomainePlein)
                     .EstVide())
                Comparer(fils, ACousin, ARelation, AAvecParties, AGenants);
        return;
    }
    Comparer(CoursAEvaluer.Numero, ACousin, ARelation, AAvecParties, AGenants);
}

void TContexteContraintesCours::RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
    const TypeRelationCoursRessource &ARelation, uint32_t ACousin, bool AAvecParties) {
    if (!FTablePlacesOuCousinGenant) return;
    // A new record may move the others.
    OublierCousinsPrepares();
    // Read before the record is made: a missing course leaves the store as it was.
    const TypeCours &cousin = FBase.XiCours->GetExistant(ACousin);
    FBase.XiCours->GetExistant(CoursAEvaluer.Numero);
    TypeDomaine *genants = FTablePlacesOuCousinGenant->Ajouter(ACousin, ARelation.GenreRessource,
                                                               ARelation.NumeroRessource);
    // The key was searched before. A record whose domains all stayed empty counts too: it tells a
    // searched pair from one never searched.
    if (!genants) return;
    // The cousin is split in the same way, but its children all write into the one block filed
    // under the father. The pointer stays valid meanwhile because nothing called from here adds a
    // record.
    if (cousin.Parente != CoursPere || cousin.HomogeneOccupation) {
        ExaminerCousin(cousin, ARelation, AAvecParties, genants);
        return;
    }
    for (uint32_t fils : FBase.XiCours->CoursFilsDe(ACousin))
        if (!FBase.XiRelationCoursRessource
                 ->DomaineDeRessourceDansCours(ARelation.GenreRessource, ARelation.NumeroRessource,
                                               fils, DomainePlein)
                 .EstVide())
            ExaminerCousin(FBase.XiCours->GetExistant(fils), ARelation, AAvecParties, genants);
}

const TypeDomaine *
TContexteContraintesCours::GetPlacesGenantesPourRelationCoursCousinEtCours(uint32_t ARelation,
                                                                           uint32_t ACours) const {
    // Asked for every cousin of every constraint, mostly while nothing was searched.
    if (!FTablePlacesOuCousinGenant || FTablePlacesOuCousinGenant->Count() == 0) return nullptr;
    const TypeRelationCoursRessource &r = FBase.XiRelationCoursRessource->GetExistant(ARelation);
    const TypeCours &cours = FBase.XiCours->GetExistant(ACours);
    // The search files the children of a cousin under their father, so the lookup must go back to
    // that number: for an evaluated course with NumeroPere 0, a child of father 12 is looked up
    // under 12, and a course whose father number is 0 under its own.
    const uint32_t cousin =
        cours.NumeroCoursPere == CoursAEvaluerPlus.NumeroPere ? ACours : cours.NumeroCoursPere;
    return FTablePlacesOuCousinGenant->Trouver(cousin, r.GenreRessource, r.NumeroRessource);
}

TypeDomaine TContexteContraintesCours::DomaineLienStdRcr(uint32_t ARelation, uint32_t AJour,
                                                         TypeDomaine ADomaine) const {
    const TypeRelationCoursRessource &r = FBase.XiRelationCoursRessource->GetExistant(ARelation);
    if (!EstDeClasse(r.GenreRessource)) return ADomaine;
    (void)AJour;
    // The evaluated resource need not be a class: for a teacher, DomaineLiaison hands ADomaine
    // back whole.
    return DomaineLiaison(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero, r.GenreRessource,
                          r.NumeroRessource, ADomaine);
}
