/*
 * Runs the diagnostic mode of the timetable grids: while a course is moved, the shared layer owns
 * the moving marker, the best-place marker, the diagnostic and the temporary courses, and the grid
 * layer answers questions about positions. A grid reaches the shared layer through CommuneDiag,
 * and the shared layer finds the grid that started the diagnostic through the diagnostic's origin.
 * Markers, the set FInfosCours and the simulated, manual and unplaced fields may all point at the
 * same course, so the freeing methods first clear the other pointers to it. Block recalculation
 * must be bracketed by AvantRecalculBlocsConservantMarques and ApresRecalculBlocsConservantMarques
 * for the markers to outlive it.
 */
#include "calc/grille/InfoGrilleDiag.h"

#include <algorithm>

// --- TDiagnosticGrille ---

TypePosition TDiagnosticGrille::DiagnostiquerMarqueur(TMarqueur &AMarqueur) {
    // Stored before the judgement, so a Diagnostiquer override that reads PositionDernierDiag
    // already sees the position being judged.
    FPositionDernierDiag = AMarqueur.PositionSelectionnee();
    Diagnostiquer(AMarqueur.InfoCours(), FPositionDernierDiag, AMarqueur.TranchesOrigines());
    return TypePosition::PositionVide();
}

// --- TInfoCommune_ImplDiag ---

void TInfoCommune_ImplDiag::Destroy() {
    // Comes before the base teardown because freeing the temporary courses consults the set of
    // courses.
    DetruireMarqueursDiagnostic();
    if (TInfoCours *c = std::exchange(FCoursNonPlace, nullptr)) {
        if (FCoursSimule == c) FCoursSimule = nullptr;
        LibererHorsEnsemble(c);
    }
    TInfoCommune_ImplBloc::Destroy();
}

void TInfoCommune_ImplDiag::LibererHorsEnsemble(TInfoCours *AInfoCours) {
    if (!AInfoCours || EstDansEnsemble(AInfoCours)) return;
    // The markers go while the course is still alive, because LibererMarqueur reads the course's
    // placeability through the marker.
    OublierMarqueursDe(AInfoCours);
    delete AInfoCours;
}

// Takes the pointer by reference and empties it before anything else, so code reached during the
// release finds no marker in the field. A null marker is accepted.
void TInfoCommune_ImplDiag::LibererMarqueur(TMarqueur *&AMarqueur) {
    TMarqueur *m = std::exchange(AMarqueur, nullptr);
    if (!m) return;
    TInfoCours *c = m->InfoCours();
    // With a count of 2 another holder remains, so the course stays registered; at 1 this marker
    // is the last one.
    if (c && c->Placabilite() == cInfoCoursSpecialeMarqueur && c->RefCount() <= 1) {
        // Its last marker frees it: nothing may keep pointing at it.
        Oublier(c);
    }
    delete m;
}

// Both markers can show the same course, since SetMeilleurePosition builds the second from the
// first one's course, so both are tested.
void TInfoCommune_ImplDiag::OublierMarqueursDe(const TInfoCours *AInfoCours) {
    if (!AInfoCours) return;
    if (FMarqueurDeplacement && FMarqueurDeplacement->InfoCours() == AInfoCours)
        LibererMarqueur(FMarqueurDeplacement);
    if (FMarqueurMeilleurePlace && FMarqueurMeilleurePlace->InfoCours() == AInfoCours)
        LibererMarqueur(FMarqueurMeilleurePlace);
}

// The markers are dropped first, while AInfoCours still designates a live course they can be
// matched against.
void TInfoCommune_ImplDiag::_SupprimerCours(TInfoCours *&AInfoCours) {
    OublierMarqueursDe(AInfoCours);
    TInfoCommune_ImplBloc::_SupprimerCours(AInfoCours);
}

// Retains the course of each marker so that rebuilding the blocks cannot free it under the marker.
// A course shown by both markers is retained twice, once per marker.
void TInfoCommune_ImplDiag::AvantRecalculBlocsConservantMarques() {
    for (TMarqueur *m : {FMarqueurDeplacement, FMarqueurMeilleurePlace})
        if (m && m->InfoCours() && m->InfoCours()->EstRefValide()) RetenirInfoCours(m->InfoCours());
}

