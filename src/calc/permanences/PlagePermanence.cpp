/*
 * Holds who is free at one place of the timetable grid, either as classes and class parts or as
 * pupils, and answers the headcount and class questions asked about it. Class ranges are filled
 * resource by resource, reading the cells that the shared calculation (FPermanence) keeps for each
 * week; pupil ranges receive ready-made sets of free and expected pupils through Remplir. Filling
 * must come before reading, because class counts, headcounts and the class and part breakdown are
 * worked out on demand and then kept. Ranges of the same kind can also be compared by content or
 * reduced to what they have in common.
 */
#include "calc/permanences/PlagePermanence.h"

#include "calc/permanences/Permanence.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/types/DateEffet.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

#include <algorithm>
#include <map>

TAV_RESSOURCE(VuzPlagePermanence, RS_OccupationSurElevesSeulement,
              "A N'utiliser qu'avec des permanences sur les eleves")

TPlagePermanence::TPlagePermanence(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                   TPermanenceCommun *APermanence)
    : FDuree(std::max(1u, ADuree)), FPlace(APlace), FPeriode(APeriode), FPermanence(APermanence) {}

// Raises unless a range type overrides it: the breakdown into free classes, free parts and partial
// classes starts from individual pupils, which class ranges don't hold.
TPlagePermanence::TypeOccupationClassePartie TPlagePermanence::GetOccupationClassePartie() {
    throw Exception(
        ChargerChaineRessourceTraduite(VuzPlagePermanence_RS_OccupationSurElevesSeulement));
}

// --- filling ---

void TPlagePermanenceClasseCycle::AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    // Decides from the real and the planned cell of one resource in the calculation's week. A
    // resource unknown to the calculation is ignored.
    if (!FPermanence) return;
    TInfosRessource *infos = FPermanence->GetInfosRessource(AGenre, ANumero);
    if (!infos) return;
    const TypeGenrePeriode periode = FPermanence->GetGenrePeriodeCalcul();
    const int32_t s = TInfosRessource::IndiceSemaine(periode);
    const uint32_t cellule = TInfosRessource::Cellule(infos->TavRessource(), s, FPlace);
    // A cell carries flags beside the occupant's number, so the mask must be applied before
    // testing for a course; the raw cell is kept for the unavailability flag below.
    const uint32_t reel = cellule & MasqueOccupant;
    const uint32_t prevu =
        TInfosRessource::Cellule(infos->TavRessourcePrevu(), s, FPlace) & MasqueOccupant;
    const TypeOptionsLibrePermanence libre = FPermanence->GetOptionsLibre();
    const TypeOptionsPlagePermanence options = FPermanence->GetOptionsPlage();
    // Presence is noted before any test of freedom: a resource that has a course here makes the
    // range one with people present even when it isn't free.
    if (reel > 0 || prevu > 0) FbIlYaDesPresents = true;
    // Only a class enters through an empty place, and only when neither the real nor the planned
    // timetable has a course there. Its parts are then examined by AjouterClasseLibre.
    if (libre.Contient(lpcPlaceSansCours) && AGenre == TypeGenreRessource::Classe && reel == 0 &&
        prevu == 0 &&
        (options.Contient(ppcIndisponibilite) || !(cellule & MarqueIndisponibiliteDure)))
        AjouterClasseLibre(ANumero, periode);
    TBaseViVur &b = FPermanence->XiB();
    // A place with a course can still count as free: the real course is itself a supervised one,
    // or a planned course has no real counterpart and the query reports it as not provided on this
    // cycle.
    bool libreIci = false;
    if (reel > 0)
        libreIci = libre.Contient(lpcCoursEnPermanence) && b.XiCours->EstPermanence(reel);
    else if (prevu > 0 && libre.Contient(lpcCoursNonRemplace)) {
        TypeDomaine cycle;
        cycle.AjouterCycle(FPermanence->GetCycle());
        libreIci = b.RequetesSubstituts->EstCoursNonAssure(prevu, cycle, ToutesCausesAnnulation);
    }
    if (!libreIci) return;
    // A part is left out when its whole class is already in the range. This relies on classes
    // being passed before parts.
    if (AGenre == TypeGenreRessource::PartieDivision) {
        if (!FClasses.Contains(infos->NumeroClasseDePartie()))
            AjouterRessourceSiPresente(TypeGenreRessource::PartieDivision, ANumero);
    } else
        AjouterClasseLibre(ANumero, periode);
}

