/*
 * Turns gestures on a grid into marks on blocks, into the diagnosis of a course to be moved and
 * into courses drawn with the mouse. The three classes build on one another: the first marks
 * blocks and notifies the information shared by the grids, the second keeps a movement marker
 * there and evaluates positions for it, and the third adds frame selection and manual creation,
 * whose new course goes on to the diagnosis. The presence of that movement marker is what tells
 * that a diagnosis is running. Operations return the refresh they need, and a layer that needs
 * another replaces the value of the layer below.
 */
#include "calc/grille/ActionneurGrilleDiag.h"

#include <algorithm>

namespace {

template <class I, class S> TPtr<I> Exiger(const TPtr<S> &ASource, const char *ANom) {
    // A missing interface becomes an exception that names it, so callers can use the result
    // without testing it for null.
    TPtr<I> r = Interroger<I>(ASource);
    if (!r) throw EIntfCastError(QString::fromLatin1(ANom));
    return r;
}

TPtr<IInfoGrilleDim> EnInfoGrilleDim(const TPtr<IInterface> &AInfoGrille) {
    return Exiger<IInfoGrilleDim>(AInfoGrille, "IInfoGrilleDim");
}

TypeMajGrille MajSelonNombre(qsizetype ANombre) {
    // For ToggleSelection: one changed block can be redrawn alone, while two or more ask for all
    // blocks.
    return ANombre == 0 ? cMajGabarits : (ANombre == 1 ? cMajBlocSender : cMajTousBlocs);
}

} // namespace

// --- TActionneurGrilleSelec ---

TActionneurGrilleSelec::TActionneurGrilleSelec(const TPtr<IInterface> &AInfoGrille,
                                               TypeModeSelection AModeSelection,
                                               bool ANotifierDeselectionVide)
    : TActionneurGrille(EnInfoGrilleDim(AInfoGrille)), FModeSelection(AModeSelection),
      FNotifierDeselectionVide(ANotifierDeselectionVide) {}

TPtr<IInfoCommuneBloc> TActionneurGrilleSelec::CommuneBloc() {
    return Exiger<IInfoCommuneBloc>(FInfoGrille->GetInfoCommune(), "IInfoCommuneBloc");
}

TPtr<IInfoGrilleBloc> TActionneurGrilleSelec::GrilleBloc() {
    return Exiger<IInfoGrilleBloc>(FInfoGrille, "IInfoGrilleBloc");
}

TPtr<IInfoGrilleBloc> TActionneurGrilleSelec::Emetteur() {
    // Unlike GrilleBloc this does not throw; the sender given to the notifications may be null.
    return Interroger<IInfoGrilleBloc>(FInfoGrille);
}

bool TActionneurGrilleSelec::EstSelectionnePar(TInfoCours *AInfoCours,
                                               const TypeEnsembleIntegerCardinal &ARefs) {
    // A reference with number 0 stands for the whole kind. A course (kind, 12) is matched by
    // (kind, 12) and also by (kind, 0), which is what MarquerTousCours passes.
    return ARefs.Contains(AInfoCours->GetRef()) ||
           ARefs.Contains(TypeIntegerCardinal(AInfoCours->GenreRef, 0));
}

void TActionneurGrilleSelec::MarquerBlocOuCours(TInfoBloc *ABloc, TypeMarqueBloc AMarque,
                                                TypeModeSelection AMode,
                                                QList<TInfoBloc *> &AMarques) {
    // A block without a course, or whose course cannot be marked, is passed over without an error.
    if (!ABloc->FInfoCours || EstNonMarquable(ABloc->FInfoCours)) return;
    if (AMode == cSelecBloc) {
        // Only a block for which Marquer answers true enters the list. The list is added to, not
        // reset, so a caller can gather several calls into one notification.
        if (ABloc->Marquer(AMarque)) AMarques.append(ABloc);
        return;
    }
    // In course mode the mark spreads to all blocks of the course, including those outside the
    // caller's slices or frame.
    for (TInfoBloc *b : ABloc->FInfoCours->InfosBlocs)
        if (b->Marquer(AMarque)) AMarques.append(b);
}

void TActionneurGrilleSelec::NotifierMarquage(const QList<TInfoBloc *> &ABlocs,
                                              TypeMarqueBloc AMarque, bool AViaBloc) {
    // Without a changed block nobody is notified, so callers can pass their lists untested.
    if (ABlocs.isEmpty()) return;
    CommuneBloc()->NotifierMarquage(Emetteur(), ABlocs, AMarque, AViaBloc);
}