bool TInfoCommune_ImplDiag::EstToujoursVoulu(TInfoCours *AInfoCours) const {
    if (!AInfoCours->EstRefValide()) return false;
    // A special marker that depends on a course is wanted only while the set still has a course
    // with that reference. A dependence number of 0 means no such link, and a valid reference is
    // then enough.
    if (AInfoCours->Externe() == cExterneMarqueur && AInfoCours->DependanceExterne().Numero != 0) {
        for (TInfoCours *c : FInfosCours)
            if (c->GetRef() == AInfoCours->DependanceExterne()) return true;
        return false;
    }
    return true;
}

// Second half of the pair: per marker, either gives back the hold taken before the recalculation
// or drops the marker when its course is no longer wanted.
void TInfoCommune_ImplDiag::ApresRecalculBlocsConservantMarques() {
    if (FMarqueurDeplacement && FMarqueurDeplacement->InfoCours()) {
        TInfoCours *c = FMarqueurDeplacement->InfoCours();
        if (EstToujoursVoulu(c)) {
            // Deleting it frees the marker with it (_SupprimerCours).
            if (!RelacherInfoCours(c)) FMarqueurDeplacement->RestaurerMarquesBlocsSelectionnes();
        } else {
            // Restores the simulated course before the marker goes. This may already free the
            // moving marker, which is harmless as LibererMarqueur accepts null.
            SetCoursSimule(nullptr);
            LibererMarqueur(FMarqueurDeplacement);
        }
    }
    // Read afresh from the field, because handling the moving marker may have freed this one too
    // when both showed the same course.
    if (FMarqueurMeilleurePlace && FMarqueurMeilleurePlace->InfoCours()) {
        TInfoCours *c = FMarqueurMeilleurePlace->InfoCours();
        if (EstToujoursVoulu(c))
            RelacherInfoCours(c);
        else
            LibererMarqueur(FMarqueurMeilleurePlace);
    }
}

TDiagnosticGrille *TInfoCommune_ImplDiag::GetDiagnostic(const TPtr<IInfoGrilleDiag> &AContexte) {
    if (!AContexte) {
        FDiagnostic.reset();
        return nullptr;
    }
    // An existing diagnostic is returned whatever grid is passed. To change the origin, free it
    // first with a null context or DetruireMarqueursDiagnostic. The returned pointer stays owned
    // by FDiagnostic.
    if (!FDiagnostic) FDiagnostic.reset(InstancierDiagnosticGrille(AContexte));
    return FDiagnostic.get();
}

TPtr<IInfoGrilleDiag> TInfoCommune_ImplDiag::GetOrigineDiagnostic() {
    return FDiagnostic ? FDiagnostic->Origine() : TPtr<IInfoGrilleDiag>();
}

// Does nothing for a marker held by a single band (MonoTranche other than -1). The base
// DoRecalculerSelection is empty, so a customisable recalculation has an effect only where a
// display overrides it.
void TInfoCommune_ImplDiag::RecalculerSelection(bool APersonnalisable) {
    if (!FMarqueurDeplacement || FMarqueurDeplacement->MonoTranche() != -1) return;
    if (APersonnalisable)
        DoRecalculerSelection();
    else
        FMarqueurDeplacement->ReinitialiserSelection();
}

void TInfoCommune_ImplDiag::DetruireMarqueursDiagnostic() {
    // Goes first: if the simulated course is merged back into its twin and deleted, SetCoursSimule
    // also clears the manual and unplaced fields that name it, so the calls below do not free it
    // again.
    SetCoursSimule(nullptr);
    LibererMarqueur(FMarqueurDeplacement);
    LibererMarqueur(FMarqueurMeilleurePlace);
    FDiagnostic.reset();
    SetCoursManuel(nullptr);
    SetCoursNonPlace(nullptr);
}

