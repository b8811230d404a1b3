#pragma once

#include "calc/grille/ActionneurGrille.h"
#include "calc/grille/InfoGrilleDiag.h"

#include <QList>

#include <memory>
#include <span>

// The controllers every timetable display builds on: selecting and marking blocks, the
// diagnostic mode in which one course is moved, and the zone gestures (a frame with Ctrl
// selects blocks, a plain drag draws a course made by hand).
//
// They reach the layers by interface query: the grid model's IInfoGrilleBloc and
// IInfoGrilleDiag, its shared dimension's IInfoCommuneBloc and IInfoCommuneDiag; a missing
// one raises EIntfCastError.

enum TypeModeSelection : uint8_t { cSelecCours, cSelecBloc };

enum TypeRediagnostic : uint8_t {
    cRediagnosticInchange,
    cRediagnosticRetaillage,
    cRediagnosticForce
};

// What a placement answers; NumeroPlace 0 means that nothing was placed.
struct TypeResultatPlacement {
    uint32_t Premier = 0;
    uint32_t NumeroPlace = 0;
    uint32_t Dernier = 0;
};

class TActionneurGrilleSelec : public TActionneurGrille {
public:
    // AInfoGrille: any interface of the grid model.
    TActionneurGrilleSelec(const TPtr<IInterface> &AInfoGrille, TypeModeSelection AModeSelection,
                           bool ANotifierDeselectionVide);

    // Blocks of such a course are never marked nor toggled.
    virtual bool EstNonMarquable(TInfoCours *) { return false; }
    // A reference of number 0 stands for every course of its genre.
    virtual bool EstSelectionnePar(TInfoCours *AInfoCours,
                                   const TypeEnsembleIntegerCardinal &ARefs);
    virtual TypeMajGrille _Deselectionner(TypeNotifDeselection AModeNotif);

    // Nil deselects everything.
    TypeMajGrille SelectionnerBloc(TInfoBloc *AInfoBloc, bool AModeSelecCours);
    // ATranches holding -1 stands for every band.
    TypeMajGrille MarquerCours(std::span<const TypeIntegerCardinal> ARefs,
                               std::span<const int32_t> ATranches, TypeMarqueBloc AMarque,
                               bool AOrigineViaBloc);
    TypeMajGrille MarquerCours(TypeGenreRef AGenreRef, std::span<const uint32_t> ANumerosRef,
                               std::span<const int32_t> ATranches, TypeMarqueBloc AMarque);
    TypeMajGrille MarquerCours(TypeGenreRef AGenreRef, std::span<const uint32_t> ANumerosRef,
                               TypeMarqueBloc AMarque);
    TypeMajGrille MarquerTousCours(TypeGenreRef AGenreRef, TypeMarqueBloc AMarque);
    // Nothing while a course is being moved.
    TypeMajGrille ToggleSelection(std::span<TInfoBloc *const> AInfosBloc, bool AModeSelecCours);

    TypeModeSelection ModeSelection() const { return FModeSelection; }

protected:
    TPtr<IInfoCommuneBloc> CommuneBloc();
    TPtr<IInfoGrilleBloc> GrilleBloc();
    // This grid as the sender of notices; empty when the model has no block layer.
    TPtr<IInfoGrilleBloc> Emetteur();
    void MarquerBlocOuCours(TInfoBloc *ABloc, TypeMarqueBloc AMarque, TypeModeSelection AMode,
                            QList<TInfoBloc *> &AMarques);
    void NotifierMarquage(const QList<TInfoBloc *> &ABlocs, TypeMarqueBloc AMarque, bool AViaBloc);

    TypeModeSelection FModeSelection;
    bool FNotifierDeselectionVide;
};

class TActionneurGrilleDiag : public TActionneurGrilleSelec {
public:
    // The model must answer IInfoGrilleBloc.
    TActionneurGrilleDiag(const TPtr<IInterface> &AInfoGrille, TypeModeSelection AModeSelection,
                          bool ANotifierDeselectionVide);
    // Leaves the diagnostic mode.
    ~TActionneurGrilleDiag() override;