// Starts this range from an earlier one, without the classes and parts that are to be examined
// again. The two counters are copied whole and still include those resources, so Compter has to
// correct them separately; FNombreClasses returns to -1 to be counted afresh.
void TPlagePermanenceClasseDomaine::Reprendre(const TPlagePermanenceClasseDomaine &AAncienne,
                                              const std::set<uint32_t> &AClasses,
                                              const TypeEnsembleCardinal &AParties) {
    FClasses = AAncienne.FClasses;
    for (uint32_t c : AClasses) FClasses.Remove(c);
    FParties = AAncienne.FParties - AParties;
    FNombreClasses = -1;
    FPartiesLibresPartiel = AAncienne.FPartiesLibresPartiel - AParties;
    FPartiesOccupeesParClasseEntiere = AAncienne.FPartiesOccupeesParClasseEntiere;
    for (uint32_t c : AClasses) FPartiesOccupeesParClasseEntiere.erase(c);
    FNombrePresentes = AAncienne.FNombrePresentes;
    FNombreHorsIndispo = AAncienne.FNombreHorsIndispo;
    FbIlYaDesPresents = AAncienne.FbIlYaDesPresents;
    FbToutEnIndispo = AAncienne.FbToutEnIndispo;
    FbPrendreEnCompteDansCalculMoyenne = AAncienne.FbPrendreEnCompteDansCalculMoyenne;
}

// Adds (ASens = 1) or withdraws (ASens = -1) one resource in the counters, then derives both flags
// from them, so a withdrawal can turn a flag back. A withdrawal must see the same cells as the
// addition did. A course in week A alone counts in both counters; no course with hard
// unavailability in both weeks counts in neither.
void TPlagePermanenceClasseDomaine::Compter(const TInfosRessource &AInfos, int32_t ASens) {
    const uint32_t celluleA = TInfosRessource::Cellule(AInfos.TavRessource(), 0, FPlace);
    const uint32_t celluleB = TInfosRessource::Cellule(AInfos.TavRessource(), 1, FPlace);
    const uint32_t a = celluleA & MasqueOccupant, b = celluleB & MasqueOccupant;
    const bool indispos =
        (celluleA & MarqueIndisponibiliteDure) && (celluleB & MarqueIndisponibiliteDure);
    if (!(a == 0 && b == 0 && indispos)) FNombreHorsIndispo += ASens;
    if (a > 0 || b > 0) FNombrePresentes += ASens;
    FbToutEnIndispo = FNombreHorsIndispo == 0;
    FbIlYaDesPresents = FNombrePresentes > 0;
}

// Counting and examining are kept apart so that a class can be examined again through
// ExaminerClasse without being counted twice.
void TPlagePermanenceClasseDomaine::AjouterRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (!FPermanence) return;
    TInfosRessource *infos = FPermanence->GetInfosRessource(AGenre, ANumero);
    if (!infos) return;
    Compter(*infos, 1);
    Examiner(AGenre, ANumero, *infos);
}

// Adds a class for the weeks in which it has no course; the counters are not touched.
void TPlagePermanenceClasseDomaine::Examiner(TypeGenreRessource AGenre, uint32_t ANumero,
                                             const TInfosRessource &AInfos) {
    const TypeOptionsPlagePermanence options = FPermanence->GetOptionsPlage();
    TParametresGrille &g = *FPermanence->XiB().ParametresGrille;
    // The position within the day: with 10 places a day, place 23 gives 3. The lower bound of 1
    // avoids a division by zero on an empty grid.
    const uint32_t dansJour = FPlace % std::max(1u, g.GetPlacesParJour());
    // The window includes its start and excludes its end. Without ppcDemiPension, a place inside
    // it adds no class and takes the range out of the average.
    if (!options.Contient(ppcDemiPension) && dansJour >= g.GetDebutDemiPension() &&
        dansJour < g.GetFinDemiPension()) {
        FbPrendreEnCompteDansCalculMoyenne = false;
        return;
    }
    // Parts stop here, since they enter the range only through their class in AjouterClasseLibre.
    if (!FPermanence->GetOptionsLibre().Contient(lpcPlaceSansCours) ||
        AGenre != TypeGenreRessource::Classe)
        return;
    const uint32_t celluleA = TInfosRessource::Cellule(AInfos.TavRessource(), 0, FPlace);
    const uint32_t celluleB = TInfosRessource::Cellule(AInfos.TavRessource(), 1, FPlace);
    const uint32_t a = celluleA & MasqueOccupant, b = celluleB & MasqueOccupant;
    const bool indispos =
        (celluleA & MarqueIndisponibiliteDure) && (celluleB & MarqueIndisponibiliteDure);
    // Unavailability rules the class out only when it is marked in both weeks; one marked week is
    // not enough.
    if ((a > 0 && b > 0) || (!options.Contient(ppcIndisponibilite) && indispos)) return;
    // The period passed on is the free one, so the parts are tested on that week alone. No
    // occupant in week A and course 57 in week B gives SemaineA.
    if (a == 0 && b == 0)
        AjouterClasseLibre(ANumero, TypeGenrePeriode::SemaineAB);
    else if (a == 0)
        AjouterClasseLibre(ANumero, TypeGenrePeriode::SemaineA);
    else
        AjouterClasseLibre(ANumero, TypeGenrePeriode::SemaineB);
}

