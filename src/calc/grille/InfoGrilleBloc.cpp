/*
 * Shares course objects between several grids and keeps each grid's blocks in step with them. The
 * common part holds a set of courses compared by equality and counted by holder; an equal newcomer
 * is merged into the one held. A grid asks it for a course, creates one block per visible band,
 * and gives the course back when its blocks are emptied or rebuilt. A rebuild must release the old
 * courses before declaring the new ones, and marks survive it through hash keys, since blocks may
 * be replaced by new objects.
 */
#include "calc/grille/InfoGrilleBloc.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(InfoGrilleBloc, RS_GrilleNonVide, "On ne sait redimensionner qu'une grille vide")

namespace {

bool MarqueRetenue(TypeMarquesBloc AMarques, TypeMarqueBloc AMarque) {
    // With an empty set, a selected block passes and a cBlocNormal one does not; with a set
    // holding only cBlocNormal, the answers are reversed.
    return AMarques.EstVide() ? AMarque != cBlocNormal : AMarques.Contient(AMarque);
}

} // namespace

// --- TInfoCommune_ImplBloc ---

TInfoCommune_ImplBloc::TInfoCommune_ImplBloc(TInfoCommuneDim *ARacine)
    : TInfoCommune_Impl(ARacine),
      FSelectionExterne(std::make_unique<TTranchesParRefCoursMarque>()) {}

void TInfoCommune_ImplBloc::Destroy() {
    FSelectionExterne.reset();
    const TypeEnsembleInfoCours cours = FInfosCours;
    // The set is emptied before the first delete and the loop runs on a copy, so FInfosCours never
    // holds a freed course.
    FInfosCours.Clear();
    FCoursManuel = nullptr;
    FCoursSimule = nullptr;
    for (TInfoCours *c : cours) delete c;
    TInfoCommune_Impl::Destroy();
}

bool TInfoCommune_ImplBloc::EstDansEnsemble(const TInfoCours *AInfoCours) const {
    int32_t pos = 0;
    // FindPos stops on an equal course, which may be another object, so the pointers are compared
    // as well.
    return AInfoCours && FInfosCours.FindPos(const_cast<TInfoCours *>(AInfoCours), pos) &&
           FInfosCours.GetVal(pos) == AInfoCours;
}

// Merges by equality: a course not yet known is stored as it is, with no AddRef, while a replaced
// one is freed and the survivor gains a holder. Passing the object already held changes nothing
// and returns false. AInfoCours must not be null.
bool TInfoCommune_ImplBloc::AjouterInfoCours(TInfoCours *&AInfoCours) {
    TInfoCours *c = AInfoCours;
    TInfoCours *existant = nullptr;
    int32_t pos = 0;
    if (FInfosCours.FindPos(c, pos)) {
        existant = FInfosCours.GetVal(pos);
    } else if (FCoursSimule && FCoursSimule != c) {
        // The simulated copy answers for the course it copies.
        const TypeIntegerCardinal origine = FCoursSimule->GetRefOrigine();
        // Reached only when the set holds no equal course. The exact dynamic types must match too,
        // so a simulated copy never replaces a course of another class bearing the same reference.
        if (typeid(*FCoursSimule) == typeid(*c) && origine == c->GetRef()) existant = FCoursSimule;
    }
    if (!existant || existant == c) {
        if (!existant) FInfosCours.Add(c);
        return !existant;
    }
    // Tested before the position is overwritten, while the old bands are still known. Going from
    // bands {1, 2, 3} to {1, 2} raises the flag because 3 is lost; going from {1, 2} to {1, 2, 3}
    // does not.
    if (!(existant->Position.Tranches <= c->Position.Tranches)) FFlagBlocsTrancheInvalide = true;
    existant->Position = c->Position;
    // The set holds the equal survivor, not c, but one of the single-course pointers may still
    // designate c.
    Oublier(c);
    delete c;
    AInfoCours = existant;
    existant->AddRef();
    return false;
}

bool TInfoCommune_ImplBloc::RelacherInfoCours(TInfoCours *&AInfoCours) {
    if (!AInfoCours || AInfoCours->Externe() == cExterneMarqueur) return false;
    if (!AInfoCours->DecRef()) return false;
    _SupprimerCours(AInfoCours);
    return true;
}

