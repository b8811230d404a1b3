/*
 * Evaluates the starts of one meeting by having the constraint set fill a value table, then
 * scanning it for the best possible place and, on request, recomputing the stored urgency. The
 * public evaluation methods differ only in the bounds, duration, callback and filter they hand to
 * EvaluerPlaces. They all share one value table and one diagnostics object, so results must be
 * read before the next evaluation. The static methods use neither and work from the base's rows
 * alone.
 */
#include "calc/rencontres/EvaluateurRencontre.h"

#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"

#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/Rencontres.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/familles/Responsable.h"

#include <algorithm>
#include <limits>

namespace {

// Its negative stands for no value yet in the best and second-best slots.
constexpr int64_t MaxUrgence = std::numeric_limits<int32_t>::max();

const TypeDomaine &Cycle1() {
    static const TypeDomaine d = TypeDomaine::FromArray({1});
    return d;
}

} // namespace

// The value table is sized from the context of the constraint set, so FJeu must stay declared
// before FValeurs.
TEvaluateurRencontre::TEvaluateurRencontre(TBaseViVur &ABase)
    : FBase(ABase), FJeu(CreerJeuDeContraintesRencontres(ABase)),
      FValeurs(std::make_unique<TValeursPlaces>(FJeu->Contexte()->InfoBase)),
      FDiagnostics(TDiagnostics::CreateNonStd(ABase, PlacesGrilleRencontres, Cycle1())) {}

// Defined here because the header only forward-declares types held by unique_ptr, and deleting
// them needs their full definitions.
TEvaluateurRencontre::~TEvaluateurRencontre() = default;

// The bounds limit only the search for the best place; the constraints are applied without regard
// to them. PlaceAucune comes back when no start is retained.
uint32_t TEvaluateurRencontre::EvaluerPlaces(uint32_t ARencontre, uint32_t ADuree,
                                             uint32_t APremiere, uint32_t ADerniere,
                                             const TRappelGene &ARappel, bool AAvecDiagnostics,
                                             const TypeDiagnostics &AFiltre, bool AMajUrgence) {
    FJeu->AppliquerContraintesRencontreNumero(ARencontre, ADuree, ARappel,
                                              AAvecDiagnostics ? FDiagnostics.get() : nullptr,
                                              AFiltre, *FValeurs);
    const TypeRencontre r = FBase.XiRencontre->GetExistant(ARencontre);
    const TypeSessionRencontre &s = FJeu->Session();
    const int64_t seuil = SatureRencontre(2 * int64_t(r.NonUrgence));
    const int64_t debut = std::max<int64_t>(s.DebutSession, APremiere);
    // The last start that still fits in the session, cut by the caller's bound and by the grid.
    // Signed arithmetic makes a duration longer than the session give an empty walk rather than a
    // wrapped bound.
    const int64_t fin = std::min<int64_t>({int64_t(s.DebutSession) + s.Duree - ADuree, ADerniere,
                                           int64_t(PlacesGrilleRencontres) - 1});
    int64_t meilleure = -MaxUrgence, seconde = -MaxUrgence;
    uint32_t placeMeilleure = PlaceAucune;
    int64_t comptees = 0;
    const bool rappel = bool(ARappel);
    for (int64_t p = debut; p <= fin; ++p) {
        if (!FValeurs->Possible(1, int32_t(p))) continue;
        const int64_t v = FValeurs->GetValeur(1, int32_t(p));
        // With a callback, a start counts only during an urgency update and only above twice the
        // stored NonUrgence: a stored -50 sets the limit at -100.
        if (rappel && !(AMajUrgence && v > seuil)) continue;
        ++comptees;
        // Ties keep the earlier place: the walk goes up, so only a greater value displaces.
        if (v > seconde) {
            if (v > meilleure) {
                seconde = meilleure;
                meilleure = v;
                placeMeilleure = uint32_t(p);
            } else {
                seconde = v;
            }
        }
    }
    // The urgency grows with what losing the best place would cost. With a best value of 0, a
    // second of -40 and 5 retained starts, u goes from -40 to -400, then to -375 with the square
    // of 5, before the priority bonus. A single retained start leaves the second at -MaxUrgence
    // and so gives a very low, very urgent result. With no place, a duration of 10 and 2 guardian
    // links give -98, then -980.
    if (AMajUrgence) {
        int64_t u;
        if (placeMeilleure != PlaceAucune)
            u = SatureRencontre(seconde - meilleure);
        else
            u = SatureRencontre(
                int64_t(CoefficientDureeSansPlace) * ADuree +
                int64_t(
                    FBase.XiRelationRencontreResponsable->RelationsDeRencontre(ARencontre).size()));
        u = SatureRencontre(CoefficientEcart * u);
        u = SatureRencontre(u + SatureRencontre(CoefficientNombrePlaces * comptees * comptees));
        u = SatureRencontre(u + BonusPriorite[size_t(PrioriteDeValeur(
                                    PrioriteSelonVoeux(r.VoeuProfesseur, r.VoeuEleve)))]);
        if (int32_t(u) != r.NonUrgence) {
            TypeRencontre m = r;
            // The whole row is copied so that the update changes NonUrgence and keeps the other
            // fields.
            m.NonUrgence = int32_t(u);
            FBase.XiRencontre->Modifier(ARencontre, m);
        }
    }
    return placeMeilleure;
}

