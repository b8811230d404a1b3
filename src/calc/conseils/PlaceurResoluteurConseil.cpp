/*
 * Lists the places one council could take, ranks them and hands them out one at a time against a
 * node budget for the pass. A place the evaluator refuses is tried again with the councils in its
 * way taken off, in a transaction that is then rolled back; Poser plays the chosen move in a
 * transaction it returns open. The evaluations share one diagnostic, which refers to the last of
 * them and so is cleared before that one is released. The evaluation built while choosing the next
 * council is kept for the listing that follows.
 */
#include "calc/conseils/PlaceurResoluteurConseil.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/conseils/EvaluateurConseil.h"
#include "calc/contrats/CrochetsAffichage.h"
#include "calc/contrats/ServicesCoursAnnexes.h"

#include "data/publication/PublisherBaseXi.h"
#include "school/base/BaseViVur.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"

#include <algorithm>
#include <exception>
#include <utility>

using namespace EvaluationConseils;

namespace {

using S = TypeSymptome;

// The symptoms that no removal of councils can lift.
const TypeSymptomes KSymptomesDurs{S::DiagRecreation,
                                   S::DiagIndisponibiliteSoupleClasse,
                                   S::DiagIndisponibiliteSoupleProf,
                                   S::DiagIndisponibiliteSoupleSalle,
                                   S::DiagIndisponibiliteSoupleCours,
                                   S::DiagDemiPensionMaximaDepasses,
                                   S::DiagIndisponibiliteCours,
                                   S::DiagChoixSemaineCours,
                                   S::DiagIndisponibiliteDureRessource,
                                   S::DiagOccupeVerrouilleDure,
                                   S::DiagPeriodeCloturee,
                                   S::DiagIndisponibiliteEtablissement,
                                   S::DiagHorsGrille,
                                   S::DiagJourFerie,
                                   S::DiagConseilIndisponible,
                                   S::DiagConseilNbJoursMaxDepasse};

// The symptoms whose councils in the way a removal frees.
const TypeSymptomes KSymptomesGenants{S::DiagConseilOccupeObligatoire_Cousine,
                                      S::DiagConseilNbMaxDepasse,
                                      S::DiagConseilSitesIncompatiblesDureeTrajet};

// A trial transaction, rolled back however the trial ends.
struct TTransactionEssai {
    TPtr<ITransactionBase> T;
    ~TTransactionEssai() {
        if (T && T->EstOuverte()) T->Rollback();
    }
};

} // namespace

// A negative result puts A first. A candidate that moves no council and is worth 5 comes before
// one that moves a council and is worth 90; the value decides only between equal numbers of moved
// councils.
int32_t ComparerTriPlacementConseil(const TypeTriPlacementConseil &A,
                                    const TypeTriPlacementConseil &B) {
    if (A.Placement.Genants.size() != B.Placement.Genants.size())
        return A.Placement.Genants.size() < B.Placement.Genants.size() ? -1 : 1;
    if (A.Valeur != B.Valeur) return A.Valeur > B.Valeur ? -1 : 1;
    if (A.Placement.Coord != B.Placement.Coord)
        return A.Placement.Coord < B.Placement.Coord ? -1 : 1;
    return 0;
}

// Walks a list that is already sorted. It keeps a reference to the placer whose node count it
// feeds, so it must not outlive that placer.
class TPlaceurResoluteurConseil::TEnumerateur
    : public IEnumerateurPlacements<TypePlacementConseil> {
public:
    TEnumerateur(TPlaceurResoluteurConseil &APlaceur, std::vector<TypeTriPlacementConseil> A)
        : FPlaceur(APlaceur), FCandidats(std::move(A)) {}
    bool MoveNext() override {
        if (FPosition + 1 >= int64_t(FCandidats.size())) return false;
        // Counted after the end test, so the closing call costs no node, and before the position
        // moves.
        FPlaceur.CompterNoeud();
        ++FPosition;
        return true;
    }
    // Valid only after a MoveNext that returned true: the position starts at -1, which is no index
    // of the list.
    const TypePlacementConseil &Current() const override {
        return FCandidats[size_t(FPosition)].Placement;
    }

private:
    TPlaceurResoluteurConseil &FPlaceur;
    std::vector<TypeTriPlacementConseil> FCandidats;
    int64_t FPosition = -1;
};