// Examines a class without counting it, for a range whose counters are already right, such as one
// started by Reprendre.
void TPlagePermanenceClasseDomaine::ExaminerClasse(uint32_t AClasse) {
    if (!FPermanence) return;
    if (TInfosRessource *infos =
            FPermanence->GetInfosRessource(TypeGenreRessource::Classe, AClasse))
        Examiner(TypeGenreRessource::Classe, AClasse, *infos);
}

// The unit follows the calculation: pupils for the two pupil-based kinds, classes otherwise,
// including when there is no calculation.
int32_t TPlagePermanence::NombreDEntitesConcernees() {
    const TypeOptionEntiteCalculee entite =
        FPermanence ? FPermanence->GetEntiteCalculee() : oecClasse;
    return entite == oecClasseEleve || entite == oecEleveRegime ? EffectifTotalConcerne()
                                                                : NombreClassesConcernees();
}

// -1 means not counted yet. Code that changes FClasses or FParties must put it back to -1, or the
// old count would be returned.
int32_t TPlagePermanenceClasse::NombreClassesConcernees() const {
    if (FNombreClasses < 0) FNombreClasses = int32_t(GetClassesConcernees().size());
    return FNombreClasses;
}

// Adds a class that has no course of its own, as a whole or through its parts, depending on which
// parts are occupied at this place during the period. The caller has already established that the
// class itself is free.
void TPlagePermanenceClasse::AjouterClasseLibre(uint32_t AClasse, TypeGenrePeriode APeriode) {
    TInfosRessource *classe = FPermanence->GetInfosRessource(TypeGenreRessource::Classe, AClasse);
    if (!classe) return;
    // With no parts to check, the class stands for all its pupils.
    if (classe->NombreDesParties() == 0) {
        AjouterRessourceSiPresente(TypeGenreRessource::Classe, AClasse);
        return;
    }
    std::vector<uint32_t> libres, partielles;
    TypeEnsembleCardinal occupees;
    for (uint32_t p : classe->TableauDesParties()) {
        TInfosRessource *partie =
            FPermanence->GetInfosRessource(TypeGenreRessource::PartieDivision, p);
        if (!partie) continue;
        uint8_t set = 0;
        if (partie->Occupe(FPlace, APeriode, true, set, false) == 0)
            libres.push_back(p);
        else {
            // Occupied parts are remembered per class whatever is decided below, because the
            // headcounts subtract them later.
            occupees.Add(p);
            FPartiesOccupeesParClasseEntiere[AClasse].Add(p);
        }
    }
    if (occupees.Count() == 0) {
        AjouterRessourceSiPresente(TypeGenreRessource::Classe, AClasse);
        return;
    }
    // The occupied parts account for the full headcount, so nobody is left free.
    if (ClasseEntierementOccupeeParParties(AClasse)) return;
    // No part is free, yet the occupied ones don't account for the whole class. The class itself
    // is added, and EffectifMaxLibreClasse later takes the occupied parts off.
    if (libres.empty()) {
        if (RessourcePresenteALaPlage(TypeGenreRessource::Classe, AClasse)) {
            FClasses.Add(AClasse);
            FNombreClasses = -1;
        }
        return;
    }
    TBaseViVur &b = FPermanence->XiB();
    const double date = FPermanence->DateEffet();
    // A calculation without a date looks for shared pupils over the whole year instead of on one
    // day.
    const TypeDateEffet dateEffet =
        date ? TypeDateEffet::MakeEntre(date, date) : TypeDateEffet::MakeAnnuel;
    // From the last free part to the first.
    for (size_t i = libres.size(); i-- > 0;) {
        // Going backwards keeps the remaining indices valid when a part is erased from the list.
        bool partagee = false;
        for (uint32_t o : occupees)
            if ((partagee = b.RequetesPartiesLiees->SontLieesParEleves(dateEffet, libres[i], o)))
                break;
        if (!partagee) continue;
        // A part sharing pupils with an occupied one is only partly free. It is still added below,
        // but marked so that its headcount shows as a maximum.
        partielles.push_back(libres[i]);
        libres.erase(libres.begin() + std::ptrdiff_t(i));
    }
    for (uint32_t p : libres) AjouterRessourceSiPresente(TypeGenreRessource::PartieDivision, p);
    for (uint32_t p : partielles)
        if (AjouterRessourceSiPresente(TypeGenreRessource::PartieDivision, p))
            FPartiesLibresPartiel.Add(p);
}

