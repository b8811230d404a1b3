#pragma once

#include "calc/grille/InfoGrilleBloc.h"
#include "calc/grille/Marqueur.h"

#include <QList>

#include <memory>

// The diagnostic layer of the grid models: while a course is being moved the shared part
// holds the moving and best-place markers and the display's diagnostic, and tells the
// subscribers; the grid part validates positions and resizes and declares the moving course.
//
// The diagnostic holds its origin grid, which holds the shared dimension: leaving the
// diagnostic mode (DetruireMarqueursDiagnostic) breaks that cycle.

enum TypeEnDiagnostic : uint8_t { cPasEnDiag, cEnDiagInchange, cEnDiagModifie };

struct IInfoGrilleDiag;

// The judge of the targets of one moving course, given by each display.
class TDiagnosticGrille {
public:
    explicit TDiagnosticGrille(const TPtr<IInfoGrilleDiag> &AContexte) : FOrigine(AContexte) {}
    TDiagnosticGrille(const TDiagnosticGrille &) = delete;
    TDiagnosticGrille &operator=(const TDiagnosticGrille &) = delete;
    virtual ~TDiagnosticGrille() = default;

    virtual bool ValiderRetaillage(const TypePosition &APosition, TInfoCours *AInfoCours,
                                   const TypeListeInteger &ATranchesOrigines) = 0;
    virtual void Diagnostiquer(TInfoCours *AInfoCours, const TypePosition &APosition,
                               const TypeListeInteger &ATranchesOrigines) = 0;
    // Diagnoses the marker's selected position; the base proposes no best place (an empty
    // position).
    virtual TypePosition DiagnostiquerMarqueur(TMarqueur &AMarqueur);
    virtual void InvaliderDiagnostic() {}

    const TPtr<IInfoGrilleDiag> &Origine() const { return FOrigine; }
    const TypePosition &PositionDernierDiag() const { return FPositionDernierDiag; }

protected:
    TPtr<IInfoGrilleDiag> FOrigine;
    TypePosition FPositionDernierDiag;
};

struct IInfoCommuneDiag : IInterface {
    TAV_GUID("{9A386150-4F66-4F0B-B30F-AB732623859C}")
    virtual TMarqueur *MarqueurDeplacement() = 0;
    virtual TMarqueur *MarqueurMeilleurePlace() = 0;
    // Without an origin grid the diagnostic is freed (nil); otherwise it is made on demand.
    virtual TDiagnosticGrille *GetDiagnostic(const TPtr<IInfoGrilleDiag> &AContexte) = 0;
    virtual TPtr<IInfoGrilleDiag> GetOrigineDiagnostic() = 0;
    // Only for a moving marker picked up from several bands; one must exist.
    virtual void RecalculerSelection(bool APersonnalisable) = 0;
    // Leaves the diagnostic mode: markers, diagnostic and temporary courses go.
    virtual void DetruireMarqueursDiagnostic() = 0;
    // Stops at the first subscriber answering false.
    virtual bool NotifierDiagnostic(TypeEnDiagnostic AEnDiagnostic,
                                    const TPtr<IInfoGrilleDiag> &AContexte) = 0;
    virtual void NotifierCreationCoursTmp(uint32_t ANumeroCree,
                                          TypePlacabiliteInfoCours ARaison) = 0;
    virtual void NotifierApresPlacement(uint32_t ANumeroPlace) = 0;
    virtual void InvaliderDiagnostic() = 0;
    virtual void SetCoursNonPlace(TInfoCours *ACours) = 0;
    virtual void AdapterDiagnostic(TInfoCours *AInfoCours, QList<int32_t> &ATranchesSupp,
                                   QList<int32_t> &ATranchesMoins,
                                   QList<TInfoBloc *> &ASelecSupp) = 0;
    virtual void
    DeselectionnerBlocsNonDiagnostiques(TInfoCours *ACoursEnDiag,
                                        std::span<const int32_t> ATranchesHorsDiag) = 0;
    virtual bool SynchroniserSelectionSurRecommandation() = 0;
    // An empty position leaves no best-place marker.
    virtual void SetMeilleurePosition(const TypePosition &APositionMeilleurePlace) = 0;
    virtual void DeplacerNonPlaceSurMeilleurePlace() = 0;
    virtual TInfoCours *CoursManuel() = 0;
    virtual TInfoCours *CoursSimule() = 0;
    virtual void SetCoursManuel(TInfoCours *ACours) = 0;
    // Frees the previous moving marker.
    virtual void SetMarqueurDeplacement(TMarqueur *AMarqueur) = 0;
    virtual TypeHoraire GetDuree(TypeGenreRef AGenreRef, uint32_t ANumeroRef) = 0;
    // The previous simulated course turns back into the course it copies.
    virtual void SetCoursSimule(TInfoCours *ACours) = 0;
};