TypeMajGrille TActionneurGrilleSelec::_Deselectionner(TypeNotifDeselection AModeNotif) {
    const TPtr<IInfoCommuneBloc> commune = CommuneBloc();
    const bool pourAux =
        AModeNotif == cNotifDeselecAuxAvantSelec || AModeNotif == cNotifDeselecAuxSeule;
    const QList<TInfoBloc *> changes = commune->DeselectionnerTousBlocs(pourAux);
    // With FNotifierDeselectionVide the listeners hear even of a deselection that changed nothing;
    // the refresh returned below still depends on real changes only.
    if (!changes.isEmpty() || FNotifierDeselectionVide)
        commune->NotifierDeselectionComplete(Emetteur(), changes, AModeNotif);
    return changes.isEmpty() ? cMajAucune : cMajTousBlocs;
}

TypeMajGrille TActionneurGrilleSelec::SelectionnerBloc(TInfoBloc *AInfoBloc, bool AModeSelecCours) {
    const bool aux = AInfoBloc && AInfoBloc->FInfoCours && AInfoBloc->FInfoCours->EstSelectionAux();
    // The kind of deselection matters to the derived class: the plain kinds also end a running
    // diagnosis, the auxiliary one leaves it on. A null block amounts to a deselection alone.
    TypeMajGrille r = _Deselectionner(aux         ? cNotifDeselecAuxAvantSelec
                                      : AInfoBloc ? cNotifDeselecAvantSelec
                                                  : cNotifDeselecSeule);
    // From here on cMajGabarits stands for a deselection that asked for nothing, which the last
    // test relies on. A stronger answer, such as cMajModeDiag from leaving a diagnosis, is
    // returned unchanged.
    if (r == cMajAucune) r = cMajGabarits;
    if (!AInfoBloc) return r;
    const TypeMarqueBloc marque = aux ? cBlocSelectionAux : cBlocSelectionne;
    QList<TInfoBloc *> marques;
    MarquerBlocOuCours(AInfoBloc, marque, AModeSelecCours ? cSelecCours : FModeSelection, marques);
    NotifierMarquage(marques, marque, true);
    if (r == cMajGabarits)
        r = FModeSelection == cSelecCours || AModeSelecCours ? cMajTousBlocs : cMajBlocSender;
    return r;
}

TypeMajGrille TActionneurGrilleSelec::MarquerCours(std::span<const TypeIntegerCardinal> ARefs,
                                                   std::span<const int32_t> ATranches,
                                                   TypeMarqueBloc AMarque, bool AOrigineViaBloc) {
    // A slice of -1 anywhere in the list means all slices, whatever else the list holds.
    const bool toutes = std::find(ATranches.begin(), ATranches.end(), -1) != ATranches.end();
    const TypeEnsembleInteger tranches(ATranches);
    const TypeEnsembleIntegerCardinal refs(ARefs);
    const TPtr<IInfoCommuneBloc> commune = CommuneBloc();
    TypeMajGrille r = cMajAucune;
    QList<TInfoBloc *> marques;
    for (TInfoCours *c : commune->InfosCours()) {
        if (!EstSelectionnePar(c, refs)) continue;
        for (TInfoBloc *b : c->InfosBlocs) {
            if (!toutes && !tranches.Contains(b->FTranche)) continue;
            // One block in a wanted slice is enough to mark the whole course in course mode. With
            // slices {2} and a course having blocks in 1 and 2, cSelecCours marks both blocks and
            // cSelecBloc only the one in 2.
            MarquerBlocOuCours(b, AMarque, FModeSelection, marques);
            // Set as soon as a block fits, even if Marquer changed nothing; the notification below
            // carries only the changed blocks.
            r = cMajTousBlocs;
        }
    }
    NotifierMarquage(marques, AMarque, AOrigineViaBloc);
    return r;
}

TypeMajGrille TActionneurGrilleSelec::MarquerCours(TypeGenreRef AGenreRef,
                                                   std::span<const uint32_t> ANumerosRef,
                                                   std::span<const int32_t> ATranches,
                                                   TypeMarqueBloc AMarque) {
    QList<TypeIntegerCardinal> refs;
    refs.reserve(qsizetype(ANumerosRef.size()));
    // A number 0 among ANumerosRef would select all the courses of the kind, by the rule of
    // EstSelectionnePar.
    for (const uint32_t n : ANumerosRef) refs.append(TypeIntegerCardinal(AGenreRef, n));
    return MarquerCours(refs, ATranches, AMarque, false);
}