int32_t TPlagePermanenceClasse::Effectif(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return FPermanence->Effectif(AGenre, ANumero);
}

// True only when the occupied parts add up exactly to the class. Parts of 16 and 14 fill a class
// of 30; parts of 18 and 14 total 32 and do not. A headcount of 0, for the class or for one of the
// parts, proves nothing and gives false.
bool TPlagePermanenceClasse::ClasseEntierementOccupeeParParties(uint32_t AClasse) const {
    const int32_t n = Effectif(TypeGenreRessource::Classe, AClasse);
    const auto i = FPartiesOccupeesParClasseEntiere.find(AClasse);
    if (n == 0 || i == FPartiesOccupeesParClasseEntiere.end() || i->second.Count() == 0)
        return false;
    int64_t somme = 0;
    for (uint32_t p : i->second) {
        const int32_t h = Effectif(TypeGenreRessource::PartieDivision, p);
        if (h == 0) return false;
        somme += h;
    }
    return somme == n;
}

// With ppcDebutFinJournee it is enough that the resource is present that day; otherwise the place
// must lie within its limits for the day.
bool TPlagePermanenceClasse::RessourcePresenteALaPlage(TypeGenreRessource AGenre,
                                                       uint32_t ANumero) const {
    const TInfosRessource *infos = FPermanence->GetInfosRessource(AGenre, ANumero);
    if (!infos) return false;
    return FPermanence->GetOptionsPlage().Contient(ppcDebutFinJournee)
               ? infos->PresenteSurJour(FPlace)
               : infos->PlaceDansLimitesJour(FPlace);
}

// Adds the resource itself when it is present, and otherwise tries the parts related to it. An
// absent resource is refused before anything else.
bool TPlagePermanenceClasse::AjouterRessourceSiPresente(TypeGenreRessource AGenre,
                                                        uint32_t ANumero) {
    if (FPermanence->EstRessourceAbsente(AGenre, ANumero, FPlace)) return false;
    if (RessourcePresenteALaPlage(AGenre, ANumero)) {
        (AGenre == TypeGenreRessource::Classe ? FClasses : FParties).Add(ANumero);
        FNombreClasses = -1;
        return true;
    }
    const bool debutFin = FPermanence->GetOptionsPlage().Contient(ppcDebutFinJournee);
    // A part not present by itself can still be taken through one related part: it must pass
    // PlaceApresDebutSeuleJour, and one part of its table PlaceAvantPresenceJour. The first match
    // is enough, and the part is marked partly free. With ppcDebutFinJournee this second chance
    // doesn't exist.
    if (AGenre == TypeGenreRessource::PartieDivision) {
        if (debutFin) return false;
        TInfosRessource *partie = FPermanence->GetInfosRessource(AGenre, ANumero);
        if (!partie || !partie->PlaceApresDebutSeuleJour(FPlace)) return false;
        for (uint32_t liee : partie->TableauDesParties()) {
            const TInfosRessource *l =
                FPermanence->GetInfosRessource(TypeGenreRessource::PartieDivision, liee);
            if (l && l->PlaceAvantPresenceJour(FPlace)) {
                FParties.Add(ANumero);
                FNombreClasses = -1;
                FPartiesLibresPartiel.Add(ANumero);
                return true;
            }
        }
        return false;
    }
    // A class not present as a whole is replaced by those of its parts that are. The others go
    // through the part branch above, so the recursion stops after one level. The result reports
    // only the parts present by themselves, not those added by that second attempt.
    TInfosRessource *classe = FPermanence->GetInfosRessource(AGenre, ANumero);
    if (!classe) return false;
    bool une = false;
    TypeEnsembleCardinal autres;
    for (uint32_t p : classe->TableauDesParties()) {
        if (RessourcePresenteALaPlage(TypeGenreRessource::PartieDivision, p)) {
            FParties.Add(p);
            FNombreClasses = -1;
            une = true;
        } else
            autres.Add(p);
    }
    if (!debutFin)
        for (uint32_t p : autres) AjouterRessourceSiPresente(TypeGenreRessource::PartieDivision, p);
    return une;
}

// --- reading ---

int32_t TPlagePermanenceClasse::NombreTotalDeRessources() const {
    return FClasses.Count() + FParties.Count();
}

bool TPlagePermanenceClasse::EstDansRessources(TypeGenreRessource AGenre, uint32_t ANumero) const {
    if (AGenre == TypeGenreRessource::Classe) return FClasses.Contains(ANumero);
    if (AGenre == TypeGenreRessource::PartieDivision) return FParties.Contains(ANumero);
    return false;
}

