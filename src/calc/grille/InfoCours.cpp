/*
 * Keeps the state of displayed courses and of their blocks: reference, holder count, origin when
 * simulated, bands and marks. A TInfoCours creates its blocks through InstancierInfoBloc or takes
 * them from a duplicate, and deletes them in its destructor. When it stands for a temporary
 * course, a stored callback deletes that course, either in DeclarerNonSimule or at destruction.
 * Blocks point back to their course and turn into residues when their band leaves its position.
 * TTranchesParRefCoursMarque records marks by course reference instead of by pointer, so it does
 * not depend on the blocks' lifetime.
 */
#include "calc/grille/InfoCours.h"

#include <QHashFunctions>

#include <typeindex>
#include <typeinfo>

namespace {

// Moved by Marquer alone and never reset, so two equal readings mean that no permutable mark was
// replaced through it in between.
int32_t GCompteurChangementsPermutation = 0;

} // namespace

// The hashes here cover the same fields as the matching operator==, as QHash needs equal keys to
// hash alike. A field added to a key belongs in both.
size_t qHash(const TypeIntegerCardinal &ACle, size_t AGraine) noexcept {
    return qHashMulti(AGraine, ACle.Genre, ACle.Numero);
}

size_t qHash(const TypeHashBloc &ACle, size_t AGraine) noexcept {
    return qHashMulti(AGraine, ACle.GenreHash, ACle.NumeroHash, ACle.TrancheHash);
}

size_t qHash(const TTranchesParRefCoursMarque::TCle &ACle, size_t AGraine) noexcept {
    return qHashMulti(AGraine, ACle.Ref.Genre, ACle.Ref.Numero, int(ACle.Marque));
}

// --- TypeListeInfoBlocs ---

TInfoBloc *TypeListeInfoBlocs::Item(int32_t APos) const {
    if (APos < 0 || APos >= Count()) LeverErreurEtendue();
    return GetItem(APos);
}

void TypeListeInfoBlocs::SetItemStrict(int32_t APos, TInfoBloc *ABloc) {
    if (APos < 0 || APos >= Count()) LeverErreurEtendue();
    SetItem(APos, ABloc);
}

TypePosition TypeListeInfoBlocs::PositionCouvrante() const {
    TypePosition r;
    if (IsEmpty()) return r;
    // The common band is settled before any growing, because Grow takes it as an argument. Blocks
    // in bands 2 and 2 give band 2; blocks in bands 2 and 3 give no band. A block without a course
    // still counts in this choice.
    int32_t tranche = GetItem(0)->FTranche;
    for (TInfoBloc *b : *this)
        if (b->FTranche != tranche) {
            tranche = cTrancheIndefinie;
            break;
        }
    for (TInfoBloc *b : *this)
        if (b->FInfoCours) r.Grow(b->FInfoCours->Position, tranche);
    // Blocks of several bands are covered in time and lanes only.
    if (tranche == cTrancheIndefinie) r.Tranches.Clear();
    return r;
}

// --- TOrdreInfoCours ---

int32_t TOrdreInfoCours::Comparer(const TInfoCours *A, const TInfoCours *B) {
    // Most sets hold one class: the same type_info object needs no name comparison.
    const std::type_info &ta = typeid(*A), &tb = typeid(*B);
    // Neither pointer may be null, since typeid reads the object. The order of type_index can
    // differ from one run to the next, so ranks must not be stored.
    if (&ta != &tb && ta != tb) return std::type_index(ta) < std::type_index(tb) ? -1 : 1;
    // DeclarerSimule and DeclarerNonSimule rewrite these two fields, so they can change the rank
    // of a course.
    if (A->GenreRef != B->GenreRef) return A->GenreRef < B->GenreRef ? -1 : 1;
    if (A->NumeroRef != B->NumeroRef) return A->NumeroRef < B->NumeroRef ? -1 : 1;
    return 0;
}

// --- TInfoCours ---

TInfoCours::TInfoCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef, const TypePosition &APosition)
    : GenreRef(AGenreRef), NumeroRef(ANumeroRef), Position(APosition),
      FOrigineSimule(AGenreRef, 0) {}