TypeMajGrille TActionneurGrilleSelec::MarquerCours(TypeGenreRef AGenreRef,
                                                   std::span<const uint32_t> ANumerosRef,
                                                   TypeMarqueBloc AMarque) {
    const int32_t toutes[] = {-1};
    return MarquerCours(AGenreRef, ANumerosRef, toutes, AMarque);
}

TypeMajGrille TActionneurGrilleSelec::MarquerTousCours(TypeGenreRef AGenreRef,
                                                       TypeMarqueBloc AMarque) {
    const TypeIntegerCardinal refs[] = {TypeIntegerCardinal(AGenreRef, 0)};
    const int32_t toutes[] = {-1};
    return MarquerCours(refs, toutes, AMarque, false);
}

TypeMajGrille TActionneurGrilleSelec::ToggleSelection(std::span<TInfoBloc *const> AInfosBloc,
                                                      bool AModeSelecCours) {
    // The selection is frozen while a movement marker exists. The interface is queried without
    // demanding it, because this class also serves grids that have no diagnostic layer.
    if (const TPtr<IInfoCommuneDiag> diag =
            Interroger<IInfoCommuneDiag>(FInfoGrille->GetInfoCommune());
        diag && diag->MarqueurDeplacement())
        return cMajAucune;
    QList<TInfoBloc *> cours;
    if (FModeSelection == cSelecCours || AModeSelecCours) {
        // The set keeps each course once, even if several of its blocks were passed. Their blocks
        // are only gathered here; whether they are marked is decided after the toggling.
        TypeEnsembleInfoCours infos;
        for (TInfoBloc *b : AInfosBloc)
            if (b->FInfoCours && !EstNonMarquable(b->FInfoCours)) infos.Add(b->FInfoCours);
        for (TInfoCours *c : infos)
            for (TInfoBloc *b : c->InfosBlocs) cours.append(b);
    }
    QList<TInfoBloc *> normaux, selectionnes, aux;
    auto liste = [&](TypeMarqueBloc AMarque) -> QList<TInfoBloc *> & {
        return AMarque == cBlocNormal ? normaux
                                      : (AMarque == cBlocSelectionne ? selectionnes : aux);
    };
    TypeMarquesBloc effets;
    for (TInfoBloc *b : AInfosBloc) {
        if (!b->FInfoCours || EstNonMarquable(b->FInfoCours)) continue;
        // Whatever its current mark, a block that is not normal goes back to normal; a normal one
        // takes the mark that suits its course.
        const TypeMarqueBloc marque =
            b->FMarque != cBlocNormal
                ? cBlocNormal
                : (b->FInfoCours->EstSelectionAux() ? cBlocSelectionAux : cBlocSelectionne);
        // The intended mark is noted even if Marquer then reports no change, so the decision below
        // rests on what was asked for.
        effets.Inclure(marque);
        if (b->Marquer(marque)) liste(marque).append(b);
    }
    int32_t nbEffets = 0;
    TypeMarqueBloc effet = cBlocNormal;
    for (const TypeMarqueBloc m : {cBlocNormal, cBlocSelectionne, cBlocSelectionAux})
        if (effets.Contient(m)) {
            ++nbEffets;
            effet = m;
        }
    // The toggling spreads to the rest of the courses only when it went one way. If one block was
    // normal and another selected, there are two effects and the other blocks keep their marks; if
    // both were normal and of the same kind, their whole courses follow.
    if (nbEffets == 1)
        for (TInfoBloc *b : cours)
            if (b->Marquer(effet)) liste(effet).append(b);
    // One notification for each mark, since a notification carries a single one; empty lists are
    // dropped by NotifierMarquage.
    NotifierMarquage(normaux, cBlocNormal, true);
    NotifierMarquage(selectionnes, cBlocSelectionne, true);
    NotifierMarquage(aux, cBlocSelectionAux, true);
    return MajSelonNombre(normaux.size() + selectionnes.size() + aux.size());
}

// --- TActionneurGrilleDiag ---

TActionneurGrilleDiag::TActionneurGrilleDiag(const TPtr<IInterface> &AInfoGrille,
                                             TypeModeSelection AModeSelection,
                                             bool ANotifierDeselectionVide)
    : TActionneurGrilleSelec(AInfoGrille, AModeSelection, ANotifierDeselectionVide) {
    // Called for its check alone: a grid without the block interface makes the construction fail
    // at once instead of the first gesture.
    GrilleBloc();
}