// Merges the classes held directly with the classes of the parts held. Going through a set makes a
// class appear once even if several of its parts are there; a part not found or without a class
// adds nothing.
TCardinalDynArray TPlagePermanenceClasse::GetClassesConcernees() const {
    TypeEnsembleCardinal r = FClasses;
    if (FPermanence)
        for (uint32_t p : FParties) {
            TypePartieDeClasse *partie = nullptr;
            if (FPermanence->XiB().XiPartieDeClasse->TrouverArticle(p, partie) &&
                partie->NumeroClasse)
                r.Add(partie->NumeroClasse);
        }
    TCardinalDynArray classes;
    for (uint32_t c : r) classes.append(c);
    return classes;
}

// The class headcount less its occupied parts. For a class of 30 with parts of 12 and 10 occupied,
// 8 remain. Parts that share pupils may total more than the class, in which case the result is 0
// rather than negative.
int32_t TPlagePermanenceClasse::EffectifMaxLibreClasse(uint32_t ANumeroClasse,
                                                       bool &AbClasseAvecPartiesOccupees) {
    int32_t n = Effectif(TypeGenreRessource::Classe, ANumeroClasse);
    AbClasseAvecPartiesOccupees = false;
    const auto i = FPartiesOccupeesParClasseEntiere.find(ANumeroClasse);
    if (i != FPartiesOccupeesParClasseEntiere.end()) {
        AbClasseAvecPartiesOccupees = true;
        int64_t s = 0;
        for (uint32_t p : i->second) s += Effectif(TypeGenreRessource::PartieDivision, p);
        n = s > n ? 0 : int32_t(n - s);
    }
    return n;
}

// Adds up the pupils of the classes, then those of the parts class by class, and keeps the total
// until it is put back to -1.
int32_t TPlagePermanenceClasse::EffectifTotalConcerne() {
    if (FEffectifTotalConcerne >= 0) return FEffectifTotalConcerne;
    if (!FPermanence) return 0;
    int64_t total = 0;
    bool occupees = false;
    for (uint32_t c : FClasses) total += EffectifMaxLibreClasse(c, occupees);
    std::map<uint32_t, int32_t> enCours, maxima;
    for (uint32_t p : FParties) {
        const int32_t h = Effectif(TypeGenreRessource::PartieDivision, p);
        TypePartieDeClasse *partie = nullptr;
        if (!FPermanence->XiB().XiPartieDeClasse->TrouverArticle(p, partie)) continue;
        const uint32_t c = partie->NumeroClasse;
        // The pupils of this part were already counted with their class.
        if (FClasses.Contains(c)) continue;
        if (!maxima.contains(c)) maxima[c] = EffectifMaxLibreClasse(c, occupees);
        const int32_t m = maxima[c];
        // Parts may share pupils, so their sum is capped at the class's free headcount: free parts
        // of 18 and 16 in a class of 30 count 30. When the class has occupied parts, the remainder
        // of the class is used directly instead of the sum.
        enCours[c] = FPartiesOccupeesParClasseEntiere.contains(c) ? m : std::min(enCours[c] + h, m);
    }
    for (const auto &[c, v] : enCours) total += v;
    FEffectifTotalConcerne = int32_t(std::min<int64_t>(total, INT32_MAX));
    return FEffectifTotalConcerne;
}

// A partly free part includes pupils who may be busy elsewhere, so the figure is then announced as
// an upper limit.
QString TPlagePermanenceClasse::StrEffectifTotalConcerne() {
    const QString n = QString::number(EffectifTotalConcerne());
    return FPartiesLibresPartiel.Count() > 0 ? QStringLiteral("max.") + n : n;
}

// Compares the contents only, not the place, duration or period. A range of another kind is
// different. Since the two maps have the same size, finding each entry of one in the other proves
// them equal.
bool TPlagePermanenceClasse::LesContenusSontLesMemes(const TPlagePermanence *AAutre) const {
    const auto *autre = dynamic_cast<const TPlagePermanenceClasse *>(AAutre);
    if (!autre || !(FClasses == autre->FClasses) || !(FParties == autre->FParties) ||
        !(FPartiesLibresPartiel == autre->FPartiesLibresPartiel) ||
        FPartiesOccupeesParClasseEntiere.size() != autre->FPartiesOccupeesParClasseEntiere.size())
        return false;
    for (const auto &[c, parties] : autre->FPartiesOccupeesParClasseEntiere) {
        const auto i = FPartiesOccupeesParClasseEntiere.find(c);
        if (i == FPartiesOccupeesParClasseEntiere.end() || !(i->second == parties)) return false;
    }
    return true;
}