bool TInfoCommune_ImplDiag::NotifierDiagnostic(TypeEnDiagnostic AEnDiagnostic,
                                               const TPtr<IInfoGrilleDiag> &AContexte) {
    // The loop runs on its own copy of the list, so a subscriber that registers or leaves during
    // the call does not disturb it.
    const QList<TPtr<IInterface>> abonnes = FRacine->GetAbonnes();
    for (const TPtr<IInterface> &a : abonnes)
        if (const TPtr<IAbonneDiagnosticGrille> abonne = Interroger<IAbonneDiagnosticGrille>(a))
            if (!abonne->SurDiagnostic(AContexte, AEnDiagnostic)) break;
    // Runs even when a subscriber stopped the loop, and it alone decides the result; the
    // subscribers' answers are not passed on. The base version returns false.
    return TerminerNotificationDiagnostic(AEnDiagnostic);
}

void TInfoCommune_ImplDiag::NotifierCreationCoursTmp(uint32_t ANumeroCree,
                                                     TypePlacabiliteInfoCours ARaison) {
    Diffuser<IAbonneDiagnosticGrille>(
        [&](IAbonneDiagnosticGrille &A) { A.SurCreationCoursTmp(ANumeroCree, ARaison); });
}

void TInfoCommune_ImplDiag::NotifierApresPlacement(uint32_t ANumeroPlace) {
    Diffuser<IAbonneDiagnosticGrille>(
        [&](IAbonneDiagnosticGrille &A) { A.SurApresPlacement(ANumeroPlace); });
}

void TInfoCommune_ImplDiag::InvaliderDiagnostic() {
    if (FDiagnostic) FDiagnostic->InvaliderDiagnostic();
}

// Takes charge of ACours and releases the previous unplaced course. Passing the current one
// returns at once, otherwise it would be freed and then stored again.
void TInfoCommune_ImplDiag::SetCoursNonPlace(TInfoCours *ACours) {
    if (ACours == FCoursNonPlace) return;
    if (TInfoCours *ancien = std::exchange(FCoursNonPlace, nullptr)) {
        // The same object may also be the simulated course; that field is cleared before the
        // release so it cannot dangle.
        if (FCoursSimule == ancien) FCoursSimule = nullptr;
        LibererHorsEnsemble(ancien);
    }
    FCoursNonPlace = ACours;
}

void TInfoCommune_ImplDiag::AdapterDiagnostic(TInfoCours *, QList<int32_t> &ATranchesSupp,
                                              QList<int32_t> &ATranchesMoins,
                                              QList<TInfoBloc *> &ASelecSupp) {
    ATranchesSupp.clear();
    ATranchesMoins.clear();
    ASelecSupp.clear();
}

// Takes bands out of the diagnosis. A manual course just loses them from its position; for other
// courses the marks on the blocks are reset. With excluded band 3 and course 12 in diagnosis,
// course 12 keeps its marks in band 2 and loses them in band 3, while course 15 loses them in
// both. With no course in diagnosis, every course is treated like course 15.
void TInfoCommune_ImplDiag::DeselectionnerBlocsNonDiagnostiques(
    TInfoCours *ACoursEnDiag, std::span<const int32_t> ATranchesHorsDiag) {
    const TypeEnsembleInteger horsDiag(ATranchesHorsDiag);
    if (ACoursEnDiag && ACoursEnDiag->Placabilite() == cInfoCoursManuel) {
        ACoursEnDiag->Position.Tranches.Remove(horsDiag);
        return;
    }
    for (TInfoCours *d : FInfosCours) {
        const bool memeCours = ACoursEnDiag && EstMemeCours(ACoursEnDiag->NumeroRef, d->NumeroRef);
        // Shortcut: with no excluded band, nothing of the diagnosed course itself would be reset.
        if (ACoursEnDiag && d->NumeroRef == ACoursEnDiag->NumeroRef && horsDiag.IsEmpty()) continue;
        for (TInfoBloc *b : d->InfosBlocs) {
            // Auxiliary selections are left as they are, whichever course they belong to.
            if (b->FMarque == cBlocNormal || b->FMarque == cBlocSelectionAux) continue;
            if (memeCours && !horsDiag.Contains(b->FTranche)) continue;
            b->Marquer(cBlocNormal);
        }
    }
}