// The layer is tested first because CommuneDiag would throw without it, and an exception leaving a
// destructor ends the program.
TActionneurGrilleDiag::~TActionneurGrilleDiag() {
    // Nothing to leave without a diagnostic layer.
    if (FInfoGrille && Supports<IInfoCommuneDiag>(FInfoGrille->GetInfoCommune()))
        QuitterModeDiagnostic();
}

TPtr<IInfoCommuneDiag> TActionneurGrilleDiag::CommuneDiag() {
    return Exiger<IInfoCommuneDiag>(FInfoGrille->GetInfoCommune(), "IInfoCommuneDiag");
}

TPtr<IInfoGrilleDiag> TActionneurGrilleDiag::GrilleDiag() {
    return Exiger<IInfoGrilleDiag>(FInfoGrille, "IInfoGrilleDiag");
}

TypeMajGrille TActionneurGrilleDiag::_Deselectionner(TypeNotifDeselection AModeNotif) {
    const TypeMajGrille r = TActionneurGrilleSelec::_Deselectionner(AModeNotif);
    // The auxiliary kinds are absent from this test, so choosing auxiliary blocks keeps the
    // diagnosis running. Otherwise the refresh of the mode replaces the one obtained by
    // deselecting.
    if ((AModeNotif == cNotifDeselecAvantSelec || AModeNotif == cNotifDeselecSeule) &&
        CommuneDiag()->MarqueurDeplacement())
        return QuitterModeDiagnostic();
    return r;
}

TypeMajGrille TActionneurGrilleDiag::QuitterModeDiagnostic() {
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    // Read before the markers are destroyed, as it depends on the movement marker. Without one the
    // method can still be called: it notifies all the same and asks for cMajGabarits.
    const TypeMajGrille r = commune->MarqueurDeplacement() ? cMajModeDiag : cMajGabarits;
    commune->NotifierDiagnostic(cPasEnDiag, Interroger<IInfoGrilleDiag>(FInfoGrille));
    commune->DetruireMarqueursDiagnostic();
    return r;
}

bool TActionneurGrilleDiag::EstDiagnosticableInterne(TInfoCours *) {
    // The marks alone decide: exactly one course must bear one of these four marks. Auxiliary
    // selections are not counted.
    return CommuneBloc()
               ->GetInfoCoursMarques(TypeMarquesBloc{cBlocSelectionne, cBlocPermutable,
                                                     cBlocPermutableAvecPb, cBlocGenant})
               .Count() == 1;
}

bool TActionneurGrilleDiag::EvaluerMeilleurePlace(bool AForcer) {
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    const TPtr<IInfoGrilleDiag> grille = GrilleDiag();
    TMarqueur *m = commune->MarqueurDeplacement();
    TDiagnosticGrille *diagnostic = commune->GetDiagnostic(grille);
    // Left at its default when there is no diagnosis or no marker, and stored all the same, so
    // that an earlier best position does not remain.
    TypePosition meilleure;
    if (diagnostic && m) meilleure = diagnostic->DiagnostiquerMarqueur(*m);
    commune->SetMeilleurePosition(meilleure);
    if (AForcer) commune->DeplacerNonPlaceSurMeilleurePlace();
    commune->NotifierDiagnostic(cEnDiagModifie, grille);
    // Tells whether the grid has a diagnosis, not whether a place was found.
    return diagnostic != nullptr;
}

TypeMajGrille TActionneurGrilleDiag::Diagnostiquer(TInfoCours *&AInfoCours) {
    // The course is taken by reference because it may be set to null below; a caller must not use
    // its old pointer after the call.
    if (!AInfoCours) return QuitterModeDiagnostic();
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    const TypePlacabiliteInfoCours etat = AInfoCours->Placabilite();
    // Recorded before the possible refusal, so the shared information knows an unplaced course
    // even if it is not diagnosed.
    if (etat == cInfoCoursNonPlace || etat == cInfoCoursSimuleNonPlace)
        commune->SetCoursNonPlace(AInfoCours);
    if (RefuserDiagnostic(AInfoCours)) {
        QuitterModeDiagnostic();
        return cMajTousBlocs;
    }
    QList<int32_t> supp, moins;
    QList<TInfoBloc *> aSelectionner;
    commune->AdapterDiagnostic(AInfoCours, supp, moins, aSelectionner);
    // Receives the changed blocks only because MarquerBlocOuCours needs a list; no marking
    // notification is sent for them.
    QList<TInfoBloc *> ignores;
    for (TInfoBloc *b : std::as_const(aSelectionner))
        MarquerBlocOuCours(b, cBlocSelectionne, FModeSelection, ignores);
    commune->DeselectionnerBlocsNonDiagnostiques(AInfoCours, moins);
    TMarqueur *marqueur = TMarqueur::CreateDeplacement(
        AInfoCours, supp, moins, commune->SynchroniserSelectionSurRecommandation());
    if (marqueur->EstVide()) {
        // Its marker was the last holder of a special marker.
        if (AInfoCours->Placabilite() == cInfoCoursSpecialeMarqueur) AInfoCours = nullptr;
        // The marker was not yet handed to the shared information, so it is freed here, and only
        // after the course's placability has been read.
        delete marqueur;
        commune->SetMarqueurDeplacement(nullptr);
        return QuitterModeDiagnostic();
    }
    // Must come before the evaluation, which fetches the marker from the shared information
    // instead of receiving it.
    commune->SetMarqueurDeplacement(marqueur);
    if (EvaluerMeilleurePlace(true)) {
        commune->RecalculerSelection(true);
        return cMajModeDiag;
    }
    return QuitterModeDiagnostic();
}