TPlaceurResoluteurConseil::TPlaceurResoluteurConseil(TBaseViVur &ABase, uint32_t ASession,
                                                     TProcReglerNbMaxGenants AReglerNbMaxGenants,
                                                     int64_t ANbMaxNoeudsParPasse)
    : FBase(ABase), FSession(ASession), FReglerNbMaxGenants(std::move(AReglerNbMaxGenants)),
      FNbMaxNoeudsParPasse(ANbMaxNoeudsParPasse) {
    const TypeSessionConseil &s = ABase.XiSessionConseil->GetExistant(ASession);
    FGrille = TypeGrille{int32_t(s.JoursDansSession), int32_t(s.DureeParJour)};
}

TPlaceurResoluteurConseil::~TPlaceurResoluteurConseil() {
    // The diagnostic holds its last evaluation: it goes first.
    FDiagnostic.reset();
}

// ADomaine matters only on the first call; later calls return the same object whatever domain they
// pass. Whatever a caller needs from the diagnostic must be read before the next evaluation reuses
// it.
TDiagnosticPlaceConseil &TPlaceurResoluteurConseil::Diagnostic(const TypeDomaine &ADomaine) {
    // Every council of the session is evaluated over the session's weeks: made once.
    if (!FDiagnostic) FDiagnostic = std::make_unique<TDiagnosticPlaceConseil>(ADomaine);
    return *FDiagnostic;
}

TPtr<IServiceCoursConseilDeClasse> TPlaceurResoluteurConseil::Service() const {
    return AccesServiceCoursConseilDeClasse(FBase);
}

// With a limit of 200000, the 200000th candidate still passes and the next one raises.
void TPlaceurResoluteurConseil::CompterNoeud() {
    if (++FNoeudsPasse > FNbMaxNoeudsParPasse)
        throw EResoluteurLimite(
            QStringLiteral("limite de noeuds de la passe atteinte (%1 noeuds)").arg(FNoeudsPasse));
}

// The root placement names ACours itself as the council moved out, so GetGenants on it yields the
// council that has to be placed.
IReplacement<TypePlacementConseil> TPlaceurResoluteurConseil::SituationInitiale(uint32_t ACours) {
    TypePlacementConseil p;
    p.Genants = {ACours};
    return std::make_shared<TReplacement<TypePlacementConseil>>(0, p, 0, false, nullptr, nullptr);
}

void TPlaceurResoluteurConseil::Debut() {
    SuspendreTachesAutomatiques(1);
    FBase.Publisher().InhiberAffichage();
}

void TPlaceurResoluteurConseil::Fin() {
    // Both run even when the first raises, and an error already on its way wins.
    std::exception_ptr erreur;
    try {
        SuspendreTachesAutomatiques(0);
    } catch (...) {
        erreur = std::current_exception();
    }
    try {
        FBase.Publisher().DesinhiberAffichage();
    } catch (...) {
        if (!erreur) erreur = std::current_exception();
    }
    // Rethrown only when no other exception is unwinding: one that escapes a destructor at that
    // moment ends the program through std::terminate.
    if (erreur && std::uncaught_exceptions() == 0) std::rethrow_exception(erreur);
}

// The transaction comes back still open, so the caller decides whether the move stays. A null
// result means the removal was refused and has already been rolled back.
TPtr<ITransactionBase> TPlaceurResoluteurConseil::Poser(uint32_t ACours,
                                                        const TypePlacementConseil &APlacement,
                                                        uint32_t &AFractionne,
                                                        bool &AFractionneAPlacer) {
    AFractionne = 0;
    AFractionneAPlacer = false;
    TPtr<ITransactionBase> t = FBase.DebuterTransaction(false);
    try {
        const TPtr<IServiceCoursConseilDeClasse> service = Service();
        // The councils in the way come off first, so that their slots are free when ACours is
        // placed. A true result is taken as a refusal of the whole move.
        if (service->DepositionnerTableau(APlacement.Genants, false, OOT_ContinuerSiErreur)) {
            t->Rollback();
            ++FCompteurs.Refus;
            return nullptr;
        }
        const int32_t place = FGrille._Lineariser(APlacement.Coord);
        // A coordinate without an index in the grid makes the move a pure removal: the listed
        // councils come off and ACours is not placed.
        if (place >= 0) service->Placer(ACours, Pose, uint32_t(place), 0, false);
    } catch (...) {
        if (t->EstOuverte()) t->Rollback();
        throw;
    }
    ++FCompteurs.Poses;
    return t;
}