// Replaces the best-place marker. The new one shares the moving marker's course, or has none when
// nothing is being moved.
void TInfoCommune_ImplDiag::SetMeilleurePosition(const TypePosition &APositionMeilleurePlace) {
    LibererMarqueur(FMarqueurMeilleurePlace);
    if (APositionMeilleurePlace.EstVide()) return;
    FMarqueurMeilleurePlace = TMarqueur::CreateMeilleurePlace(
        APositionMeilleurePlace,
        FMarqueurDeplacement ? FMarqueurDeplacement->InfoCours() : nullptr);
}

void TInfoCommune_ImplDiag::DeplacerNonPlaceSurMeilleurePlace() {
    if (!FMarqueurDeplacement || !FMarqueurMeilleurePlace || !FMarqueurDeplacement->InfoCours() ||
        FMarqueurDeplacement->InfoCours()->Placabilite() != cInfoCoursNonPlace)
        return;
    const bool k = SynchroniserSelectionSurRecommandation();
    FMarqueurDeplacement->_PositionnerSelection(FMarqueurMeilleurePlace->PositionSelectionnee(), k);
    // Reached only where a display overrides SynchroniserSelectionSurRecommandation to return
    // false, since the base returns true. A marker taken from several bands then ends with an
    // empty selection.
    if (!k && FMarqueurDeplacement->MonoTranche() == -1) FMarqueurDeplacement->ViderSelection();
}

// Setting the same course again frees nothing but still notifies the subscribers; setting null
// notifies nobody.
void TInfoCommune_ImplDiag::SetCoursManuel(TInfoCours *ACours) {
    if (ACours != FCoursManuel)
        if (TInfoCours *ancien = std::exchange(FCoursManuel, nullptr)) LibererHorsEnsemble(ancien);
    FCoursManuel = ACours;
    if (ACours) NotifierCreationCoursTmp(ACours->NumeroRef, cInfoCoursManuel);
}

void TInfoCommune_ImplDiag::SetMarqueurDeplacement(TMarqueur *AMarqueur) {
    // Without this test, passing the current marker would free it and then store the dead pointer.
    if (AMarqueur == FMarqueurDeplacement) return;
    LibererMarqueur(FMarqueurDeplacement);
    FMarqueurDeplacement = AMarqueur;
}

// Ends the previous simulation before starting the next. Passing the current simulated course
// skips the restoring and only notifies again.
void TInfoCommune_ImplDiag::SetCoursSimule(TInfoCours *ACours) {
    if (TInfoCours *s = FCoursSimule; s && s != ACours) {
        // Must precede DeclarerNonSimule: the set orders courses by a key that this call may
        // change, so the course is taken out under its old key.
        const bool etaitDansEnsemble = RetirerDeEnsemble(s);
        FCoursSimule = nullptr;
        s->DeclarerNonSimule();
        int32_t pos = 0;
        // Searched under the restored key. If the set already has the equivalent course, that one
        // takes over the blocks and the simulated copy is deleted, after each field and marker
        // naming it is cleared.
        if (FInfosCours.FindPos(s, pos)) {
            TInfoCours *e = FInfosCours.GetVal(pos);
            e->CapturerBlocs(*s);
            if (FCoursNonPlace == s) FCoursNonPlace = nullptr;
            if (FCoursManuel == s) FCoursManuel = nullptr;
            OublierMarqueursDe(s);
            delete s;
        } else if (etaitDansEnsemble) {
            // No twin was found, so the course itself goes back, but only if the set held it
            // before. Otherwise it stays with whichever field still names it.
            FInfosCours.Add(s);
        }
    }
    FCoursSimule = ACours;
    // Keys may have changed.
    FInfosCours.Assign(std::span<TInfoCours *const>(FInfosCours.Items()));
    if (ACours) NotifierCreationCoursTmp(ACours->NumeroRef, ACours->Placabilite());
}

// --- TInfoGrille_ImplDiag ---