TypeMajGrille TActionneurGrilleDiag::DiagnostiquerPremier(TInfoCours *AInfoCours) {
    // Leaves the previous diagnosis first and remembers whether there was one. If the new course
    // then yields only cMajGabarits, for instance because its marker is empty, the grids must
    // still drop the old display, so cMajModeDiag prevails.
    const TypeMajGrille sortie = QuitterModeDiagnostic();
    const TypeMajGrille r = Diagnostiquer(AInfoCours);
    return sortie == cMajModeDiag ? cMajModeDiag : r;
}

TypeMajGrille TActionneurGrilleDiag::Evaluer(bool APersonnalisable) {
    // Evaluates without forcing, so an unplaced course is not moved to the best place as it is in
    // Diagnostiquer.
    if (!EvaluerMeilleurePlace(false)) return QuitterModeDiagnostic();
    CommuneDiag()->RecalculerSelection(APersonnalisable);
    return cMajBlocsEtFond;
}

TypeMajGrille TActionneurGrilleDiag::RediagnostiquerMarqueur(TypeRediagnostic AMode,
                                                             int32_t ATrancheDisparue,
                                                             int32_t ATrancheApparue) {
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    TMarqueur *m = commune->MarqueurDeplacement();
    if (!m) return cMajGabarits;
    switch (AMode) {
    case cRediagnosticInchange: return Evaluer(m->EstManuel());
    case cRediagnosticRetaillage:
        // -1 means that no slice disappeared. Then the best place is not evaluated again: the
        // selection is recomputed, and the answer to the notification decides whether the blocks
        // are redrawn.
        if (ATrancheDisparue != -1) {
            ChangerTrancheMarqueur(m, ATrancheDisparue, ATrancheApparue);
            return Evaluer(true);
        }
        commune->RecalculerSelection(true);
        return commune->NotifierDiagnostic(cEnDiagInchange, GrilleDiag()) ? cMajBlocsEtFond
                                                                          : cMajGabarits;
    // The diagnosis is invalidated before the evaluation that asks for it again; in the other
    // order the evaluation would still work on the earlier one.
    case cRediagnosticForce: commune->InvaliderDiagnostic(); return Evaluer(true);
    }
    return cMajGabarits;
}

TypeMajGrille TActionneurGrilleDiag::PlacerMarqueur(bool AConfirmationObligatoire,
                                                    TypeResultatPlacement &ASelection) {
    // Emptied first, so that each return without a placement leaves the caller an empty result.
    ASelection = TypeResultatPlacement();
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    TMarqueur *m = commune->MarqueurDeplacement();
    if (!m || !m->InfoCours()) return cMajAucune;
    TInfoCours *c = m->InfoCours();
    // An unplaced or external marker uses the position of the course itself; otherwise the
    // position is that of its marked blocks. The slices are replaced just below in both cases.
    TypePosition position = m->EstNonPlaceOuExterne()
                                ? c->Position
                                : c->GetPositionMarquee(TypeMarquesBloc{
                                      cBlocSelectionne, cBlocSelectionAux, cBlocPermutable,
                                      cBlocPermutableAvecPb, cBlocGenant});
    const int32_t mono = m->MonoTranche();
    // -1 means that the marker is not tied to one slice. With MonoTranche at 3 the set becomes
    // {3}; with -1 the slices of the marker's position are taken.
    position.Tranches = mono != -1 ? TypeEnsembleInteger{mono} : m->PositionMarqueur().Tranches;
    TypeResultatPlacement resultat;
    // The placement may rebuild the grids and free the course: nothing of it is read after.
    PlacerCoursMarque(resultat, c->GenreRef, c->NumeroRef, position, m->PositionSelectionnee(),
                      c->Placabilite(), AConfirmationObligatoire);
    // Number 0 means nothing was placed; the diagnosis then stays on and the user can go on with
    // the same marker.
    if (resultat.NumeroPlace == 0) return cMajAucune;
    ASelection = resultat;
    QuitterModeDiagnostic();
    // Asked for again instead of reusing commune, as the placement may have rebuilt the grids.
    CommuneDiag()->NotifierApresPlacement(resultat.NumeroPlace);
    return cMajModeDiag;
}