void TInfoCommune_ImplBloc::RetenirInfoCours(TInfoCours *AInfoCours) {
    // Must skip the same markers as RelacherInfoCours, otherwise retaining and releasing would no
    // longer balance.
    if (AInfoCours && AInfoCours->Externe() != cExterneMarqueur) AInfoCours->AddRef();
}

bool TInfoCommune_ImplBloc::RetirerDeEnsemble(const TInfoCours *AInfoCours) {
    // Without this identity test, the search below could remove an equal course that is a
    // different object.
    if (!EstDansEnsemble(AInfoCours)) return false;
    int32_t pos = 0;
    FInfosCours.FindPos(const_cast<TInfoCours *>(AInfoCours), pos);
    FInfosCours.Delete(pos);
    return true;
}

void TInfoCommune_ImplBloc::Oublier(const TInfoCours *AInfoCours) {
    // The search compares courses by equality, so this must run while AInfoCours is still alive,
    // before its delete.
    RetirerDeEnsemble(AInfoCours);
    if (FCoursSimule == AInfoCours) FCoursSimule = nullptr;
    if (FCoursManuel == AInfoCours) FCoursManuel = nullptr;
    if (FCoursNonPlace == AInfoCours) FCoursNonPlace = nullptr;
}

void TInfoCommune_ImplBloc::_SupprimerCours(TInfoCours *&AInfoCours) {
    // Empties the caller's variable first, then frees whatever the holder count is;
    // RelacherInfoCours is the path that respects the count.
    TInfoCours *c = std::exchange(AInfoCours, nullptr);
    if (!c) return;
    Oublier(c);
    delete c;
}

bool TInfoCommune_ImplBloc::LireEtEffacerBlocsTrancheInvalide() {
    return std::exchange(FFlagBlocsTrancheInvalide, false);
}

void TInfoCommune_ImplBloc::NotifierMarquage(const TPtr<IInfoGrilleBloc> &ASender,
                                             std::span<TInfoBloc *const> ABlocsMarques,
                                             TypeMarqueBloc AMarque, bool AViaBloc) {
    if (FInhiberNotificationsSelection) return;
    Diffuser<IAbonneGrilleBloc>(
        [&](IAbonneGrilleBloc &A) { A.SurMarquage(ASender, ABlocsMarques, AMarque, AViaBloc); });
}

void TInfoCommune_ImplBloc::NotifierDeselectionComplete(const TPtr<IInfoGrilleBloc> &ASender,
                                                        std::span<TInfoBloc *const> ABlocsDemarques,
                                                        TypeNotifDeselection AModeNotif) {
    if (FInhiberNotificationsSelection) return;
    Diffuser<IAbonneGrilleBloc>([&](IAbonneGrilleBloc &A) {
        A.SurDeselectionComplete(ASender, ABlocsDemarques, AModeNotif);
    });
}

// Sent even while selection notices are inhibited, as is NotifierRecalculBlocs.
void TInfoCommune_ImplBloc::NotifierVueOnglets(bool AOnOff) {
    Diffuser<IAbonneGrilleBloc>([&](IAbonneGrilleBloc &A) { A.SurVueOnglets(AOnOff); });
}

void TInfoCommune_ImplBloc::NotifierRecalculBlocs() {
    Diffuser<IAbonneGrilleBloc>([](IAbonneGrilleBloc &A) { A.SurRecalculBlocs(); });
}

void TInfoCommune_ImplBloc::NotifierEviterRect(QRect &ARect) { FRacine->Notifier(ARect); }

QList<TInfoBloc *> TInfoCommune_ImplBloc::DeselectionnerTousBlocs(bool APourAux) {
    QList<TInfoBloc *> r;
    for (TInfoCours *c : FInfosCours)
        for (TInfoBloc *b : c->InfosBlocs) {
            if (APourAux && b->FMarque != cBlocSelectionAux) continue;
            // Marquer comes first in the test, so a block with no defined band is also reset, yet
            // it is left out of the list returned.
            if (b->Marquer(cBlocNormal) && b->FTranche != cTrancheIndefinie) r.append(b);
        }
    return r;
}