    // Places the moving course (the display calls the services).
    virtual void PlacerCoursMarque(TypeResultatPlacement &AResultat, TypeGenreRef AGenreRef,
                                   uint32_t ANumeroRef, const TypePosition &APosition,
                                   const TypePosition &APositionSelectionnee,
                                   TypePlacabiliteInfoCours APlacabilite,
                                   bool AConfirmationObligatoire) = 0;
    virtual bool EstDiagnosticableParmi(const TypeEnsembleInfoCours &AInfosCours) = 0;
    virtual bool RefuserDiagnostic(TInfoCours *) { return false; }
    virtual void ChangerTrancheMarqueur(TMarqueur *, int32_t, int32_t) {}
    virtual TypeMajGrille QuitterModeDiagnostic();
    // Exactly one course has blocks selected or marked for a permutation.
    virtual bool EstDiagnosticableInterne(TInfoCours *AModele);
    virtual TInfoCours *QuelleInfoCoursDiag(TInfoCours *AModele) { return AModele; }
    virtual TypeMajGrille MarquerPermutablesCours(TInfoBloc *) { return cMajAucune; }
    virtual TypeMajGrille MarquerPermutablesPlace(const TypeCelluleMaster &) { return cMajAucune; }
    virtual TypeMajGrille ChoisirPermutable(TInfoCours *) { return cMajAucune; }
    TypeMajGrille _Deselectionner(TypeNotifDeselection AModeNotif) override;

    // Enters the diagnostic mode on AInfoCours; may empty it (a special marker left).
    TypeMajGrille Diagnostiquer(TInfoCours *&AInfoCours);
    TypeMajGrille DiagnostiquerPremier(TInfoCours *AInfoCours);
    TypeMajGrille RediagnostiquerMarqueur(TypeRediagnostic AMode, int32_t ATrancheDisparue,
                                          int32_t ATrancheApparue);
    // Without a moving marker: cMajAucune and a zero result.
    TypeMajGrille PlacerMarqueur(bool AConfirmationObligatoire, TypeResultatPlacement &ASelection);
    // True when the display gave a diagnostic for this grid.
    bool EvaluerMeilleurePlace(bool AForcer);

protected:
    TPtr<IInfoCommuneDiag> CommuneDiag();
    TPtr<IInfoGrilleDiag> GrilleDiag();
    TypeMajGrille Evaluer(bool APersonnalisable);
};

class TActionneurGrilleDiagPlus : public TActionneurGrilleDiag {
public:
    TActionneurGrilleDiagPlus(const TPtr<IInterface> &AInfoGrille, TypeModeSelection AModeSelection,
                              bool ANotifierDeselectionVide);
    // Leaves the diagnostic mode while the overrides still stand.
    ~TActionneurGrilleDiagPlus() override;

    // The course information of a new temporary course; none here.
    virtual TInfoCours *CreerCoursManuel(const TypePosition &) { return nullptr; }
    virtual bool CreationCoursPossible(const TypeCelluleMaster &, std::span<const int32_t>,
                                       QString &AHint) {
        AHint.clear();
        return true;
    }
    virtual void SupprimerCoursManuel(TypeGenreRef AGenreRef, uint32_t ANumeroRef);
    virtual bool CreationSurCouloirsSuivants(const TypeCelluleMaster &, const TypeCelluleMaster &) {
        return false;
    }

    // The left button: Ctrl for a frame, otherwise the drawing of a course (Shift: on every
    // band).
    TypeModeSelectionZone DemandeSelectionZone(TypeEtatsTouches AShift,
                                               const TypeCelluleMaster &ACelluleInitiale,
                                               TInfoBloc *ABlocDepart, int32_t &ACursor,
                                               int32_t &ASeuil, QString &AHint) override;
    // Every step applies the zone.
    TypeMajGrille SelectionZone(bool AFinaliser, TypeCelluleMaster &ACelluleInitiale,
                                TypeCelluleMaster &ACelluleFinale, TypeAncres ASens) override;
    TypeMajGrille MajCreationManuelle(const TypePosition &APosition);

    // The two cells of a zone as first and last corner.
    static void OrdonnerCellules(const TypeCelluleMaster &A, const TypeCelluleMaster &B,
                                 TypeCelluleMaster &APremiere, TypeCelluleMaster &ADerniere);

protected:
    TypeMajGrille SelectionnerBlocsZone(const TypeCelluleMaster &APremiere,
                                        const TypeCelluleMaster &ADerniere);

    int32_t FModeZone = 0;
    QList<int32_t> FTranchesCreationCours;
    bool FCreationCoursEnAttente = false;

private:
    // Read by the deletion callables of the manual courses, which may outlive this controller.
    std::shared_ptr<TActionneurGrilleDiagPlus *> FVivant;
};