// Reduces this range to the classes and parts found in both. With nothing in common it returns
// false and leaves the range as it was; otherwise both kept counts are dropped because they
// described the former contents.
bool TPlagePermanenceClasse::IntersectionPlage(const TPlagePermanence *AAutre) {
    const auto *autre = dynamic_cast<const TPlagePermanenceClasse *>(AAutre);
    if (!autre || (!FClasses.Intersects(autre->FClasses) && !FParties.Intersects(autre->FParties)))
        return false;
    FClasses = FClasses * autre->FClasses;
    FParties = FParties * autre->FParties;
    FNombreClasses = -1;
    FEffectifTotalConcerne = -1;
    return true;
}

// --- ranges per pupil ---

bool TPlagePermanenceEleveCycle::Remplir(const TypeEnsembleCardinal &ALibres,
                                         const TypeEnsembleCardinal &AAttendus) {
    // With nobody free and nobody expected, the place would only distort the average, so it is
    // left out.
    if (ALibres.Count() == 0 && AAttendus.Count() == 0) {
        FbPrendreEnCompteDansCalculMoyenne = false;
        FbIlYaDesPresents = false;
        return false;
    }
    FbIlYaDesPresents = AAttendus.Count() > 0;
    // Keeps the pupils who are both free and expected: free 3, 5, 9 and expected 5, 9, 12 give 5
    // and 9. The result below tells whether anyone is expected, not whether anyone is free.
    if (ALibres.Count() > 0 && AAttendus.Count() > 0) FEleves = ALibres * AAttendus;
    FElevesAttendus = AAttendus;
    return FbIlYaDesPresents;
}

double TPlagePermanenceEleveCycle::DateDeLaPlace() const {
    return FPermanence ? FPermanence->XiB().RequetesPlaces->DateDePlace(
                             int32_t(FPlace), int32_t(FPermanence->GetCycle()))
                       : 0.0;
}

// A pupil may change class during the year, so the class is looked up at the date of the place.
// Pupils without a class are left out.
TCardinalDynArray TPlagePermanenceEleveCycle::GetClassesConcernees() const {
    TypeEnsembleCardinal classes;
    if (FPermanence) {
        const double date = DateDeLaPlace();
        for (uint32_t e : FEleves)
            if (const uint32_t c =
                    FPermanence->XiB().RequetesEleve->PremiereClasseDeEleveADate(e, date))
                classes.Add(c);
    }
    TCardinalDynArray r;
    for (uint32_t c : classes) r.append(c);
    return r;
}

// Start with APosition at -1 and call until false. With two pupils the position goes -1, 0, 1, and
// the next call returns false and puts it back to -1, ready for another pass; ANumeroEleve is then
// left unchanged.
bool TPlagePermanenceEleveCycle::GetNextEleve(int32_t &APosition, uint32_t &ANumeroEleve) const {
    if (APosition < -1 || APosition + 1 >= FEleves.Count()) {
        APosition = -1;
        return false;
    }
    ANumeroEleve = FEleves[++APosition];
    return true;
}

// The rank in name order, shifted by one so that 0 can mean no class or a class not found: the
// first class gives 1.
uint32_t TPlagePermanenceEleveCycle::RangDeClasse(uint32_t AClasse) const {
    const int32_t rang = AClasse && FPermanence
                             ? FPermanence->XiB().XiClasse->IndexOrdreNom().RangDeNumero(AClasse)
                             : -1;
    return rang < 0 ? 0 : uint32_t(rang) + 1;
}

uint32_t TPlagePermanenceEleveCycle::GetRangClasseEleve(uint32_t ANumeroEleve) const {
    if (!FPermanence) return 0;
    return RangDeClasse(FPermanence->XiB().RequetesEleve->PremiereClasseDeEleveADate(
        ANumeroEleve, DateDeLaPlace()));
}

// A domain has no single date for a place, so the class is looked up from the domain instead of
// from DateDeLaPlace.
TCardinalDynArray TPlagePermanenceEleveDomaine::GetClassesConcernees() const {
    TypeEnsembleCardinal classes;
    if (FPermanence)
        for (uint32_t e : FEleves)
            if (const uint32_t c = FPermanence->XiB().RequetesEleve->ClasseDeEleveAujourdhui(
                    e, FPermanence->GetDomaine(), true))
                classes.Add(c);
    TCardinalDynArray r;
    for (uint32_t c : classes) r.append(c);
    return r;
}

uint32_t TPlagePermanenceEleveDomaine::GetRangClasseEleve(uint32_t ANumeroEleve) const {
    if (!FPermanence) return 0;
    return RangDeClasse(FPermanence->XiB().RequetesEleve->ClasseDeEleveADate(
        ANumeroEleve, FPermanence->DateEffet(), FPermanence->GetDomaine(), true));
}