// Both arguments are ignored. Without this reset, the nodes of earlier passes would eat into the
// limit of the next one.
void TPlaceurResoluteurConseil::SelectionnerCache(uint32_t, int32_t) { FNoeudsPasse = 0; }

QString TPlaceurResoluteurConseil::DescriptionCours(uint32_t ACours) {
    return QStringLiteral("Conseil %1").arg(ACours);
}

// Day 2, slot 3 with councils 14 and 27 moved out reads "(2,3) déposé 14, 27"; with none moved out
// it reads "(2,3)".
QString TPlaceurResoluteurConseil::DescriptionPlacement(const TypePlacementConseil &APlacement) {
    QString genants;
    for (qsizetype i = 0; i < APlacement.Genants.size(); ++i)
        genants += (i == 0 ? QStringLiteral(" déposé ") : QStringLiteral(", ")) +
                   QString::number(APlacement.Genants[i]);
    return QStringLiteral("(%1,%2)%3")
        .arg(APlacement.Coord.Jour)
        .arg(APlacement.Coord.Horaire)
        .arg(genants);
}

// One council is enough to refuse the whole set: either it is in ADejaPlaces, or its state is
// Impose. An empty set passes.
bool TPlaceurResoluteurConseil::GenantsDeplacables(const TypeEnsembleCardinal &AGenants,
                                                   const TypeEnsembleCardinal &ADejaPlaces) const {
    for (uint32_t g : AGenants)
        if (ADejaPlaces.Contains(g) || FBase.XiCours->GetExistant(g).Etat == Impose) return false;
    return true;
}

// Must run inside the trial transaction, after the removals. It builds a fresh evaluation because
// the caller's was made while the councils were still in place.
bool TPlaceurResoluteurConseil::EvaluerPlaceApresDepose(uint32_t ACours,
                                                        const TypeCoordGrille &ACoord,
                                                        int32_t &AValeur) {
    const int32_t place = FGrille._Lineariser(ACoord);
    if (place < 0) return false;
    TPtr<TEvaluationConseil> e =
        TEvaluateurConseil::CreerEvaluationPlaceUnique(FBase, ACours, FSession, uint32_t(place));
    TDiagnosticPlaceConseil &d = Diagnostic(e->Contexte().Domaine);
    bool accepte = e->EvaluerPlace(ACoord, d, false) && d.PlacePossible();
    if (accepte) {
        e->EvaluerValeurPlace(ACoord, FValeurPlace, false);
        AValeur = FValeurPlace.ToInteger();
    }
    // Cleared while e is still alive, since the diagnostic refers to it.
    d.Clear();
    return accepte;
}

// A place that is possible as it stands is accepted at once. Otherwise a symptom that removals
// cannot lift rejects it, and what remains is evaluated again with the councils in the way taken
// off. On false, ACandidat may be partly filled and must be ignored.
bool TPlaceurResoluteurConseil::EvaluerCandidat(
    uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces, TEvaluationConseil &AEvaluation,
    const TypeCoordGrille &ACoord, bool ASeulementPossibles, TypeTriPlacementConseil &ACandidat) {
    ACandidat = TypeTriPlacementConseil{TypePlacementConseil{ACoord, {}}, 0};
    TDiagnosticPlaceConseil &d = Diagnostic(AEvaluation.Contexte().Domaine);
    if (!AEvaluation.EvaluerPlace(ACoord, d, false)) return false;
    if (d.PlacePossible()) {
        AEvaluation.EvaluerValeurPlace(ACoord, FValeurPlace, false);
        ACandidat.Valeur = FValeurPlace.ToInteger();
        return true;
    }
    if (ASeulementPossibles) return false;

    TypeSymptomes s = d.Symptomes();
    s.Exclure(S::DiagAucun);
    s.Exclure(S::DiagVoeuCours);
    s.Exclure(S::DiagVoeuRessource);
    // When DiagPicOccupation is present, DiagOccupeVerrouilleDure no longer rejects the place by
    // itself.
    if (s.Contient(S::DiagPicOccupation)) s.Exclure(S::DiagOccupeVerrouilleDure);
    if (!(s * KSymptomesDurs).EstVide()) return false;

    TypeEnsembleCardinal genants;
    for (const TypeElementDiagnostic &e : d.ElementsGenants(KSymptomesGenants))
        for (const TypeNumeroEtDomaineCycle &g : e.GetGenants(0))
            if (g.Numero != 0 && g.Numero != ACours) genants.Add(g.Numero);
    // Exactly FNbMaxGenants councils are still accepted; with 0, only a place that names no
    // council to move gets through.
    if (genants.Count() > FNbMaxGenants) return false;
    if (!genants.IsEmpty() && !GenantsDeplacables(genants, ADejaPlaces)) return false;

    ++FCompteurs.Essais;
    // The rollback comes when essai leaves scope, after the return value is computed: the place is
    // valued with the councils off, then the base is restored.
    TTransactionEssai essai{FBase.DebuterTransaction(true)};
    const TCardinalDynArray liste = genants.Items();
    if (Service()->DepositionnerTableau(liste, false, OOT_ContinuerSiErreur)) return false;
    ACandidat.Placement.Genants = liste;
    return EvaluerPlaceApresDepose(ACours, ACoord, ACandidat.Valeur);
}