uint32_t TEvaluateurRencontre::EvaluerRencontre(uint32_t ARencontre, bool AAvecDiagnostics,
                                                const TypeDiagnostics &AFiltre,
                                                TValeursPlaces *&AValeurs,
                                                TDiagnostics *&ADiagnostics) {
    const uint32_t duree = FBase.XiRencontre->GetExistant(ARencontre).Duree;
    const uint32_t p =
        EvaluerPlaces(ARencontre, duree, 0, PlaceAucune, {}, AAvecDiagnostics, AFiltre, false);
    // The caller receives pointers to the evaluator's own objects: it must not delete them, and
    // the next evaluation overwrites their contents.
    AValeurs = FValeurs.get();
    ADiagnostics = AAvecDiagnostics ? FDiagnostics.get() : nullptr;
    return p;
}

// Tries a duration without writing it to the meeting's row.
uint32_t TEvaluateurRencontre::EvaluerRencontreAvecDuree(uint32_t ARencontre, uint32_t ADuree,
                                                         bool AAvecDiagnostics,
                                                         const TypeDiagnostics &AFiltre) {
    return EvaluerPlaces(ARencontre, ADuree, 0, PlaceAucune, {}, AAvecDiagnostics, AFiltre, false);
}

uint32_t TEvaluateurRencontre::MeilleurePlaceRencontre(uint32_t ARencontre, uint32_t APremiere,
                                                       uint32_t ADerniere,
                                                       const TRappelGene &ARappel,
                                                       const TypeDiagnostics &AFiltre,
                                                       bool AMajUrgence) {
    const uint32_t duree = FBase.XiRencontre->GetExistant(ARencontre).Duree;
    return EvaluerPlaces(ARencontre, duree, APremiere, ADerniere, ARappel, false, AFiltre,
                         AMajUrgence);
}

bool TEvaluateurRencontre::PlaceRencontreImpossiblePourResponsable(uint32_t ARencontre,
                                                                   uint32_t AResponsable) {
    const TypeRencontre *r = FBase.XiRencontre->Get(ARencontre);
    if (!r || !FBase.XiResponsable->Get(AResponsable)) return true;
    if (r->Place >= PlaceAucune || (r->Etat != Impose && r->Etat != Pose)) return false;
    const uint32_t place = r->Place;
    // Place bounds equal to the meeting's own place keep the scan to one start; the returned place
    // is ignored, as only the diagnostics matter here.
    EvaluerPlaces(ARencontre, r->Duree, place, place, {}, true, TypeDiagnostics(), false);
    const TypeDiagnostics d = FDiagnostics->DiagnosticsRessourceNumeroDuGenre(
        TypeGenreRessource::Responsable, AResponsable, Cycle1(), place);
    return d.Contient(DiagOccupe) || d.Contient(DiagOccupeVerrouilleDure) ||
           d.Contient(DiagIndisponibiliteDureRessource);
}