TPtr<IInfoCommuneDiag> TInfoGrille_ImplDiag::CommuneDiag() {
    const TPtr<IInfoCommuneDiag> r = Interroger<IInfoCommuneDiag>(FRacine->GetInfoCommune());
    // Throwing here lets callers use the result without a null test.
    if (!r) throw EIntfCastError(QStringLiteral("IInfoCommuneDiag"));
    return r;
}

QList<TypeRefEtPosition> TInfoGrille_ImplDiag::DeclarerCours() {
    TInfoCours *m = InfoCoursDeplace();
    // A moving course that does not concern this grid is passed on as null, so the display
    // declares only its own courses.
    if (m && !ConcerneeParCours(m->GenreRef, m->NumeroRef)) m = nullptr;
    return DeclarerCoursConcernant(m);
}

bool TInfoGrille_ImplDiag::ConcerneeParCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef) {
    if (FRacine->SourcePrete()) return false;
    return ContientCours(AGenreRef, ANumeroRef) || ConcerneePar(AGenreRef, ANumeroRef);
}

// Also accepts the reference the moving course originates from, so a grid reacts to that course
// even when neither its content nor ConcerneePar mentions it.
bool TInfoGrille_ImplDiag::ConcerneeParCoursCS(TypeGenreRef AGenreRef, uint32_t ANumeroRef) {
    if (FRacine->SourcePrete()) return false;
    if (const TInfoCours *m = InfoCoursDeplace();
        m && m->GetRefOrigine() == TypeIntegerCardinal(AGenreRef, ANumeroRef))
        return true;
    return ContientCours(AGenreRef, ANumeroRef) || ConcerneePar(AGenreRef, ANumeroRef);
}

// The row limits are checked first, so the diagnostic is only asked about positions that fit in
// the day.
bool TInfoGrille_ImplDiag::PositionAcceptee(const TypePosition &APosition, TMarqueur &AMarqueur) {
    return ValiderPosition(APosition, AMarqueur.InfoCours()) &&
           ValiderRetaillageMarqueur(APosition, &AMarqueur);
}

// The course first says which edges could move within the shown rows; the two enlargements are
// then tried as real positions. For a course on rows 4 to 5, an earlier start tries start 3 with
// duration 3, and a later end tries start 4 with duration 3. The shrinking answers are kept as the
// course gave them.
void TInfoGrille_ImplDiag::DeterminerRetaillabiliteHorairesMarqueur(TMarqueur &AMarqueur,
                                                                    bool &ACommenceAvant,
                                                                    bool &ACommenceApres,
                                                                    bool &AFinitAvant,
                                                                    bool &AFinitApres) {
    ACommenceAvant = ACommenceApres = AFinitAvant = AFinitApres = false;
    TInfoCours *c = AMarqueur.InfoCours();
    if (!c) return;
    const TypePosition s = AMarqueur.PositionSelectionnee();
    c->DeterminerRetaillabiliteHoraires(FRacine->GetHoraireDebut(), FRacine->GetHoraireFin(), s,
                                        ACommenceAvant, ACommenceApres, AFinitAvant, AFinitApres);
    if (ACommenceAvant) {
        TypePosition p = s;
        // Both change together so that the last row stays where it is.
        --p.HoraireDebut;
        ++p.Duree;
        ACommenceAvant = PositionAcceptee(p, AMarqueur);
    }
    if (AFinitApres) {
        TypePosition p = s;
        ++p.Duree;
        AFinitApres = PositionAcceptee(p, AMarqueur);
    }
}