void TPlaceurResoluteurConseil::ListerPlacementsCandidats(
    uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
    const TypePlacementConseil &APlacementCourant, bool ASeulementPossibles,
    std::vector<TypeTriPlacementConseil> &ACandidats) {
    ++FCompteurs.Listes;
    FBase.XiCours->GetExistant(ACours);
    // Only a choice among several councils leaves an evaluation marked as current. It is reused
    // here, so ACours must be the council just chosen; in the other cases each listing builds its
    // own, as the flag is not lowered here.
    if (FEvaluationMasterPerimee || !FEvaluationMaster) {
        if (FDiagnostic) FDiagnostic->Clear();
        FEvaluationMaster = nullptr;
        FEvaluationMaster = TEvaluateurConseil::CreerEvaluationMaster(FBase, ACours, FSession,
                                                                      {oeAvecValeursPlaces}, 0);
    }
    // The evaluation stays alive while the diagnostic refers to it.
    const TPtr<TEvaluationConseil> e = FEvaluationMaster;
    const TypeGrille &g = e->Contexte().Grille;
    if (g.EstVide()) return;
    TypeCoordGrille x = g.CoordDebut;
    do {
        // In a do-while, continue jumps to the condition, so CoordSuivante still advances and the
        // current place is simply not offered again.
        if (x == APlacementCourant.Coord) continue;
        TypeTriPlacementConseil r;
        if (EvaluerCandidat(ACours, ADejaPlaces, *e, x, ASeulementPossibles, r))
            ACandidats.push_back(std::move(r));
    } while (CoordSuivante(g, x));
}

std::unique_ptr<IEnumerateurPlacements<TypePlacementConseil>>
TPlaceurResoluteurConseil::Enumerateur(std::vector<TypeTriPlacementConseil> ACandidats) {
    std::stable_sort(ACandidats.begin(), ACandidats.end(),
                     [](const TypeTriPlacementConseil &A, const TypeTriPlacementConseil &B) {
                         return ComparerTriPlacementConseil(A, B) < 0;
                     });
    // std::unique compares neighbours only, so it has to follow the sort; of two equal neighbours
    // the first, better ranked or tied, stays.
    ACandidats.erase(
        std::unique(ACandidats.begin(), ACandidats.end(),
                    [](const TypeTriPlacementConseil &A, const TypeTriPlacementConseil &B) {
                        return A.Placement == B.Placement;
                    }),
        ACandidats.end());
    return std::make_unique<TEnumerateur>(*this, std::move(ACandidats));
}

std::unique_ptr<IEnumerateurPlacements<TypePlacementConseil>>
TPlaceurResoluteurConseil::EnumererPlacements(uint32_t ACours,
                                              const TypeEnsembleCardinal &ADejaPlaces,
                                              const TypePlacementConseil &APlacementCourant,
                                              TypeProfondeur AProfondeur) {
    // Set before the listing that reads it. Without a callback the maximum keeps its last value, 0
    // at the start.
    if (FReglerNbMaxGenants) FReglerNbMaxGenants(AProfondeur, FNbMaxGenants);
    std::vector<TypeTriPlacementConseil> candidats;
    ListerPlacementsCandidats(ACours, ADejaPlaces, APlacementCourant, AProfondeur < 0, candidats);
    return Enumerateur(std::move(candidats));
}