// --- TActionneurGrilleDiagPlus ---

TActionneurGrilleDiagPlus::TActionneurGrilleDiagPlus(const TPtr<IInterface> &AInfoGrille,
                                                     TypeModeSelection AModeSelection,
                                                     bool ANotifierDeselectionVide)
    : TActionneurGrilleDiag(AInfoGrille, AModeSelection, ANotifierDeselectionVide),
      FVivant(std::make_shared<TActionneurGrilleDiagPlus *>(this)) {}

// The diagnosis is left while FVivant still points here, so a manual course freed in that step can
// call back. Once it is null, the callback of a course that outlives the controller does nothing.
TActionneurGrilleDiagPlus::~TActionneurGrilleDiagPlus() {
    if (FInfoGrille && Supports<IInfoCommuneDiag>(FInfoGrille->GetInfoCommune()))
        QuitterModeDiagnostic();
    *FVivant = nullptr;
}

void TActionneurGrilleDiagPlus::SupprimerCoursManuel(TypeGenreRef, uint32_t ANumeroRef) {
    // Number 0 is ignored. For another number the notice still carries 0, not the number received.
    if (ANumeroRef != 0) CommuneDiag()->NotifierCreationCoursTmp(0, cInfoCoursNonPlace);
}

TypeModeSelectionZone TActionneurGrilleDiagPlus::DemandeSelectionZone(
    TypeEtatsTouches AShift, const TypeCelluleMaster &ACelluleInitiale, TInfoBloc *,
    int32_t &ACursor, int32_t &ASeuil, QString &AHint) {
    // This call prepares SelectionZone: it sets FModeZone, 0 to select blocks and 1 to create a
    // course, and the slices to create in. It must therefore come before the frame is handled.
    if (!AShift.Contient(ssLeft)) return cZoneInactive;
    // Tested before Shift, so holding both keys selects blocks.
    if (AShift.Contient(ssCtrl)) {
        FModeZone = 0;
        ASeuil = 0;
        ACursor = -3;
        return cZoneActiveCadre;
    }
    FModeZone = 1;
    // Kept for the whole gesture: all slices of the grid with Shift, otherwise just the slice of
    // the starting cell, even if the frame later reaches others.
    FTranchesCreationCours = AShift.Contient(ssShift) ? FInfoGrille->GetTranches()
                                                      : QList<int32_t>{ACelluleInitiale.Tranche};
    AHint.clear();
    if (CreationCoursPossible(ACelluleInitiale, FTranchesCreationCours, AHint)) {
        ACursor = 26;
        return cZoneActive;
    }
    ACursor = 15;
    return cZoneInactive;
}

void TActionneurGrilleDiagPlus::OrdonnerCellules(const TypeCelluleMaster &A,
                                                 const TypeCelluleMaster &B,
                                                 TypeCelluleMaster &APremiere,
                                                 TypeCelluleMaster &ADerniere) {
    // These are references into A and B, so the two results must be other objects than the inputs.
    const TypeCelluleMaster &petiteTranche = A.Tranche <= B.Tranche ? A : B;
    const TypeCelluleMaster &grandeTranche = A.Tranche <= B.Tranche ? B : A;
    APremiere.Tranche = petiteTranche.Tranche;
    ADerniere.Tranche = grandeTranche.Tranche;
    // Across two plages the lane goes with the time, not with the slice, although the slices were
    // ordered on their own above.
    if (A.Plage != B.Plage) {
        const TypeCelluleMaster &avant = A.Plage < B.Plage ? A : B;
        const TypeCelluleMaster &apres = A.Plage < B.Plage ? B : A;
        APremiere.Plage = avant.Plage;
        APremiere.Horaire = avant.Horaire;
        APremiere.Couloir = avant.Couloir;
        ADerniere.Plage = apres.Plage;
        ADerniere.Horaire = apres.Horaire;
        ADerniere.Couloir = apres.Couloir;
        return;
    }
    APremiere.Plage = ADerniere.Plage = A.Plage;
    APremiere.Horaire = std::min(A.Horaire, B.Horaire);
    ADerniere.Horaire = std::max(A.Horaire, B.Horaire);
    // Within one plage the lane goes with the slice instead. From slice 1, time 10 to slice 3,
    // time 4, the first cell is slice 1, time 4 with the lane of slice 1, and the last is slice 3,
    // time 10 with the lane of slice 3: neither is a cell the user touched.
    if (A.Tranche == B.Tranche) {
        APremiere.Couloir = std::min(A.Couloir, B.Couloir);
        ADerniere.Couloir = std::max(A.Couloir, B.Couloir);
    } else {
        APremiere.Couloir = petiteTranche.Couloir;
        ADerniere.Couloir = grandeTranche.Couloir;
    }
}

