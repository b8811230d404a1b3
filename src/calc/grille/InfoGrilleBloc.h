#pragma once

#include "calc/grille/InfoCours.h"
#include "core/objets/Classe.h"
#include "core/socle/Exceptions.h"

#include <QList>
#include <QRect>
#include <QString>

#include <memory>
#include <span>

// The block layer of the grid models: the shared part owns the course informations of every
// grid of a display and tells the subscribers about marks; the grid part holds the blocks one
// grid shows and rebuilds them from the courses the display declares.

// An operation the object cannot do in its present state.
TAV_EXCEPTION(ENotSupportedException, Exception)

struct IInfoGrilleBloc;

struct IInfoCommuneBlocInterne : IInterface {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E01}")
    // May free AInfoCours and put the equal course information already held in its place:
    // any other pointer kept to the object passed is then dangling. True when it was added.
    virtual bool AjouterInfoCours(TInfoCours *&AInfoCours) = 0;
    // True when that was the last holder: the course information is freed and the variable
    // emptied. A special marker is not counted here.
    virtual bool RelacherInfoCours(TInfoCours *&AInfoCours) = 0;
    virtual void RetenirInfoCours(TInfoCours *AInfoCours) = 0;
    virtual void _SupprimerCours(TInfoCours *&AInfoCours) = 0;
    virtual void AvantRecalculBlocsConservantMarques() = 0;
    virtual void ApresRecalculBlocsConservantMarques() = 0;
    // Read once: true when a course information lost bands since the last call.
    virtual bool LireEtEffacerBlocsTrancheInvalide() = 0;
};

struct IInfoCommuneBloc : IInfoCommuneBlocInterne {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E02}")
    virtual TypeEnsembleInfoCours InfosCours() = 0;
    virtual void NotifierMarquage(const TPtr<IInfoGrilleBloc> &ASender,
                                  std::span<TInfoBloc *const> ABlocsMarques, TypeMarqueBloc AMarque,
                                  bool AViaBloc) = 0;
    virtual void NotifierDeselectionComplete(const TPtr<IInfoGrilleBloc> &ASender,
                                             std::span<TInfoBloc *const> ABlocsDemarques,
                                             TypeNotifDeselection AModeNotif) = 0;
    virtual void NotifierVueOnglets(bool AOnOff) = 0;
    // While on, marking and deselection notices are not sent.
    virtual void InhiberNotificationsSelection(bool AOnOff) = 0;
    virtual void NotifierRecalculBlocs() = 0;
    // Handed to the shared dimension's own notice.
    virtual void NotifierEviterRect(QRect &ARect) = 0;
    // Sends nothing: the caller tells the subscribers.
    virtual QList<TInfoBloc *> DeselectionnerTousBlocs(bool APourAux) = 0;
    // Owned by the caller; an empty set of marks saves nothing.
    virtual std::unique_ptr<TTranchesParRefCoursMarque>
    CreerSauvegardeBlocsMarques(TypeMarquesBloc AMarques) = 0;
    // An empty set of marks stands for every mark but cBlocNormal.
    virtual QList<TInfoBloc *> GetBlocsMarques(TypeMarquesBloc AMarques) = 0;
    virtual TypeEnsembleInfoCours GetInfoCoursMarques(TypeMarquesBloc AMarques) = 0;
    virtual TTranchesParRefCoursMarque &SelectionExterne() = 0;
};

struct IInfoGrilleBlocInterne : IInterface {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E03}")
    // AInfoCours may be replaced by the equal course information already held (see
    // AjouterInfoCours), or emptied when the answer is cCoursSupprime.
    virtual TypeAjoutCours AjouterCours(TInfoCours *&AInfoCours, TypeMarqueBloc AMarque) = 0;
    virtual void RecalculerBlocs(bool AConserverMarques, bool ASelectionTranches) = 0;
    virtual void PurgerInfoBloc(TInfoBloc *ABloc) = 0;
    virtual TypeEnsembleInfoCours ProtegerInfoCours() = 0;
    virtual void DeprotegerInfoCours(const TypeEnsembleInfoCours &AProteges) = 0;
};

