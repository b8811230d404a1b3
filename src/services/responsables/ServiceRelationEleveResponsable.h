#pragma once

#include "services/contrats/ServicesResponsables.h"
#include "services/socle/ServiceDizudo.h"

#include "core/conteneurs/EnsembleCardinal.h"

// The pupil-guardian links: plain setters, the rank defaults of a creation, the exchange of
// two legal ranks and the parents'-space reinitialisation.
class TServiceRelationEleveResponsable : public TServiceDizudo,
                                         public IServiceRelationEleveResponsable {
    TAV_INTERFACES(TServiceRelationEleveResponsable, TServiceDizudo,
                   IServiceRelationEleveResponsable)
    TAV_CLASSE(TServiceRelationEleveResponsable, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeRelationEleveResponsable &ARelation, uint32_t &ANumeroCree) override;
    // Rank 1: report card and pupil information; ranks 1 and 2: the parents' space.
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t AResponsableLegal,
               uint32_t &ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumero, TypeRelationEleveResponsable &ARelation) override;
#define TAV_DECLARER_SETTER(CHAMP, TYPE)                                                           \
    void Modifier##CHAMP(uint32_t ANumero, TYPE AValeur) override;                                 \
    TPtr<IResultat> Modifier##CHAMP##Tableau(std::span<const uint32_t> ATableau, TYPE AValeur,     \
                                             TypeOptionOperationTableau AOption) override;
    TAV_DECLARER_SETTER(DestinataireBulletin, bool)
    TAV_DECLARER_SETTER(DestinataireInfosEleve, bool)
    TAV_DECLARER_SETTER(DestinataireInfosProfesseur, bool)
    TAV_DECLARER_SETTER(DestinataireInfosRencontre, bool)
    TAV_DECLARER_SETTER(LienParente, uint32_t)
    TAV_DECLARER_SETTER(ResponsableLegal, uint32_t)
    TAV_DECLARER_SETTER(AccesEspaceParents, bool)
#undef TAV_DECLARER_SETTER
    // Every link of the base; the report-card and meeting flags by rank and address, the
    // guardians' general information and paper mail with them.
    void ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() override;
    // The links of these pupils or guardians only; none found, nothing changes.
    void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
        std::span<const uint32_t> ATableauEleves) override;
    void ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
        std::span<const uint32_t> ATableauResponsables) override;
    // Rank 1 has access; rank 2 too, unless AAvecCompteCommunSiMemeAdresse and he lives at
    // the rank-1 guardian's address (they share one account); the other ranks lose it.
    void ReinitialiserAccesEspaceParents(bool AAvecCompteCommunSiMemeAdresse) override;
    // Opens no transaction: the caller's holds the CAS clean-up and the deletion together.
    void Supprimer(uint32_t ANumero, bool ASupprimerCASResponsableIsole) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                     bool ASupprimerCASResponsableIsole,
                                     TypeOptionOperationTableau AOption) override;
    void CreerAvecInfosComplet(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                               uint32_t ANumeroLienParente, bool ADestinataireBulletin,
                               bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur,
                               bool ADestinataireInfosRencontre, uint32_t AResponsableLegal,
                               uint32_t &ANumeroCree) override;
    void ModifierResponsable(uint32_t ANumero, uint32_t ANumeroResponsable) override;
    // The same rank twice is refused (EArgumentInvalide) before any change.
    void PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                    uint32_t AResponsableLegal2) override;
    // Counts no success: its result lists the pupils that failed.
    TPtr<IResultat>
    PermuterResponsablesLegauxDesEleves(std::span<const uint32_t> ANumerosEleves,
                                        uint32_t AResponsableLegal1, uint32_t AResponsableLegal2,
                                        TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // Nil: every link; an empty set: none.
    void ReinitialiserDestinatairesRelations(const TypeEnsembleCardinal *ASelection);
    template <class F> void Changer(uint32_t ANumero, F AChanger);
    template <class F>
    TPtr<IResultat> Parcourir(std::span<const uint32_t> ATableau,
                              TypeOptionOperationTableau AOption, F AElement);
};