TypeMajGrille TActionneurGrilleDiagPlus::SelectionZone(bool, TypeCelluleMaster &ACelluleInitiale,
                                                       TypeCelluleMaster &ACelluleFinale,
                                                       TypeAncres) {
    TypeCelluleMaster premiere, derniere;
    OrdonnerCellules(ACelluleInitiale, ACelluleFinale, premiere, derniere);
    if (FModeZone == 0) return SelectionnerBlocsZone(premiere, derniere);

    const bool memePlage = premiere.Plage == derniere.Plage;
    const int64_t dernierHoraire = memePlage ? derniere.Horaire : FInfoGrille->GetNbHoraires();
    TypeCouloirs couloirs = FInfoGrille->CouloirsEntre(premiere.Couloir, derniere.Couloir);
    const QList<TypeCouloir> couloirsGrille = FInfoGrille->GetCouloirs();
    // Only a frame over several plages or slices, on a grid with more than one lane, asks whether
    // the creation runs on over the following lanes; if so, it extends from the first lane to the
    // grid's last.
    if ((!memePlage || premiere.Tranche != derniere.Tranche) && couloirsGrille.size() > 1 &&
        CreationSurCouloirsSuivants(premiere, derniere))
        couloirs = FInfoGrille->CouloirsEntre(premiere.Couloir, couloirsGrille.last());
    // Both ends count: within one plage, times 8 to 11 give 11 - 8 + 1 = 4. The length is computed
    // in 64 bits and clamped before it is narrowed, so extreme times cannot overflow.
    const TypePosition position =
        TypePosition::Create(TypeEnsembleInteger(std::span<const int32_t>(FTranchesCreationCours)),
                             couloirs, premiere.Plage, premiere.Horaire,
                             TypeHoraire(std::clamp<int64_t>(dernierHoraire - premiere.Horaire + 1,
                                                             INT32_MIN, INT32_MAX)));
    return MajCreationManuelle(position);
}