std::unique_ptr<TTranchesParRefCoursMarque>
TInfoCommune_ImplBloc::CreerSauvegardeBlocsMarques(TypeMarquesBloc AMarques) {
    auto r = std::make_unique<TTranchesParRefCoursMarque>();
    for (TInfoCours *c : FInfosCours)
        for (TInfoBloc *b : c->InfosBlocs)
            if (AMarques.Contient(b->FMarque) && b->FTranche != cTrancheIndefinie)
                r->AjouterTranche(c->GetRef(), b->FMarque, b->FTranche);
    // Recorded whatever AMarques contains. A reference is kept rather than a pointer, so the saved
    // state does not depend on the course staying alive.
    if (FCoursNonPlace) r->CoursNonPlace = FCoursNonPlace->GetRef();
    return r;
}

QList<TInfoBloc *> TInfoCommune_ImplBloc::GetBlocsMarques(TypeMarquesBloc AMarques) {
    QList<TInfoBloc *> r;
    for (TInfoCours *c : FInfosCours)
        for (TInfoBloc *b : c->InfosBlocs)
            if (MarqueRetenue(AMarques, b->FMarque)) r.append(b);
    return r;
}

TypeEnsembleInfoCours TInfoCommune_ImplBloc::GetInfoCoursMarques(TypeMarquesBloc AMarques) {
    TypeEnsembleInfoCours r;
    for (TInfoCours *c : FInfosCours)
        for (TInfoBloc *b : c->InfosBlocs)
            if (MarqueRetenue(AMarques, b->FMarque)) {
                r.Add(c);
                // One retained block is enough for the course to be listed.
                break;
            }
    return r;
}

// --- TInfoGrille_ImplBloc ---

TInfoGrille_ImplBloc::TInfoGrille_ImplBloc(TInfoGrilleDim *ARacine) : TInfoGrille_Impl(ARacine) {
    // The exception goes out through the Notifier call that announces the resize. Recalculer sends
    // the same notice itself and passes because it has cleared FBlocs beforehand.
    ARacine->AjouterNotifications({[this](TypeNotifGrilleInterne ANotif) {
        if (ANotif == cNotifGrilleAvantRecalculBlocs && !FBlocs.IsEmpty())
            throw ENotSupportedException(
                ChargerChaineRessourceTraduite(InfoGrilleBloc_RS_GrilleNonVide));
    }});
}

void TInfoGrille_ImplBloc::Destroy() {
    // Needs the shared part still reachable if blocks remain, since their courses are released
    // through it.
    ViderBlocs();
    const TypeListeInfoBlocs aDetruire = FADetruire;
    FADetruire.Clear();
    for (TInfoBloc *b : aDetruire) delete b;
    TInfoGrille_Impl::Destroy();
}

TPtr<IInfoCommuneBloc> TInfoGrille_ImplBloc::Commune() {
    const TPtr<IInfoCommuneBloc> r = Interroger<IInfoCommuneBloc>(FRacine->GetInfoCommune());
    if (!r) throw EIntfCastError(QStringLiteral("IInfoCommuneBloc"));
    return r;
}

// Unlike Commune, which throws, this returns null when the shared part does not answer the
// interface.
TPtr<IInfoCommuneBloc> TInfoGrille_ImplBloc::InfoCommuneBloc() {
    return Interroger<IInfoCommuneBloc>(FRacine->GetInfoCommune());
}

// A course shown in three bands has three blocks but appears once here, which is why callers
// retain or release it once and not once per block.
TypeEnsembleInfoCours TInfoGrille_ImplBloc::CoursDesBlocs() const {
    TypeEnsembleInfoCours r;
    for (TInfoBloc *b : FBlocs)
        if (b->FInfoCours) r.Add(b->FInfoCours);
    return r;
}

bool TInfoGrille_ImplBloc::ContientCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef) {
    const TypeIntegerCardinal ref(AGenreRef, ANumeroRef);
    for (TInfoBloc *b : FBlocs)
        if (b->FInfoCours && b->FInfoCours->GetRef() == ref) return true;
    return false;
}