// Only the free pupils are compared; two ranges with different expected pupils can still be equal.
bool TPlagePermanenceEleveCycle::LesContenusSontLesMemes(const TPlagePermanence *AAutre) const {
    const auto *autre = dynamic_cast<const TPlagePermanenceEleveCycle *>(AAutre);
    return autre && FEleves == autre->FEleves;
}

bool TPlagePermanenceEleveCycle::IntersectionPlage(const TPlagePermanence *AAutre) {
    const auto *autre = dynamic_cast<const TPlagePermanenceEleveCycle *>(AAutre);
    if (!autre || !FEleves.Intersects(autre->FEleves)) return false;
    FEleves = FEleves * autre->FEleves;
    return true;
}

// --- ranges per pupil by class ---

bool TPlagePermanenceClasseEleveCycle::Remplir(const TypeEnsembleCardinal &ALibres,
                                               const TypeEnsembleCardinal &AAttendus) {
    // The base call must come first: it fills FEleves, which the loop compares with the pupils of
    // each resource.
    if (!TPlagePermanenceEleveCycle::Remplir(ALibres, AAttendus) || !FPermanence) return false;
    for (const TypeGenreRessource g :
         {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision})
        for (uint32_t n : TypeEnsembleCardinal(FPermanence->Ressources(g))) {
            const TInfosRessource *infos = FPermanence->GetInfosRessource(g, n);
            // One free pupil is enough for the class or part to be listed.
            if (infos && infos->TableauDesEleves().Intersects(FEleves))
                (g == TypeGenreRessource::Classe ? FClassesAvecEleves : FPartiesAvecEleves).Add(n);
        }
    return true;
}

bool TPlagePermanenceClasseEleveCycle::EstDansRessources(TypeGenreRessource AGenre,
                                                         uint32_t ANumero) const {
    if (AGenre == TypeGenreRessource::Classe) return FClassesAvecEleves.Contains(ANumero);
    if (AGenre == TypeGenreRessource::PartieDivision) return FPartiesAvecEleves.Contains(ANumero);
    return false;
}

// Counts the free pupils of the resource, not its full headcount; a resource that isn't listed in
// the range gives 0.
int32_t TPlagePermanenceClasseEleveCycle::ElevesDe(TypeGenreRessource AGenre,
                                                   uint32_t ANumero) const {
    if (!EstDansRessources(AGenre, ANumero)) return 0;
    const TInfosRessource *infos = FPermanence->GetInfosRessource(AGenre, ANumero);
    return infos ? (infos->TableauDesEleves() * FEleves).Count() : 0;
}

int32_t TPlagePermanenceClasseEleveCycle::EffectifMaxLibreClasse(uint32_t ANumeroClasse) const {
    return ElevesDe(TypeGenreRessource::Classe, ANumeroClasse);
}

int32_t
TPlagePermanenceClasseEleveCycle::EffectifMaxLibrePartieDeClasse(uint32_t ANumeroPartie) const {
    return ElevesDe(TypeGenreRessource::PartieDivision, ANumeroPartie);
}

// True when removing the range's pupils from the class leaves nobody. For free pupils 4, 7, 9, a
// class of 4 and 7 passes, and a class of 4, 7, 8 does not.
bool TPlagePermanenceClasseEleveCycle::TousLesElevesDeLaClasseSontLibres(
    uint32_t ANumeroClasse) const {
    if (!EstDansRessources(TypeGenreRessource::Classe, ANumeroClasse) || FEleves.Count() == 0)
        return false;
    const TInfosRessource *infos =
        FPermanence->GetInfosRessource(TypeGenreRessource::Classe, ANumeroClasse);
    return infos && (infos->TableauDesEleves() - FEleves).Count() == 0;
}

// Tells whether a part from another partition of the class has a course in either week, at a place
// covered by the range's duration. Parts outside the calculation are skipped.
bool TPlagePermanenceEleveDomaine::AutrePartitionOccupee(uint32_t AClasse,
                                                         uint32_t APartition) const {
    TBaseViVur &b = FPermanence->XiB();
    for (const uint32_t r : b.XiPartition->PartitionsDeLaClasse(AClasse)) {
        if (r == APartition) continue;
        for (const uint32_t p : b.XiPartieDeClasse->PartiesDeLaPartition(r)) {
            const TInfosRessource *infos =
                FPermanence->GetInfosRessource(TypeGenreRessource::PartieDivision, p);
            if (!infos) continue;
            for (uint32_t place = FPlace; place < FPlace + FDuree; ++place)
                for (int32_t semaine = 0; semaine < 2; ++semaine)
                    if (TInfosRessource::Cellule(infos->TavRessource(), semaine, place) &
                        MasqueOccupant)
                        return true;
        }
    }
    return false;
}

