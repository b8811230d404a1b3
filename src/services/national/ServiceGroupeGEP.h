#pragma once

// The national groups as the national pupil files of an establishment describe them: single
// fields, the move between establishments and the deletion with every row that names them.

#include "services/contrats/ServiceGroupeGEP.h"
#include "services/socle/ServiceDizudo.h"

class TServiceGroupeGEP : public TServiceDizudo, public IServiceGroupeGEP {
    TAV_INTERFACES(TServiceGroupeGEP, TServiceDizudo, IServiceGroupeGEP)
    TAV_CLASSE(TServiceGroupeGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeGroupeGEP &AGroupeGEP, uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroEtablissementBase, const QString &ANom,
               uint32_t &ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroGroupeGEP, const QString &ANom) override;
    void ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) override;
    void ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) override;
    void ModifierANFF(uint32_t ANumeroGroupeGEP, const QString &AANFF) override;
    // 0 is refused.
    void ModifierEtablissementBase(uint32_t ANumeroGroupeGEP,
                                   uint32_t ANumeroEtablissementBase) override;
    void ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) override;
    TPtr<IResultat> ModifierContratTableau(std::span<const uint32_t> ATableauGroupes,
                                           uint32_t ANumeroContrat,
                                           TypeOptionOperationTableau AOption) override;
    // Every national group of the sources moves; one whose name the destination already has
    // is deleted instead. No transaction: what moved before a refusal stays.
    void TransfererDEtablissementsVersEtablissement(
        uint32_t ANumeroEtablissementDest,
        std::span<const uint32_t> ATableauEtablissements) override;
    // All or nothing: the groups in correspondence are released (ADeferencerGEP also clears
    // the national name they copied), the division and pupil rows and the national services
    // of the group go first. The parts keep their divisions.
    void Supprimer(uint32_t ANumeroGroupeGEP, bool ADeferencerGEP) override;
    // In array order.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                     bool ADeferencerGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    template <class F> void Changer(uint32_t AGroupe, F AChanger);
};