TInfoCours::~TInfoCours() {
    // The list is emptied before the blocks are deleted, so InfosBlocs never holds a freed
    // pointer.
    const TypeListeInfoBlocs blocs = InfosBlocs;
    InfosBlocs.Clear();
    for (TInfoBloc *b : blocs) delete b;
    if (FSuppresseurTmp) {
        // The callback is taken out before it runs, so it cannot run twice. It needs the temporary
        // reference, hence the origin is restored only afterwards.
        const TypeMethodeSuppressionCoursTmp suppresseur = std::exchange(FSuppresseurTmp, {});
        suppresseur(GenreRef, NumeroRef);
        GenreRef = FOrigineSimule.Genre;
        NumeroRef = FOrigineSimule.Numero;
        FOrigineSimule.Numero = 0;
    }
}

void TInfoCours::DeterminerRetaillabiliteHoraires(TypeHoraire AHoraireMin, TypeHoraire AHoraireMax,
                                                  const TypePosition &APosition,
                                                  bool &ACommenceAvant, bool &ACommenceApres,
                                                  bool &AFinitAvant, bool &AFinitApres) {
    // Shrinking from either end needs a duration above 1, so that something remains. A course
    // starting at 10 with duration 1 and a minimum of 8 can start earlier, but neither shrinking
    // flag is set.
    ACommenceAvant = APosition.HoraireDebut > AHoraireMin;
    ACommenceApres = APosition.Duree > 1;
    AFinitAvant = ACommenceApres;
    AFinitApres = APosition.HoraireFin() < AHoraireMax;
}

void TInfoCours::DeterminerRetaillabiliteCouloirs(const TypePosition &APosition,
                                                  int32_t APremierCouloir, int32_t ADernierCouloir,
                                                  bool &APlusCouloirGauche,
                                                  bool &AMoinsCouloirGauche,
                                                  bool &AMoinsCouloirDroite,
                                                  bool &APlusCouloirDroite) {
    // A side can grow while its outermost lane is not held. With lanes {0, 1} held, first lane 0
    // and last lane 3, the left cannot grow, the right can, and both can shrink. Lanes above 31
    // give true without asking Contient.
    APlusCouloirGauche = APremierCouloir > 31 || !APosition.Couloirs.Contient(APremierCouloir);
    AMoinsCouloirGauche = APosition.Couloirs.Nombre() > 1;
    AMoinsCouloirDroite = AMoinsCouloirGauche;
    APlusCouloirDroite = ADernierCouloir > 31 || !APosition.Couloirs.Contient(ADernierCouloir);
}

TypeIntegerCardinal TInfoCours::GetRefOrigine() const {
    return FOrigineSimule.Numero != 0 ? FOrigineSimule : GetRef();
}

// The reference stays as it is; the callback alone makes the course manual, and the destructor
// runs it.
void TInfoCours::DeclarerManuel(const TypeMethodeSuppressionCoursTmp &ASuppresseur) {
    FSuppresseurTmp = ASuppresseur;
}

void TInfoCours::DeclarerSimule(uint32_t ACoursLocal, TypeGenreRef AGenreLocal,
                                const TypeMethodeSuppressionCoursTmp &ASuppresseur) {
    // Saved before the fields are overwritten. The current number must not be 0, which stands for
    // "not simulated". Course (1, 40) declared with local course 7 of genre 2 keeps (1, 40) as
    // origin and shows (2, 7).
    FOrigineSimule = GetRef();
    NumeroRef = ACoursLocal;
    GenreRef = AGenreLocal;
    FSuppresseurTmp = ASuppresseur;
}

void TInfoCours::DeclarerNonSimule() {
    // A manual course leaves here and keeps its callback for the destructor.
    if (FOrigineSimule.Numero == 0) return;
    if (FSuppresseurTmp) FSuppresseurTmp(GenreRef, NumeroRef);
    GenreRef = FOrigineSimule.Genre;
    NumeroRef = FOrigineSimule.Numero;
    FOrigineSimule.Numero = 0;
    // Cleared so that the destructor does not delete the temporary course a second time.
    FSuppresseurTmp = {};
}

void TInfoCours::DeclarerExterneNonPlace() {
    // A marker's count tallied markers only, so it restarts at 1 as for a new course. Other
    // courses keep their count.
    if (FExterne == cExterneMarqueur) FRefCount = 1;
    FExterne = cExterneNonPlace;
}

void TInfoCours::DeclarerExterneSpecialeMarqueur(const TInfoCours &ADependantDe) {
    FExterne = cExterneMarqueur;
    FRefCount = 0;
    // A copy of the reference, not a pointer, so the other course may be freed first.
    FDependanceExterne = ADependantDe.GetRef();
}

