#pragma once

// The council and meeting families of the isolated calculation: which changes of the real
// base make a run on one session stale, and which service call replays its batch. Each window
// derives its own class from one of them and supplies the calculation (CalculerBatch).
//
// A table change counts when it concerns the session: the row is read before a modification
// or a deletion, while it still holds the values that tie it to a session, and the new values
// a modification carries are read too (a row moved into the session counts as well).

#include "calc/conseils/PlacementConseil.h"
#include "calc/contrats/NotifieurCSCache.h"
#include "calc/contrats/ServicePlacementParBatch.h"
#include "calc/copielocale/UtilBaseLocaleAvecBatch.h"

#include <cstdint>
#include <span>

struct TypeOperationXi;
class TBaseViVur;

// A calculation of one session: ASession is its number in the real base.
template <class T> class TUtilitaireCalculBatch : public TUtilBaseLocaleAvecBatch<T> {
public:
    explicit TUtilitaireCalculBatch(uint32_t ASession) : FSession(ASession) {}
    bool EstSessionConcernee(uint32_t ANumero) const { return ANumero == FSession; }
    uint32_t Session() const { return FSession; }

protected:
    uint32_t FSession;
};

class TUtilitaireCalculBatchConseil : public TUtilitaireCalculBatch<TypePlacementConseil>,
                                      public INotifieurCSCache {
    using TParent = TUtilitaireCalculBatch<TypePlacementConseil>;
    TAV_INTERFACES(TUtilitaireCalculBatchConseil, TParent, INotifieurCSCache)
public:
    using TParent::TParent;

    // The extraction of the councils of ASession copied from ABaseSource onto the councils of
    // the same identifier in ABaseCible.
    static void RecopierEtatsExtraction(uint32_t ASession, TBaseViVur &ABaseSource,
                                        TBaseViVur &ABaseCible);

    // ABase must be a school base; EInvalidCast otherwise.
    void Abonner(TBaseXi &ABase) override;
    void Desabonner(TBaseXi &ABase) override;
    void AppliquerBatch(TBaseXi &ABaseReelle, TBatchPoses<TypePlacementConseil> &ABatch) override;

    // --- cache notifications: an upheaval counts whatever the session ---
    void ApresChamboulementBase() override;
    void ApresModificationPeriodes() override;
    void MettreAJourOccupationRessources(TypeGenreRessource, std::span<const uint32_t>) override {}

    void SurCours(const TypeOperationXi &ANotification);
    void SurSessionConseil(const TypeOperationXi &ANotification);
    void SurIndisponibiliteConseil(const TypeOperationXi &ANotification);
    void SurIndisponibiliteParticipantConseil(const TypeOperationXi &ANotification);
    void SurRelationCoursRessource(const TypeOperationXi &ANotification);
    void SurConvocationConseil(const TypeOperationXi &ANotification);
    void SurCoursGenantSession(const TypeOperationXi &ANotification);

private:
    void AbonnerTables(bool AAbonner);
    bool ConseilConcerne(uint32_t AConseil) const;
    bool CoursConcerne(uint32_t ACours) const;
};

class TUtilitaireCalculBatchRencontre : public TUtilitaireCalculBatch<TypePlacementRencontre> {
public:
    using TUtilitaireCalculBatch::TUtilitaireCalculBatch;

    // The extraction of the meetings of ASession copied from ABaseSource onto the meetings of
    // the same identifier in ABaseCible.
    static void RecopierEtatsExtraction(uint32_t ASession, TBaseViVur &ABaseSource,
                                        TBaseViVur &ABaseCible);

    // ABase must be a school base; EInvalidCast otherwise.
    void Abonner(TBaseXi &ABase) override;
    void Desabonner(TBaseXi &ABase) override;
    void AppliquerBatch(TBaseXi &ABaseReelle, TBatchPoses<TypePlacementRencontre> &ABatch) override;

    void SurRencontre(const TypeOperationXi &ANotification);
    void SurSessionRencontre(const TypeOperationXi &ANotification);
    void SurDisponibiliteRencontre(const TypeOperationXi &ANotification);
    void SurRelationRencontreResponsable(const TypeOperationXi &ANotification);

private:
    void AbonnerTables(bool AAbonner);
};