struct IInfoGrilleBloc : IInfoGrilleBlocInterne {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E04}")
    virtual TPtr<IInfoCommuneBloc> InfoCommuneBloc() = 0;
    virtual void ViderBlocs() = 0;
    virtual bool EstVideDeBlocs() = 0;
    virtual TypeListeInfoBlocs GetBlocs() = 0;
    virtual TypeEnsembleCardinal GetNumerosRef(TypeGenreRef AGenreRef) = 0;
    virtual QString GetTexteOnglet(int32_t ANumero, std::span<TInfoBloc *const> ABlocs) = 0;
    virtual TInfoCours *CreerInfoCours(TypeGenreRef AGenreCours, uint32_t ANumeroRef,
                                       const TypePosition &APosition) = 0;
    virtual TClass GetClasseInfoGrilleVueOnglets() = 0;
    virtual QList<TypeRefEtPosition> DeclarerCours() = 0;
    virtual bool ConcerneePar(TypeGenreRef AGenreRef, uint32_t ANumeroRef) = 0;
};

struct IInfoGrilleBlocCS : IInfoGrilleBloc {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E05}")
    virtual bool ConcerneeParCoursCS(TypeGenreRef AGenreRef, uint32_t ANumeroRef) = 0;
};

// Windows and frames showing grids, subscribed to the shared dimension.
struct IAbonneGrilleBloc : IInterface {
    TAV_GUID("{6B0E43A2-51C4-4F07-9D8E-2F6C1A7B9E06}")
    virtual void SurVueOnglets(bool AOnOff) = 0;
    // Not sent by the block layer.
    virtual void SurEviterRect(QRect &ARect) = 0;
    virtual void SurMarquage(const TPtr<IInfoGrilleBloc> &ASender,
                             std::span<TInfoBloc *const> ABlocs, TypeMarqueBloc AMarque,
                             bool AViaBloc) = 0;
    virtual void SurDeselectionComplete(const TPtr<IInfoGrilleBloc> &ASender,
                                        std::span<TInfoBloc *const> ABlocs,
                                        TypeNotifDeselection AModeNotif) = 0;
    virtual void SurRecalculBlocs() = 0;
};

// The shared block layer, a part of the display's shared dimension.
class TInfoCommune_ImplBloc : public TInfoCommune_Impl, public IInfoCommuneBloc {
    TAV_INTERFACES(TInfoCommune_ImplBloc, TInfoCommune_Impl, IInfoCommuneBloc,
                   IInfoCommuneBlocInterne)
public:
    explicit TInfoCommune_ImplBloc(TInfoCommuneDim *ARacine);
    // Frees the external selection, then every course information left.
    void Destroy() override;

    bool AjouterInfoCours(TInfoCours *&AInfoCours) override;
    bool RelacherInfoCours(TInfoCours *&AInfoCours) override;
    void RetenirInfoCours(TInfoCours *AInfoCours) override;
    void _SupprimerCours(TInfoCours *&AInfoCours) override;
    void AvantRecalculBlocsConservantMarques() override {}
    void ApresRecalculBlocsConservantMarques() override {}
    bool LireEtEffacerBlocsTrancheInvalide() override;

    TypeEnsembleInfoCours InfosCours() override { return FInfosCours; }
    void NotifierMarquage(const TPtr<IInfoGrilleBloc> &ASender,
                          std::span<TInfoBloc *const> ABlocsMarques, TypeMarqueBloc AMarque,
                          bool AViaBloc) override;
    void NotifierDeselectionComplete(const TPtr<IInfoGrilleBloc> &ASender,
                                     std::span<TInfoBloc *const> ABlocsDemarques,
                                     TypeNotifDeselection AModeNotif) override;
    void NotifierVueOnglets(bool AOnOff) override;
    void InhiberNotificationsSelection(bool AOnOff) override {
        FInhiberNotificationsSelection = AOnOff;
    }
    void NotifierRecalculBlocs() override;
    void NotifierEviterRect(QRect &ARect) override;
    QList<TInfoBloc *> DeselectionnerTousBlocs(bool APourAux) override;
    std::unique_ptr<TTranchesParRefCoursMarque>
    CreerSauvegardeBlocsMarques(TypeMarquesBloc AMarques) override;
    QList<TInfoBloc *> GetBlocsMarques(TypeMarquesBloc AMarques) override;
    TypeEnsembleInfoCours GetInfoCoursMarques(TypeMarquesBloc AMarques) override;
    TTranchesParRefCoursMarque &SelectionExterne() override { return *FSelectionExterne; }

protected:
    // The subscribers answering I, over a copy of the list.
    template <class I, class F> void Diffuser(F &&AAppel) {
        const QList<TPtr<IInterface>> abonnes = FRacine->GetAbonnes();
        for (const TPtr<IInterface> &a : abonnes)
            if (const TPtr<I> abonne = Interroger<I>(a)) AAppel(*abonne);
    }
    // AInfoCours is the very object held in the set.
    bool EstDansEnsemble(const TInfoCours *AInfoCours) const;
    // Takes that very object out of the set; false when the set did not hold it.
    bool RetirerDeEnsemble(const TInfoCours *AInfoCours);
    // Nothing of the layer points at AInfoCours any more (it is about to be freed).
    void Oublier(const TInfoCours *AInfoCours);