bool TInfoCours::DecRef() {
    // The answer rests on the count before the decrement: 2 gives false and leaves 1, 1 gives true
    // and leaves 0, and 0 gives true and stays 0.
    const int32_t avant = FRefCount;
    if (FRefCount >= 1) --FRefCount;
    return avant < 2;
}

bool TInfoCours::IncRefMarqueur(int32_t ADelta) {
    if (FExterne != cExterneMarqueur) return false;
    // ADelta may be negative and, unlike in DecRef, there is no floor: 1 with a delta of -2 leaves
    // -1 and answers true.
    FRefCount += ADelta;
    return FRefCount < 1;
}

TypePlacabiliteInfoCours TInfoCours::Placabilite() const {
    // The order of the tests decides: blocks, even residues, win over everything, then simulation,
    // then the manual callback. The external state alone counts only after those.
    if (!InfosBlocs.IsEmpty()) return EstSimule() ? cInfoCoursSimulePlace : cInfoCoursPlace;
    if (EstSimule())
        return FExterne == cExterneMarqueur ? cInfoCoursSimulePlace : cInfoCoursSimuleNonPlace;
    if (FSuppresseurTmp) return cInfoCoursManuel;
    switch (FExterne) {
    case cExterneNonPlace: return cInfoCoursNonPlace;
    case cExterneMarqueur: return cInfoCoursSpecialeMarqueur;
    default: return cInfoCoursPlace;
    }
}

void TInfoCours::CapturerBlocs(TInfoCours &ADoublon) {
    const TypeListeInfoBlocs blocs = ADoublon.InfosBlocs;
    // Ownership moves with the list: left in the duplicate, the blocks would be deleted by its
    // destructor as well.
    ADoublon.InfosBlocs.Clear();
    for (TInfoBloc *b : blocs) {
        if (b->FTranche != cTrancheIndefinie) b->FInfoCours = this;
        InfosBlocs.Append(b);
    }
    // The counts are not added: 2 and 3 give 3.
    FRefCount = std::max(FRefCount, ADoublon.FRefCount);
}

TInfoBloc *TInfoCours::InstancierInfoBloc(int32_t ATranche) {
    // Reusing the band's block keeps its mark and keeps pointers to it valid. If captured blocks
    // share a band, the first one answers.
    for (TInfoBloc *b : InfosBlocs)
        if (b->FTranche == ATranche) return b;
    TInfoBloc *b = new TInfoBloc(this, ATranche);
    InfosBlocs.Append(b);
    return b;
}

TypePosition TInfoCours::GetPositionMarquee(TypeMarquesBloc AMarques) const {
    TypePosition r = Position;
    QList<int32_t> tranches;
    for (TInfoBloc *b : InfosBlocs)
        if (AMarques.Contient(b->FMarque) && b->FTranche != cTrancheIndefinie)
            tranches.append(b->FTranche);
    // Replaces the bands even when no block matched, which leaves none. With bands 1 and 4
    // selected and 2 normal, asking for the selected mark gives {1, 4}; the rest comes from
    // Position.
    r.Tranches = TypeEnsembleInteger(std::span<const int32_t>(tranches));
    return r;
}

// --- TInfoBloc ---

TInfoBloc::~TInfoBloc() {
    // The course is not told: its InfosBlocs still lists this block, so whoever deletes a block
    // must remove it there first.
    FInfoCours = nullptr;
    FTranche = cTrancheIndefinie;
}

TypeHashBloc TInfoBloc::PseudoHash(bool ADetailTranche) const {
    // Needs a course. Without band detail the band is 0 and all blocks of a course share one key,
    // so keys must be built and looked up with the same ADetailTranche.
    return TypeHashBloc{FInfoCours->GenreRef, FInfoCours->NumeroRef, ADetailTranche ? FTranche : 0};
}

TypeHashBloc TInfoBloc::PseudoHashPere(bool ADetailTranche) const {
    TypeHashBloc r = PseudoHash(ADetailTranche);
    // Blocks of courses with the same parent and genre share a key; a parent number of 0 keeps the
    // course's own number.
    if (const uint32_t pere = FInfoCours->NumeroRefPere(); pere != 0) r.NumeroHash = pere;
    return r;
}