TypeMajGrille TActionneurGrilleDiagPlus::SelectionnerBlocsZone(const TypeCelluleMaster &APremiere,
                                                               const TypeCelluleMaster &ADerniere) {
    const TypeTrancheGrille t1 = FInfoGrille->TrancheEnIndice(APremiere.Tranche);
    const TypeTrancheGrille t2 = FInfoGrille->TrancheEnIndice(ADerniere.Tranche);
    const TypeCouloirGrille c1 = FInfoGrille->CouloirEnIndice(APremiere.Couloir);
    const TypeCouloirGrille c2 = FInfoGrille->CouloirEnIndice(ADerniere.Couloir);
    auto dedans = [&](const TInfoBloc *ABloc) {
        const TInfoCours *c = ABloc->FInfoCours;
        if (!c) return false;
        const TypePosition &p = c->Position;
        // Start plus duration is computed in 64 bits, and an end beyond INT32_MAX puts the block
        // outside before the value is narrowed.
        const int64_t fin = int64_t(p.HoraireDebut) + p.Duree;
        if (!CellulePrecedeOuEgale(APremiere.Plage, APremiere.Horaire, p.Plage, p.HoraireDebut))
            return false;
        if (fin > INT32_MAX ||
            !CellulePrecedeOuEgale(p.Plage, TypeHoraire(fin), ADerniere.Plage, ADerniere.Horaire))
            return false;
        const TypeTrancheGrille t = FInfoGrille->TrancheEnIndice(ABloc->FTranche);
        // OrdonnerCellules compared slice values, while these are positions on the grid, which may
        // run the other way; hence the minimum and maximum.
        if (t < std::min(t1, t2) || t > std::max(t1, t2)) return false;
        for (int32_t couloir = 0; couloir < 32; ++couloir) {
            if (!p.Couloirs.Contient(couloir)) continue;
            const TypeCouloirGrille ci = FInfoGrille->CouloirEnIndice(TypeCouloir(couloir));
            // A lane of the course that this grid does not show cannot exclude the block.
            if (ci < 0) continue;
            // The lanes bound only the first and last slices; slices between them are taken over
            // their full width. From slice 1, lane index 2, to slice 3, lane index 0, a block at
            // lane index 1 is out in slices 1 and 3 but in for slice 2.
            if (ABloc->FTranche == APremiere.Tranche && ci < c1) return false;
            if (ABloc->FTranche == ADerniere.Tranche && ci > c2) return false;
        }
        return true;
    };
    const TypeListeInfoBlocs blocs = GrilleBloc()->GetBlocs();
    QList<TInfoBloc *> demarques, selectionnes;
    // Unmarking goes before selecting, in two passes. In course mode a course with blocks on both
    // sides of the frame is first unmarked and then selected whole; in the other order it could
    // end unselected.
    for (TInfoBloc *b : blocs)
        if (!dedans(b)) MarquerBlocOuCours(b, cBlocNormal, FModeSelection, demarques);
    for (TInfoBloc *b : blocs)
        if (dedans(b)) MarquerBlocOuCours(b, cBlocSelectionne, FModeSelection, selectionnes);
    // A block of a course both inside and outside keeps its last mark.
    demarques.removeIf([](const TInfoBloc *b) { return b->FMarque != cBlocNormal; });
    NotifierMarquage(selectionnes, cBlocSelectionne, true);
    NotifierMarquage(demarques, cBlocNormal, true);
    return selectionnes.isEmpty() && demarques.isEmpty() ? cMajFondGrille : cMajTousBlocs;
}

TypeMajGrille TActionneurGrilleDiagPlus::MajCreationManuelle(const TypePosition &APosition) {
    // Refuses a second creation while CreerCoursManuel is still running, should events handled
    // during that call lead back here.
    if (FCreationCoursEnAttente) return cMajAucune;
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    const TPtr<IInfoGrilleDiag> grille = GrilleDiag();
    TMarqueur *m = commune->MarqueurDeplacement();
    if (commune->CoursManuel() && m) {
        // A manual course already under diagnosis is reshaped instead of creating another. Both
        // checks come before the first change, so a refused frame leaves the course and its marker
        // as they were.
        if (!m->InfoCours() || !grille->ValiderPosition(APosition, m->InfoCours()) ||
            !grille->ValiderRetaillageMarqueur(APosition, m))
            return cMajAucune;
        m->InfoCours()->Position = APosition;
        const QList<int32_t> tranches = APosition.Tranches.GetItems();
        m->PositionnerMarqueurEtSelection(APosition, tranches);
        // No slice disappeared, so RediagnostiquerMarqueur takes its short way and recomputes the
        // selection without looking for a new best place.
        return RediagnostiquerMarqueur(cRediagnosticRetaillage, -1, -1);
    }
    if (!grille->PositionMonoTranche(APosition)) return cMajAucune;
    TInfoCours *c = nullptr;
    FCreationCoursEnAttente = true;
    try {
        c = CreerCoursManuel(APosition);
    } catch (...) {
        // The flag must also fall when the creation throws; left up, it would make all later
        // frames return at the first line.
        FCreationCoursEnAttente = false;
        throw;
    }
    FCreationCoursEnAttente = false;
    if (!c) return QuitterModeDiagnostic();
    // The course may outlive the controller, so its callback holds only a weak pointer. It acts if
    // the holder still exists and has not been set to null by the destructor.
    const std::weak_ptr<TActionneurGrilleDiagPlus *> vivant = FVivant;
    c->DeclarerManuel([vivant](TypeGenreRef AGenre, uint32_t ANumero) {
        if (const auto p = vivant.lock(); p && *p) (*p)->SupprimerCoursManuel(AGenre, ANumero);
    });
    commune->SetCoursManuel(c);
    // The course is already registered as the manual one at this point. With an empty or refused
    // position it is not diagnosed, and the diagnostic mode is left.
    if (!APosition.EstVide() && grille->ValiderPosition(APosition, c)) return Diagnostiquer(c);
    return QuitterModeDiagnostic();
}