bool TEvaluateurRencontre::PresenceIndisponibiliteDure(uint32_t ARencontre, uint32_t APlace) {
    const uint32_t duree = FBase.XiRencontre->GetExistant(ARencontre).Duree;
    // The filter holds every diagnostic except these five, so the one tested below stays outside
    // it.
    const TypeDiagnostics filtre =
        TypeDiagnostics::Plein() - TypeDiagnostics{DiagIndisponibiliteDureRessource,
                                                   DiagOccupeCoursPrioritaire, DiagOccupe,
                                                   DiagOccupeVerrouilleDure, DiagHorsGrille};
    EvaluerPlaces(ARencontre, duree, APlace, APlace, {}, true, filtre, false);
    return FDiagnostics->DiagnosticsCumulRessources(Cycle1(), APlace)
        .Contient(DiagIndisponibiliteDureRessource);
}

TCardinalDynArray TEvaluateurRencontre::CousinsRencontre(TBaseViVur &ABase, uint32_t ARencontre,
                                                         bool AAvecElleMeme) {
    const TypeRencontre &r = ABase.XiRencontre->GetExistant(ARencontre);
    const TXiRelationRencontreResponsable &liens = *ABase.XiRelationRencontreResponsable;
    TCardinalDynArray cousins;
    const auto ajouter = [&](uint32_t c) {
        if (c == ARencontre && !AAvecElleMeme) return;
        // A number without a row is skipped, as is a meeting of another session, since a teacher
        // or guardian may have meetings in several.
        const TypeRencontre *x = ABase.XiRencontre->Get(c);
        if (x && x->NumeroSessionRencontre == r.NumeroSessionRencontre) cousins.append(c);
    };
    for (uint32_t c : ABase.XiRencontre->RencontresDeProfesseur(r.NumeroProfesseur)) ajouter(c);
    for (uint32_t l : liens.RelationsDeRencontre(ARencontre))
        for (uint32_t c : liens.RencontresDeResponsable(liens.GetExistant(l).NumeroResponsable))
            ajouter(c);
    if (AAvecElleMeme) ajouter(ARencontre);
    // A meeting can share both the teacher and a guardian and so be added more than once; unique
    // removes only neighbouring duplicates, hence the sort before it.
    std::sort(cousins.begin(), cousins.end());
    cousins.erase(std::unique(cousins.begin(), cousins.end()), cousins.end());
    return cousins;
}

bool TEvaluateurRencontre::RencontresADeposer(TBaseViVur &ABase, uint32_t ARencontre,
                                              uint32_t APlace, uint32_t ADuree, bool AForcerVerrous,
                                              TypeEnsembleCardinal &ARencontres) {
    // Held in 64 bits so that the end places below cannot wrap.
    const uint64_t duree = ADuree ? ADuree : ABase.XiRencontre->GetExistant(ARencontre).Duree;
    for (uint32_t c : CousinsRencontre(ABase, ARencontre, false)) {
        const TypeRencontre &x = ABase.XiRencontre->GetExistant(c);
        // Meetings that merely touch do not overlap. For place 500 and a duration of 10, a
        // 10-place cousin at 490 or 510 is left alone, while one at 491 or 509 is taken.
        if (!(x.Place < APlace + duree && uint64_t(x.Place) + x.Duree > APlace)) continue;
        if (!AForcerVerrous && x.Etat == Impose) return false;
        ARencontres.Add(c);
    }
    return true;
}