bool TInfoBloc::EstResiduInvalide() {
    // Tested first, so a residue stays one even if its course regains the band. A block in band 3
    // whose course now covers {1, 2} becomes a residue below, so this call can change the block.
    if (FTranche == cTrancheIndefinie) return true;
    if (!FInfoCours) return false;
    if (FInfoCours->Position.Tranches.Contains(FTranche)) return false;
    FTranche = cTrancheIndefinie;
    FMarque = cBlocNormal;
    return true;
}

bool TInfoBloc::Marquer(TypeMarqueBloc AMarque) {
    if (AMarque == FMarque) return false;
    // Counts leaving a permutable mark, not receiving one: normal to permutable does not count,
    // but going from one permutable mark to the other does.
    if (FMarque == cBlocPermutable || FMarque == cBlocPermutableAvecPb)
        ++GCompteurChangementsPermutation;
    FMarque = AMarque;
    return true;
}

bool TInfoBloc::ConcerneMemeCours(std::span<TInfoBloc *const> AAutresBlocs) const {
    for (const TInfoBloc *b : AAutresBlocs) {
        if (b == this) return true;
        // Only numbers are compared, not genres. Null entries and blocks without a course are
        // skipped, while the block itself matches even without one.
        if (b && b->FInfoCours && FInfoCours && b->FInfoCours->NumeroRef == FInfoCours->NumeroRef)
            return true;
    }
    return false;
}

int32_t TInfoBloc::CompteurChangementsPermutation() { return GCompteurChangementsPermutation; }

// --- TTranchesParRefCoursMarque ---

TTranchesParRefCoursMarque TTranchesParRefCoursMarque::CreateViaBloc() {
    TTranchesParRefCoursMarque r;
    r.OrigineViaBloc = true;
    return r;
}

void TTranchesParRefCoursMarque::Ajouter(const TCle &ACle, const QList<int32_t> &ATranches) {
    // QHash::insert would silently replace the bands of an existing key, hence the test first.
    if (FPaires.contains(ACle)) LeverDoublonsNonAutorises();
    FPaires.insert(ACle, ATranches);
}

void TTranchesParRefCoursMarque::AddToutesTranches(TypeGenreRef AGenreRef,
                                                   std::span<const uint32_t> AListeCours,
                                                   TypeMarqueBloc AMarque) {
    // A number listed twice raises at its second occurrence, and the keys added before it remain.
    for (const uint32_t n : AListeCours)
        Ajouter(TCle{{AGenreRef, n}, AMarque}, QList<int32_t>{cTrancheIndefinie});
}

void TTranchesParRefCoursMarque::AddPourTranches(TypeGenreRef AGenreRef, uint32_t ANoCours,
                                                 TypeMarqueBloc AMarque,
                                                 std::span<const int32_t> ATranches) {
    // An empty ATranches still makes a key: Contient then answers true while Tranches returns an
    // empty list, as it does for an absent key.
    Ajouter(TCle{{AGenreRef, ANoCours}, AMarque},
            QList<int32_t>(ATranches.begin(), ATranches.end()));
}

void TTranchesParRefCoursMarque::AjouterTranche(const TypeIntegerCardinal &ARef,
                                                TypeMarqueBloc AMarque, int32_t ATranche) {
    // No duplicate test here: the same band given twice is listed twice.
    FPaires[TCle{ARef, AMarque}].append(ATranche);
}

void TTranchesParRefCoursMarque::Vider() {
    FPaires.clear();
    CoursNonPlace = {};
}

void TTranchesParRefCoursMarque::Assign(const TTranchesParRefCoursMarque &ASource) {
    // Without this test, assigning an object to itself would empty it before the copy.
    if (&ASource == this) return;
    Vider();
    CoursNonPlace = ASource.CoursNonPlace;
    for (auto it = ASource.FPaires.cbegin(); it != ASource.FPaires.cend(); ++it)
        Ajouter(it.key(), it.value());
}

bool TTranchesParRefCoursMarque::Contient(const TypeIntegerCardinal &ARef,
                                          TypeMarqueBloc AMarque) const {
    return FPaires.contains(TCle{ARef, AMarque});
}

QList<int32_t> TTranchesParRefCoursMarque::Tranches(const TypeIntegerCardinal &ARef,
                                                    TypeMarqueBloc AMarque) const {
    return FPaires.value(TCle{ARef, AMarque});
}