    bool FInhiberNotificationsSelection = false;
    bool FFlagBlocsTrancheInvalide = false;
    TypeEnsembleInfoCours FInfosCours;
    TInfoCours *FCoursManuel = nullptr;
    TInfoCours *FCoursSimule = nullptr;
    TInfoCours *FCoursNonPlace = nullptr;
    std::unique_ptr<TTranchesParRefCoursMarque> FSelectionExterne;
};

// The block layer of one grid model, a part of it. Displays derive from it and give
// DeclarerCours and CreerInfoCours.
//
// It carries the slot of IInfoGrilleBlocCS, which only its diagnostic subclass answers, so
// that the two share one IInfoGrilleBloc.
class TInfoGrille_ImplBloc : public TInfoGrille_Impl, public IInfoGrilleBlocCS {
    TAV_INTERFACES(TInfoGrille_ImplBloc, TInfoGrille_Impl, IInfoGrilleBloc, IInfoGrilleBlocInterne)
public:
    // Refuses any resize (cNotifGrilleAvantRecalculBlocs) of a grid that still shows blocks.
    explicit TInfoGrille_ImplBloc(TInfoGrilleDim *ARacine);
    // Empties the blocks, releasing their courses, and frees those set aside.
    void Destroy() override;

    virtual bool ContientCours(TypeGenreRef AGenreRef, uint32_t ANumeroRef);

    TypeAjoutCours AjouterCours(TInfoCours *&AInfoCours, TypeMarqueBloc AMarque) override;
    // An exception of DeclarerCours or CreerInfoCours leaves the grid partly filled; the
    // subscribers are told of the rebuild in every case.
    void RecalculerBlocs(bool AConserverMarques, bool ASelectionTranches) override;
    void PurgerInfoBloc(TInfoBloc *ABloc) override { FBlocs.RemoveOnce(ABloc); }
    TypeEnsembleInfoCours ProtegerInfoCours() override;
    void DeprotegerInfoCours(const TypeEnsembleInfoCours &AProteges) override;

    TPtr<IInfoCommuneBloc> InfoCommuneBloc() override;
    void ViderBlocs() override;
    bool EstVideDeBlocs() override { return FBlocs.IsEmpty(); }
    TypeListeInfoBlocs GetBlocs() override { return FBlocs; }
    TypeEnsembleCardinal GetNumerosRef(TypeGenreRef AGenreRef) override;
    // The tab number plus one.
    QString GetTexteOnglet(int32_t ANumero, std::span<TInfoBloc *const> ABlocs) override;
    TClass GetClasseInfoGrilleVueOnglets() override { return nullptr; }
    bool ConcerneePar(TypeGenreRef, uint32_t) override { return false; }
    bool ConcerneeParCoursCS(TypeGenreRef AGenreRef, uint32_t ANumeroRef) override {
        return ContientCours(AGenreRef, ANumeroRef) || ConcerneePar(AGenreRef, ANumeroRef);
    }

    TInfoGrilleDim *Racine() const { return FRacine; }

protected:
    TPtr<IInfoCommuneBloc> Commune();
    // The distinct course informations of the blocks.
    TypeEnsembleInfoCours CoursDesBlocs() const;
    TPtr<IInfoGrilleBloc> CommeInfoGrilleBloc() { return TPtr<IInfoGrilleBloc>(this); }
    void Recalculer(IInfoCommuneBloc &ACommune, std::unique_ptr<TypeDictionnaireMarques> &AMarques,
                    bool AConserverMarques, bool ASelectionTranches);

    TypeListeInfoBlocs FBlocs;
    TypeListeInfoBlocs FADetruire;
};