TypeAjoutCours TInfoGrille_ImplBloc::AjouterCours(TInfoCours *&AInfoCours, TypeMarqueBloc AMarque) {
    const TPtr<IInfoCommuneBloc> commune = Commune();
    const bool ajoute = commune->AjouterInfoCours(AInfoCours);
    TypeAjoutCours r = ajoute ? cCoursAjoute : cCoursReutilise;
    TInfoCours *c = AInfoCours;
    // No block is created for a simulated course, so this call leaves ViderBlocs nothing to
    // release for it.
    if (c->EstSimule()) return r;
    const QList<int32_t> tranchesGrille = FRacine->GetTranches();
    // Keeps the bands common to both: a grid showing {0, 1, 2} and a course on {2, 3} leave only
    // band 2 to try.
    const TypeEnsembleInteger montrees =
        TypeEnsembleInteger(std::span<const int32_t>(tranchesGrille)) * c->Position.Tranches;
    bool montre = false;
    for (const int32_t t : montrees) {
        TypeZoneGrillePosition zone;
        const int32_t drapeaux = FRacine->ZoneDePosition(c->Position, t, true, zone);
        if (drapeaux & (cZoneNonVisible | cZoneCouloirsDisjoints)) continue;
        TInfoBloc *b = c->InstancierInfoBloc(t);
        // A reused course may already carry marks set through another grid; adding it with
        // cBlocNormal leaves them alone, while any other mark is applied.
        if (ajoute || AMarque != cBlocNormal) b->Marquer(AMarque);
        FBlocs.Append(b);
        montre = true;
    }
    // With no block here, the grid must not stay a holder. If it was the last one, the course is
    // freed and AInfoCours emptied. A reused course with other holders gives
    // cCoursReutiliseNonMontrable, and a newly added one that is not freed, such as a marker,
    // keeps cCoursAjoute.
    if (!montre) {
        if (commune->RelacherInfoCours(AInfoCours))
            r = cCoursSupprime;
        else if (r == cCoursReutilise)
            r = cCoursReutiliseNonMontrable;
    }
    return r;
}

void TInfoGrille_ImplBloc::RecalculerBlocs(bool AConserverMarques, bool ASelectionTranches) {
    // Obtained outside the try: if the shared part is unavailable, the exception leaves with no
    // notice sent and the blocks untouched.
    const TPtr<IInfoCommuneBloc> commune = Commune();
    std::unique_ptr<TypeDictionnaireMarques> marques;
    try {
        Recalculer(*commune, marques, AConserverMarques, ASelectionTranches);
    } catch (...) {
        marques.reset();
        commune->NotifierRecalculBlocs();
        throw;
    }
    marques.reset();
    commune->NotifierRecalculBlocs();
}