void TInfoGrille_ImplDiag::DeterminerRetaillabiliteCouloirsMarqueur(TMarqueur &AMarqueur,
                                                                    bool &APlusCouloirGauche,
                                                                    bool &AMoinsCouloirGauche,
                                                                    bool &AMoinsCouloirDroite,
                                                                    bool &APlusCouloirDroite) {
    APlusCouloirGauche = AMoinsCouloirGauche = AMoinsCouloirDroite = APlusCouloirDroite = false;
    TInfoCours *c = AMarqueur.InfoCours();
    if (!c) return;
    const TypePosition s = AMarqueur.PositionSelectionnee();
    const QList<TypeCouloir> couloirs = FRacine->GetCouloirs();
    // No lane shown: both ends count as absent.
    const int32_t premier = couloirs.isEmpty() ? 32 : couloirs.first();
    const int32_t dernier = couloirs.isEmpty() ? 32 : couloirs.last();
    c->DeterminerRetaillabiliteCouloirs(s, premier, dernier, APlusCouloirGauche,
                                        AMoinsCouloirGauche, AMoinsCouloirDroite,
                                        APlusCouloirDroite);
    if (couloirs.isEmpty()) return;
    if (APlusCouloirGauche) {
        // Finds the lane to add among the shown lanes rather than by subtracting 1, so hidden
        // lanes are skipped. With lanes 0, 2, 5 shown and 5 selected, the scan stops at 2. The
        // first shown lane is the fallback.
        int32_t ajout = premier;
        for (qsizetype i = 0; i + 1 < couloirs.size(); ++i)
            if (s.Couloirs.Contient(couloirs.at(i + 1))) {
                ajout = couloirs.at(i);
                break;
            }
        TypePosition p = s;
        p.Couloirs.Inclure(ajout);
        APlusCouloirGauche = PositionAcceptee(p, AMarqueur);
    }
    if (APlusCouloirDroite) {
        int32_t ajout = dernier;
        // Mirror scan from the right: with lanes 0, 2, 5 shown and 0 selected, it stops at 2.
        for (qsizetype i = couloirs.size() - 1; i >= 1; --i)
            if (s.Couloirs.Contient(couloirs.at(i - 1))) {
                ajout = couloirs.at(i);
                break;
            }
        TypePosition p = s;
        p.Couloirs.Inclure(ajout);
        APlusCouloirDroite = PositionAcceptee(p, AMarqueur);
    }
}

TInfoCours *TInfoGrille_ImplDiag::InfoCoursDeplace() {
    TMarqueur *m = CommuneDiag()->MarqueurDeplacement();
    if (!m || !m->InfoCours() || !m->InfoCours()->EstRefValide()) return nullptr;
    return m->InfoCours();
}

// Compares addresses of the same interface base, as this object has several bases at different
// addresses.
bool TInfoGrille_ImplDiag::EstOrigineDiagnostic() {
    const TPtr<IInfoGrilleDiag> origine = CommuneDiag()->GetOrigineDiagnostic();
    return origine && origine.get() == static_cast<IInfoGrilleDiag *>(this);
}

void TInfoGrille_ImplDiag::CelluleVersPosition(const TypeCelluleGrille &ACellule,
                                               TypeHoraire ADuree, TypePlage &APlage,
                                               TypeHoraire &ADebut, int32_t &ATranche,
                                               TypeCouloirs &ACouloirs) {
    const QList<TypePlage> plages = FRacine->GetPlages();
    const QList<int32_t> tranches = FRacine->GetTranches();
    const QList<TypeCouloir> couloirs = FRacine->GetCouloirs();
    APlage = ACellule.PlageGrille >= 0 && ACellule.PlageGrille < plages.size()
                 ? plages.at(ACellule.PlageGrille)
                 : cPlageIndefinie;
    ATranche = ACellule.TrancheGrille >= 0 && ACellule.TrancheGrille < tranches.size()
                   ? tranches.at(ACellule.TrancheGrille)
                   : cTrancheIndefinie;
    const int64_t premier = FRacine->GetHoraireDebut();
    int64_t debut = premier + ACellule.HoraireGrille;
    // Number of rows by which the course would pass the last shown row. With rows 8 to 19 shown,
    // grid row 10 and duration 4, it would end at 21, so the excess is 2 and the start moves from
    // 18 to 16. A course longer than the shown rows starts on the first one.
    const int64_t exces = debut + ADuree - 1 - FRacine->GetHoraireFin();
    if (exces > 0) debut = std::max(debut - exces, premier);
    ADebut = TypeHoraire(debut);
    if (ACellule.CouloirGrille >= 0 && ACellule.CouloirGrille < couloirs.size()) {
        const TypeCouloir couloir = couloirs.at(ACellule.CouloirGrille);
        // ACouloirs is read as well as written. A set that already covers the pointed lane is kept
        // whole, so {0, 1} pointed at 1 stays, while pointed at 2 it becomes {2}.
        if (!ACouloirs.Contient(couloir)) ACouloirs = TypeCouloirs{int32_t(couloir)};
    }
}