uint32_t TPlaceurResoluteurConseil::ChoisirCours(const TCardinalDynArray &ACours) {
    // Raised first, so that neither the shortcut for a single council nor an exception leaves an
    // old evaluation in use.
    FEvaluationMasterPerimee = true;
    if (ACours.size() == 1) return ACours.first();
    TPtr<TEvaluationConseil> meilleure;
    uint32_t choix = 0;
    int32_t jMeilleur = 0, kMeilleur = 0;
    for (uint32_t c : ACours) {
        TPtr<TEvaluationConseil> e =
            TEvaluateurConseil::CreerEvaluationMaster(FBase, c, FSession, {oeAvecValeursPlaces}, 0);
        TDiagnosticPlaceConseil &d = Diagnostic(e->Contexte().Domaine);
        d.Clear();
        MappingIntegerInteger parJour;
        e->CompterPlacesPossiblesParJour(parJour, d);
        d.Clear();
        const int32_t j = parJour.Count();
        int32_t obligatoires = 0;
        for (const TRessourceEvalueeConseil *r : e->ContexteConseil().RessourcesEvalueesConseil())
            if (r->EstObligatoire()) ++obligatoires;
        const int32_t k = obligatoires * int32_t(e->Contexte().Duree);
        // Not a lexicographic order: fewer days wins, and so does a smaller K with more days.
        if (!meilleure || j < jMeilleur || k < kMeilleur) {
            // Councils with (J, K) of (3, 20), (4, 10) and (3, 30), met in that order, each
            // replace the one before, so the third is chosen: the order of ACours matters.
            meilleure = e;
            choix = c;
            jMeilleur = j;
            kMeilleur = k;
        }
    }
    if (FDiagnostic) FDiagnostic->Clear();
    // Handed to the next listing, which saves building it again. An empty ACours leaves it null,
    // and the listing then builds its own.
    FEvaluationMaster = meilleure;
    FEvaluationMasterPerimee = false;
    return choix;
}

TPlacerAmenagerConseil::TPlacerAmenagerConseil(TBaseViVur &ABase, uint32_t ASession,
                                               TProcReglerNbMaxGenants AReglerNbMaxGenants,
                                               uint32_t APlace)
    : TPlaceurResoluteurConseil(ABase, ASession, std::move(AReglerNbMaxGenants)) {
    const uint32_t h = ABase.XiSessionConseil->GetExistant(ASession).DureeParJour;
    // With 8 slots per day, place 19 becomes day 2, slot 3. A session with 0 slots per day gets
    // default coordinates instead of a division by zero.
    FCoordCible = h ? TypeCoordGrille{int32_t(APlace / h), int32_t(APlace % h)} : TypeCoordGrille{};
}

std::unique_ptr<IEnumerateurPlacements<TypePlacementConseil>>
TPlacerAmenagerConseil::EnumererPlacements(uint32_t ACours, const TypeEnsembleCardinal &ADejaPlaces,
                                           const TypePlacementConseil &APlacementCourant,
                                           TypeProfondeur AProfondeur) {
    // Depth 1 is the move of the chosen council itself: only to its target.
    if (AProfondeur != 1)
        return TPlaceurResoluteurConseil::EnumererPlacements(ACours, ADejaPlaces, APlacementCourant,
                                                             AProfondeur);
    FNbMaxGenants = KNbMaxGenantsCible;
    std::vector<TypeTriPlacementConseil> candidats;
    {
        TPtr<TEvaluationConseil> e =
            TEvaluateurConseil::CreerEvaluationMaster(FBase, ACours, FSession, {}, 0);
        TypeTriPlacementConseil r;
        // The empty set passed in place of ADejaPlaces lets councils already placed be moved too;
        // those in the Impose state still block. A rejected target leaves the list empty.
        if (EvaluerCandidat(ACours, TypeEnsembleCardinal(), *e, FCoordCible, false, r))
            candidats.push_back(std::move(r));
        // e is released at the end of this block, so the diagnostic must let go of it first.
        if (FDiagnostic) FDiagnostic->Clear();
    }
    return Enumerateur(std::move(candidats));
}