TPlagePermanence::TypeOccupationClassePartie
TPlagePermanenceEleveDomaine::GetOccupationClassePartie() {
    // The breakdown is worked out once and kept, so FEleves must be final before the first call.
    if (FCacheCalcule || !FPermanence) return FOccupation;
    FCacheCalcule = true;
    TBaseViVur &b = FPermanence->XiB();
    TRequetesEleve &eleves = *b.RequetesEleve;
    const double date = FPermanence->DateEffet();
    const TypeDomaine domaine = FPermanence->GetDomaine();
    // True for an empty list, hence the separate emptiness test made for classes below.
    const auto tousDans = [&](const TCardinalDynArray &AEleves) {
        return std::all_of(AEleves.begin(), AEleves.end(),
                           [&](uint32_t e) { return FEleves.Contains(e); });
    };
    TypeEnsembleCardinal classesVues, classesPartielles, partiesVues, partiesLibres;
    // Per partition met: whether its parts may be free, by its population and its class's
    // other partitions.
    std::map<uint32_t, bool> partitions;
    for (const uint32_t e : FEleves) {
        // Each pupil leads to their class, which is settled as free, or else to one of their
        // parts. A pupil covered by neither makes the whole class partial.
        const uint32_t c = eleves.ClasseDeEleveADate(e, date, domaine, true);
        if (classesVues.Contains(c)) continue;
        const TCardinalDynArray deLaClasse =
            eleves.ElevesDeClasseSurDomaineALaDate(c, domaine, date, true);
        if (!deLaClasse.isEmpty() && tousDans(deLaClasse)) {
            const TInfosRessource *infos =
                FPermanence->GetInfosRessource(TypeGenreRessource::Classe, c);
            const uint8_t w = infos ? infos->SemainesOccupeesParRessourcesLiees(FPlace) : 0;
            // Having all its pupils free isn't enough: no linked resource may be occupied in the
            // weeks of the range. A week A range accepts occupation in week B alone, while a range
            // over both weeks needs none at all.
            if (w == 0 || (FPeriode == TypeGenrePeriode::SemaineA && w == KSemaineB) ||
                (FPeriode == TypeGenrePeriode::SemaineB && w == KSemaineA)) {
                FOccupation.FNumerosClassesLibres.append(c);
                classesVues.Add(c);
                continue;
            }
        }
        if (std::none_of(deLaClasse.begin(), deLaClasse.end(),
                         [&](uint32_t x) { return FEleves.Contains(x); }))
            continue;
        bool partiel = true;
        for (const uint32_t q :
             eleves.PartiesDEleveALaDateSurDomaine(e, date, domaine, GAEV_SansImportance, true)) {
            // This part was already judged through another pupil. If it was free, this pupil is
            // covered; if not, their next part is tried.
            if (partiesVues.Contains(q)) {
                if (!partiesLibres.Contains(q)) continue;
                partiel = false;
                break;
            }
            if (b.XiPartieDeClasse->EstGenereeParEleve(q)) continue;
            partiesVues.Add(q);
            const uint32_t r = b.XiPartieDeClasse->GetNumeroPartition(q);
            // The entry is created as false and worked out only the first time, so the costly
            // queries run once per partition. A part without a partition stays at false.
            auto [it, nouvelle] = partitions.try_emplace(r, false);
            if (nouvelle) {
                TypeGenrePeuplitude genre = peuIndetermine;
                const uint32_t classe = b.XiPartieDeClasse->GetNumeroClasse(q);
                it->second =
                    r &&
                    eleves.PeuplitudeDePartition(r, domaine, date, GAEV_SansImportance, genre) &&
                    !AutrePartitionOccupee(classe, r);
            }
            if (it->second && tousDans(eleves.ElevesDePartieSurDomaineALaDate(
                                  q, domaine, date, GAEV_SansImportance, true))) {
                FOccupation.FNumerosPartiesLibres.append(q);
                partiesLibres.Add(q);
                partiel = false;
                break;
            }
        }
        if (partiel && !classesPartielles.Contains(c)) {
            FOccupation.FNumerosClassesPartielles.append(c);
            classesPartielles.Add(c);
            classesVues.Add(c);
            // A partial class replaces its free parts. If part 11 was recorded through one pupil
            // and a classmate then has no free part, the class becomes partial and 11 is
            // withdrawn, so the class isn't reported twice.
            FOccupation.FNumerosPartiesLibres.removeIf([&](uint32_t p) {
                if (b.XiPartieDeClasse->GetNumeroClasse(p) != c) return false;
                partiesLibres.Remove(p);
                return true;
            });
        }
    }
    return FOccupation;
}