struct IAbonneDiagnosticGrille : IInterface {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E08}")
    virtual bool SurDiagnostic(const TPtr<IInfoGrilleDiag> &AGrille,
                               TypeEnDiagnostic AEnDiagnostic) = 0;
    virtual void SurCreationCoursTmp(uint32_t ANumeroCree, TypePlacabiliteInfoCours ARaison) = 0;
    virtual void SurApresPlacement(uint32_t ANumeroPlace) = 0;
};

struct IInfoGrilleDiag : IInterface {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E09}")
    virtual bool ConcerneeParCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef) = 0;
    virtual void DeterminerRetaillabiliteHorairesMarqueur(TMarqueur &AMarqueur,
                                                          bool &ACommenceAvant,
                                                          bool &ACommenceApres, bool &AFinitAvant,
                                                          bool &AFinitApres) = 0;
    virtual void DeterminerRetaillabiliteCouloirsMarqueur(TMarqueur &AMarqueur,
                                                          bool &APlusCouloirGauche,
                                                          bool &AMoinsCouloirGauche,
                                                          bool &AMoinsCouloirDroite,
                                                          bool &APlusCouloirDroite) = 0;
    virtual TInfoCours *InfoCoursDeplace() = 0;
    virtual bool EstOrigineDiagnostic() = 0;
    // A cell outside the grid's lists gives plage -1 and band -1 and leaves the lanes.
    virtual void CelluleVersPosition(const TypeCelluleGrille &ACellule, TypeHoraire ADuree,
                                     TypePlage &APlage, TypeHoraire &ADebut, int32_t &ATranche,
                                     TypeCouloirs &ACouloirs) = 0;
    virtual bool ValiderPosition(const TypePosition &APosition, TInfoCours *AInfoCours) = 0;
    virtual bool TrancheAcceptee(const TypePosition &APosition, int32_t ATrancheSource,
                                 int32_t ATrancheCible, TMarqueur *AMarqueur) = 0;
    virtual bool PositionMonoTranche(const TypePosition &APosition) = 0;
    virtual bool ValiderRetaillageMarqueur(const TypePosition &APosition, TMarqueur *AMarqueur) = 0;
    virtual TypePosition GetPositionParDefaut(TypeGenreRef AGenreRef, uint32_t ANumeroRef) = 0;
    virtual bool EstTrancheDuDeplacement(int32_t ATranche) = 0;
};

// The shared diagnostic layer. Displays give InstancierDiagnosticGrille and GetDuree.
class TInfoCommune_ImplDiag : public TInfoCommune_ImplBloc, public IInfoCommuneDiag {
    TAV_INTERFACES(TInfoCommune_ImplDiag, TInfoCommune_ImplBloc, IInfoCommuneDiag)
public:
    explicit TInfoCommune_ImplDiag(TInfoCommuneDim *ARacine) : TInfoCommune_ImplBloc(ARacine) {}
    void Destroy() override;

    void _SupprimerCours(TInfoCours *&AInfoCours) override;
    void AvantRecalculBlocsConservantMarques() override;
    void ApresRecalculBlocsConservantMarques() override;

    virtual bool EstMemeCours(uint32_t ANumero1, uint32_t ANumero2) { return ANumero1 == ANumero2; }
    virtual bool TerminerNotificationDiagnostic(TypeEnDiagnostic) { return false; }
    virtual TDiagnosticGrille *
    InstancierDiagnosticGrille(const TPtr<IInfoGrilleDiag> &AInfoGrille) = 0;
    virtual void DoRecalculerSelection() {}