// Measured against all rows of the shared dimension, not just the shown ones. With 24 rows, start
// 20 accepts duration 4 and refuses 5. The sum is made in 64 bits so it cannot overflow.
bool TInfoGrille_ImplDiag::ValiderPosition(const TypePosition &APosition, TInfoCours *) {
    return APosition.HoraireDebut >= 0 &&
           int64_t(APosition.HoraireDebut) + APosition.Duree <= FRacine->GetNbHorairesCommune();
}

// The base accepts only a question without a source band, about a band already in the position;
// moving from one band to another is left to overrides.
bool TInfoGrille_ImplDiag::TrancheAcceptee(const TypePosition &APosition, int32_t ATrancheSource,
                                           int32_t ATrancheCible, TMarqueur *) {
    return ATrancheSource == cTrancheIndefinie && APosition.Tranches.Contains(ATrancheCible);
}

bool TInfoGrille_ImplDiag::ValiderRetaillageMarqueur(const TypePosition &APosition,
                                                     TMarqueur *AMarqueur) {
    if (!Supports<IInfoGrilleDiag>(FRacine)) return false;
    const TPtr<IInfoCommuneDiag> commune = CommuneDiag();
    const TPtr<IInfoGrilleDiag> origine = commune->GetOrigineDiagnostic();
    if (!origine || !AMarqueur) return true;
    TDiagnosticGrille *diagnostic = commune->GetDiagnostic(origine);
    // When the current position is itself refused, each resize is allowed, so a marker already in
    // a bad place is not stuck at its size.
    if (!diagnostic->ValiderRetaillage(AMarqueur->PositionSelectionnee(), AMarqueur->InfoCours(),
                                       AMarqueur->TranchesOrigines()))
        return true;
    return diagnostic->ValiderRetaillage(APosition, AMarqueur->InfoCours(),
                                         AMarqueur->TranchesOrigines());
}

TypePosition TInfoGrille_ImplDiag::GetPositionParDefaut(TypeGenreRef AGenreRef,
                                                        uint32_t ANumeroRef) {
    TypePosition r;
    const QList<TypePlage> plages = FRacine->GetPlages();
    r.Plage = plages.isEmpty() ? cPlageIndefinie : plages.first();
    r.HoraireDebut = FRacine->GetHoraireDebut();
    r.Couloirs = TypeCouloirs{0};
    r.Duree = CommuneDiag()->GetDuree(AGenreRef, ANumeroRef);
    const int64_t total = FRacine->GetNbHorairesCommune();
    // Only the end of the whole day triggers a shift; a course may run past the last shown row and
    // still start on the first shown one.
    if (int64_t(r.HoraireDebut) + r.Duree > total) {
        // With 24 rows, 8 to 19 shown, duration 17 gives start 3, ending on 19. Duration 22 would
        // give -2, so it ends on the day's last row instead, from start 2.
        int64_t debut = int64_t(FRacine->GetHoraireFin()) - r.Duree + 1;
        if (debut < 0) debut = total - r.Duree;
        // A course longer than the whole day starts at 0 and is refused by ValiderPosition.
        r.HoraireDebut = TypeHoraire(std::max<int64_t>(debut, 0));
    }
    return r;
}

// Asks through the virtual TrancheAcceptee with no source band, so a display's override also
// decides here. Without a moving marker the answer is false.
bool TInfoGrille_ImplDiag::EstTrancheDuDeplacement(int32_t ATranche) {
    TMarqueur *m = CommuneDiag()->MarqueurDeplacement();
    return m && TrancheAcceptee(m->PositionSelectionnee(), cTrancheIndefinie, ATranche, m);
}
