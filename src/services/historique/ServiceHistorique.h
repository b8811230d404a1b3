#pragma once

#include "services/contrats/ServiceHistorique.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceHistoriqueVerifie.h"

#include "core/conteneurs/EnsembleCardinal.h"

// The history records: families with one father, merges of a record into its family's
// father, single-field changes with the reference checks of their tables, deletion by
// family, and the deletion of the history resources no record names any more. It also
// answers the history checks through IServiceHistoriqueVerifie with the same rewrite and
// change of father.
class TServiceHistorique : public TServiceDizudo,
                           public IServiceHistorique,
                           public IServiceHistoriqueVerifie {
    TAV_INTERFACES(TServiceHistorique, TServiceDizudo, IServiceHistorique,
                   IServiceHistoriqueVerifie)
    TAV_CLASSE(TServiceHistorique, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeHistorique &AHistorique, uint32_t &ANumeroCree) override;
    // Refuses a record with nothing to keep (ETentativeCreationHistoriqueVerole); answers the
    // records made, ascending; everything rolled back when it raises.
    void AjouterLHistorique(TypeHistorique &AHistorique, TCardinalDynArray &ANumerosCrees) override;
    // The stored Ident is kept, and handed back in the record.
    void Modifier(uint32_t ANumeroHistorique, TypeHistorique &AHistorique) override;
    // AIdentPere must be the Ident of a record; 0 is refused.
    void ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) override;
    void ModifierNumeroClasse(uint32_t ANumeroHistorique,
                              TypeGenreClasseHistorique AGenreClasseHistorique,
                              uint32_t ANumeroClasse) override;
    void ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique,
                                   uint32_t ANumeroMetaMatiere) override;
    void ModifierNumeroMetaMatiereTableau(std::span<const uint32_t> ATableauHistorique,
                                          uint32_t ANumeroMetaMatiere,
                                          TypeOptionOperationTableau AOption) override;
    void ModifierNumeroMatiere(uint32_t ANumeroHistorique, uint32_t ANumeroMatiere) override;
    void ModifierNumeroMatiereTableau(std::span<const uint32_t> ATableauHistorique,
                                      uint32_t ANumeroMatiere,
                                      TypeOptionOperationTableau AOption) override;
    void ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) override;
    // 0 is refused: a record always names its pupil.
    void ModifierNumeroEleve(uint32_t ANumeroHistorique,
                             TypeGenreEleveHistorique AGenreEleveHistorique,
                             uint32_t ANumeroEleve) override;
    void ModifierNumeroProfesseur(uint32_t ANumeroHistorique,
                                  TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                  uint32_t ANumeroProfesseur) override;
    // Every number checked before any change; the fathers take their whole family with them.
    void Supprimer(std::span<const uint32_t> ATableauHistoriques) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauHistoriques,
                                     TypeOptionOperationTableau AOption) override;
    void SupprimerRessourcesHistoriquesNonReferencees() override;

    // Merges AAjout into ACible (written to ANumero, or created when ANumero is 0 or, with
    // ACompletRequis, when ACible is then no longer complete); answers the record's number.
    uint32_t Cumuler(const TypeHistorique &AAjout, TypeHistorique &ACible, uint32_t ANumero,
                     bool ACompletRequis);

protected:
    void DefinirProxies() override;

private:
    uint32_t CreerDansFamille(TypeHistorique &AHistorique);
    // The table-pattern change: under OOT_AnnulerSiErreur one transaction, the first failure
    // raised; otherwise each failure recorded, the list going on.
    void ParcourirEnTransaction(std::span<const uint32_t> ANumeros,
                                TypeOptionOperationTableau AOption,
                                const std::function<void(uint32_t)> &AElement);

    TypeEnsembleCardinal FCrees;
};