void TInfoGrille_ImplBloc::Recalculer(IInfoCommuneBloc &ACommune,
                                      std::unique_ptr<TypeDictionnaireMarques> &AMarques,
                                      bool AConserverMarques, bool ASelectionTranches) {
    if (AConserverMarques) {
        AMarques = std::make_unique<TypeDictionnaireMarques>();
        ACommune.AvantRecalculBlocsConservantMarques();
    }
    // Must be read before FBlocs is cleared, as it is computed from the blocks.
    const TypeEnsembleInfoCours anciens = CoursDesBlocs();
    FBlocs.Clear();
    // From the last: a course released for good leaves the end of the shared set, which
    // then moves nothing.
    for (int32_t k = anciens.Count() - 1; k >= 0; --k) {
        TInfoCours *c = anciens.GetVal(k);
        // Marks are noted before the release, which may free the course. The loop covers all the
        // blocks of the course, including those that another grid shows.
        if (AMarques)
            for (TInfoBloc *b : c->InfosBlocs)
                if (b->FMarque != cBlocNormal && b->FTranche != cTrancheIndefinie)
                    AMarques->insert(b->PseudoHash(ASelectionTranches), b->FMarque);
        // A course that is not in the placed state is not released: it keeps its holder count
        // although its blocks have left FBlocs.
        if (c->Placabilite() != cInfoCoursPlace) continue;
        // RelacherInfoCours empties the variable it receives when it frees the course, so past the
        // next line survivant is still valid.
        TInfoCours *survivant = c;
        if (ACommune.RelacherInfoCours(survivant)) continue;
        // The blocks of bands the course left go; they are freed with this layer.
        for (int32_t i = survivant->InfosBlocs.Count() - 1; i >= 0; --i) {
            TInfoBloc *b = survivant->InfosBlocs.Item(i);
            // Another grid may have changed the position through AjouterInfoCours. With blocks on
            // bands 1, 2 and 3 and a position now on {1, 2}, the block of band 3 moves to
            // FADetruire. Going down from the end keeps the remaining indexes right after a
            // Delete.
            if (!survivant->Position.Tranches.Contains(b->FTranche)) {
                survivant->InfosBlocs.Delete(i);
                FADetruire.Append(b);
            }
        }
    }
    FRacine->Notifier(cNotifGrilleAvantRecalculBlocs);
    const QList<TypeRefEtPosition> declares = DeclarerCours();
    for (const TypeRefEtPosition &d : declares) {
        // Null means there is nothing to add for this declaration. Otherwise AjouterCours may
        // replace or empty c, which is not used afterwards.
        TInfoCours *c = CreerInfoCours(d.GenreRef, d.NumeroRef, d.Position);
        if (c) AjouterCours(c, cBlocNormal);
    }
    FRacine->Notifier(cNotifGrilleApresRecalculBlocs);
    if (!AMarques) return;
    ACommune.ApresRecalculBlocsConservantMarques();
    if (AMarques->isEmpty()) return;
    for (TInfoBloc *b : FBlocs) {
        auto it = AMarques->constFind(b->PseudoHash(ASelectionTranches));
        // A block with no mark of its own recorded takes the one recorded under its parent's key;
        // if neither is found, its mark is left as it is.
        if (it == AMarques->cend()) it = AMarques->constFind(b->PseudoHashPere(ASelectionTranches));
        if (it != AMarques->cend()) b->Marquer(it.value());
    }
}

void TInfoGrille_ImplBloc::ViderBlocs() {
    const TypeEnsembleInfoCours cours = CoursDesBlocs();
    // Cleared before the releases so that the list never refers to a course already freed. A grid
    // without blocks returns next and does not need the shared part.
    FBlocs.Clear();
    if (cours.IsEmpty()) return;
    const TPtr<IInfoCommuneBloc> commune = Commune();
    for (TInfoCours *c : cours) commune->RelacherInfoCours(c);
}

// Adds one holder per course, so that emptying or rebuilding the grid cannot free them. The
// returned set must be handed once to DeprotegerInfoCours.
TypeEnsembleInfoCours TInfoGrille_ImplBloc::ProtegerInfoCours() {
    const TypeEnsembleInfoCours cours = CoursDesBlocs();
    if (!cours.IsEmpty()) {
        const TPtr<IInfoCommuneBloc> commune = Commune();
        for (TInfoCours *c : cours) commune->RetenirInfoCours(c);
    }
    return cours;
}

void TInfoGrille_ImplBloc::DeprotegerInfoCours(const TypeEnsembleInfoCours &AProteges) {
    if (AProteges.IsEmpty()) return;
    const TPtr<IInfoCommuneBloc> commune = Commune();
    // Releases the set given and not the current courses of the grid, which may have changed
    // since. A course whose last holder this was is freed, so AProteges must not be used
    // afterwards.
    for (TInfoCours *c : AProteges) commune->RelacherInfoCours(c);
}

TypeEnsembleCardinal TInfoGrille_ImplBloc::GetNumerosRef(TypeGenreRef AGenreRef) {
    TypeEnsembleCardinal r;
    for (TInfoBloc *b : FBlocs)
        if (b->FInfoCours && b->FInfoCours->GenreRef == AGenreRef) r.Add(b->FInfoCours->NumeroRef);
    return r;
}

QString TInfoGrille_ImplBloc::GetTexteOnglet(int32_t ANumero, std::span<TInfoBloc *const>) {
    // Tab 0 reads "1". Widening before the addition avoids an overflow at the largest int32_t,
    // 2147483647, which gives "2147483648".
    return QString::number(int64_t(ANumero) + 1);
}