    TMarqueur *MarqueurDeplacement() override { return FMarqueurDeplacement; }
    TMarqueur *MarqueurMeilleurePlace() override { return FMarqueurMeilleurePlace; }
    TDiagnosticGrille *GetDiagnostic(const TPtr<IInfoGrilleDiag> &AContexte) override;
    TPtr<IInfoGrilleDiag> GetOrigineDiagnostic() override;
    void RecalculerSelection(bool APersonnalisable) override;
    void DetruireMarqueursDiagnostic() override;
    bool NotifierDiagnostic(TypeEnDiagnostic AEnDiagnostic,
                            const TPtr<IInfoGrilleDiag> &AContexte) override;
    void NotifierCreationCoursTmp(uint32_t ANumeroCree, TypePlacabiliteInfoCours ARaison) override;
    void NotifierApresPlacement(uint32_t ANumeroPlace) override;
    void InvaliderDiagnostic() override;
    // A course information the set holds is left to it.
    void SetCoursNonPlace(TInfoCours *ACours) override;
    // The base adds, excludes and selects nothing.
    void AdapterDiagnostic(TInfoCours *AInfoCours, QList<int32_t> &ATranchesSupp,
                           QList<int32_t> &ATranchesMoins, QList<TInfoBloc *> &ASelecSupp) override;
    void DeselectionnerBlocsNonDiagnostiques(TInfoCours *ACoursEnDiag,
                                             std::span<const int32_t> ATranchesHorsDiag) override;
    bool SynchroniserSelectionSurRecommandation() override { return true; }
    void SetMeilleurePosition(const TypePosition &APositionMeilleurePlace) override;
    void DeplacerNonPlaceSurMeilleurePlace() override;
    TInfoCours *CoursManuel() override { return FCoursManuel; }
    TInfoCours *CoursSimule() override { return FCoursSimule; }
    // A course information the set holds is left to it.
    void SetCoursManuel(TInfoCours *ACours) override;
    void SetMarqueurDeplacement(TMarqueur *AMarqueur) override;
    TypeHoraire GetDuree(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override = 0;
    void SetCoursSimule(TInfoCours *ACours) override;

protected:
    // Frees a marker; a special marker it frees with it leaves the set first.
    void LibererMarqueur(TMarqueur *&AMarqueur);
    // Frees the markers showing a course information about to be freed.
    void OublierMarqueursDe(const TInfoCours *AInfoCours);
    // The course is valid and still wanted (a special marker whose course left is not).
    bool EstToujoursVoulu(TInfoCours *AInfoCours) const;
    // Frees AInfoCours unless the set holds it.
    void LibererHorsEnsemble(TInfoCours *AInfoCours);

    std::unique_ptr<TDiagnosticGrille> FDiagnostic;
    TMarqueur *FMarqueurDeplacement = nullptr;
    TMarqueur *FMarqueurMeilleurePlace = nullptr;
};

// The diagnostic layer of one grid model. Displays give DeclarerCoursConcernant.
class TInfoGrille_ImplDiag : public TInfoGrille_ImplBloc, public IInfoGrilleDiag {
    TAV_INTERFACES(TInfoGrille_ImplDiag, TInfoGrille_ImplBloc, IInfoGrilleDiag, IInfoGrilleBlocCS)
public:
    explicit TInfoGrille_ImplDiag(TInfoGrilleDim *ARacine) : TInfoGrille_ImplBloc(ARacine) {}

    // The moving course, when it concerns this grid, then the display's courses.
    QList<TypeRefEtPosition> DeclarerCours() override;
    virtual QList<TypeRefEtPosition> DeclarerCoursConcernant(TInfoCours *ACoursEnDiag) = 0;
    bool ConcerneeParCoursCS(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override;

    bool ConcerneeParCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override;
    void DeterminerRetaillabiliteHorairesMarqueur(TMarqueur &AMarqueur, bool &ACommenceAvant,
                                                  bool &ACommenceApres, bool &AFinitAvant,
                                                  bool &AFinitApres) override;
    void DeterminerRetaillabiliteCouloirsMarqueur(TMarqueur &AMarqueur, bool &APlusCouloirGauche,
                                                  bool &AMoinsCouloirGauche,
                                                  bool &AMoinsCouloirDroite,
                                                  bool &APlusCouloirDroite) override;
    TInfoCours *InfoCoursDeplace() override;
    bool EstOrigineDiagnostic() override;
    void CelluleVersPosition(const TypeCelluleGrille &ACellule, TypeHoraire ADuree,
                             TypePlage &APlage, TypeHoraire &ADebut, int32_t &ATranche,
                             TypeCouloirs &ACouloirs) override;
    // Inside the shared dimension's rows.
    bool ValiderPosition(const TypePosition &APosition, TInfoCours *AInfoCours) override;
    bool TrancheAcceptee(const TypePosition &APosition, int32_t ATrancheSource,
                         int32_t ATrancheCible, TMarqueur *AMarqueur) override;
    bool PositionMonoTranche(const TypePosition &APosition) override {
        return APosition.Tranches.Count() == 1;
    }
    // Without a diagnostic every resize is accepted.
    bool ValiderRetaillageMarqueur(const TypePosition &APosition, TMarqueur *AMarqueur) override;
    // From the first shown row, or ending on the last one; never before row 0.
    TypePosition GetPositionParDefaut(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override;
    bool EstTrancheDuDeplacement(int32_t ATranche) override;

protected:
    TPtr<IInfoCommuneDiag> CommuneDiag();
    TPtr<IInfoGrilleDiag> CommeInfoGrilleDiag() { return TPtr<IInfoGrilleDiag>(this); }
    bool PositionAcceptee(const TypePosition &APosition, TMarqueur &AMarqueur);
};
