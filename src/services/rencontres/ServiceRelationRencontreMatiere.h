#pragma once

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/socle/ServiceDizudo.h"

// The subject rows of meetings; the table's protected rows are refused.
class TServiceRelationRencontreMatiere : public TServiceDizudo,
                                         public IServiceRelationRencontreMatiere {
    TAV_INTERFACES(TServiceRelationRencontreMatiere, TServiceDizudo,
                   IServiceRelationRencontreMatiere)
    TAV_CLASSE(TServiceRelationRencontreMatiere, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(const TypeRelationRencontreMatiere &ARelationRencontreMatiere,
                        uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere, uint32_t &ANumeroCree) override;
    void Dupliquer(uint32_t ANumeroRelationRencontreMatiere,
                   uint32_t ANumeroRencontreDest) override;
    void ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere,
                         uint32_t ANumeroMatiere) override;
    void ModifierMatiereUtilisateur(uint32_t ANumeroRelationRencontreMatiere,
                                    uint32_t ANumeroMatiereUtilisateur) override;
    TPtr<IResultat>
    ModifierMatiereUtilisateurTableau(std::span<const uint32_t> ATableauRelationsRencontreMatiere,
                                      uint32_t ANumeroMatiereUtilisateur,
                                      TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationRencontreMatiere) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsRencontreMatiere,
                                     TypeOptionOperationTableau AOption) override;
    // In one transaction: a row about the subject loses it (and goes when it shows nothing
    // else); a row showing it is hidden (and goes when it is about nothing).
    void NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) override;

protected:
    void DefinirProxies() override;
};
