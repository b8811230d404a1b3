#pragma once

// The teachers: their creation with a constraints row, their working-time limits, their
// half-board days and the substitution of their disciplines, the operations that the making
// of a base from an InfoBase document needs. The other operations of the interface come with
// the whole teacher service; meanwhile they refuse rather than do part of their work.

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/personnels/ContraintesProfesseur.h"

#include <cstdint>
#include <functional>
#include <span>

class TServiceProfesseur : public TServiceDizudo, public IServiceProfesseur {
    TAV_INTERFACES(TServiceProfesseur, TServiceDizudo, IServiceProfesseur)
    TAV_CLASSE(TServiceProfesseur, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // His initial login accounts come with him; no default availability, level or history
    // is made by this stand-in.
    void Creer(const QString &ANom, const QString &APrenom, uint32_t &ANumeroCree) override;

    void ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur,
                                      bool ATravailEnDemiJournee) override;
    void ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) override;
    void ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) override;
    void ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur,
                                    uint32_t AMaxHeuresApresMidi) override;
    void ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur,
                                     uint32_t AMaxMatinsTravailles) override;
    void ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur,
                                         uint32_t AMaxApresMidisTravailles) override;
    void ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                     uint32_t AJoursLibresGarantis) override;
    void ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                         uint32_t ADemiJoursLibresGarantis) override;
    void ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur,
                                    uint32_t AJoursEcourtesMatin) override;
    void ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur,
                                      uint32_t AHeuresEcourteesMatin) override;
    void ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur,
                                        uint32_t AJoursEcourtesApresMidi) override;
    void ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur,
                                          uint32_t AHeuresEcourteesApresMidi) override;
    TPtr<IResultat>
    ModifierJoursConcernesDemiPensionTableau(std::span<const uint32_t> ATableauProfesseurs,
                                             const TIntegerDynArray &ATableauIndicesJours,
                                             TypeOptionOperationTableau AOption) override;
    // The discipline rows are written through their table: a teacher this stand-in serves
    // has no forecast for a removal to free.
    void SubstituerDisciplinesParDisciplineNumeros(uint32_t ANumeroProfesseur,
                                                   std::span<const uint32_t> ANumerosDisciplines,
                                                   std::span<const TypeDuree> AApportsHoraires,
                                                   bool AMajQuotiteService) override;
    TPtr<IResultat> SubstituerDisciplinesParDisciplineNumerosTableau(
        std::span<const uint32_t> ANumerosProfesseurs,
        std::span<const uint32_t> ANumerosDisciplines, std::span<const TypeDuree> AApportsHoraires,
        bool AMajQuotiteService, TypeOptionOperationTableau AOption) override;

    // Not served by this stand-in: each refuses.
    void AffecterContraintesInitiales(uint32_t ANumeroProfesseur) override;
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroProfesseur,
                                             TypeGenreAuthentifiant AGenreAuthentifiant) override;
    void ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur &AProfesseur,
                           bool ATenterDeRestaurer) override;
    void Supprimer(uint32_t ANumeroProfesseur) override;
    void ModifierRemplacantPotentiel(uint32_t ANumeroProfesseur,
                                     bool ARemplacantPotentiel) override;
    TPtr<IResultat> ModifierStatutTableau(std::span<const uint32_t> ATableauProfesseurs,
                                          uint32_t ANumeroStatut,
                                          TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> ATableauProfesseurs,
                                                  uint32_t ANumeroVille,
                                                  TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauProfesseurs,
                                        uint32_t ANumeroPays,
                                        TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // The teacher checked, his constraints row checked, AChanger on it, in one transaction;
    // a teacher without a live constraints row is refused ("Modification impossible").
    void ChangerContraintes(uint32_t ANumeroProfesseur,
                            const std::function<void(TypeContraintesProfesseur &)> &AChanger);
    void ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                           const TIntegerDynArray &AIndicesJours);
    TPtr<IResultat> SurTableau(std::span<const uint32_t> AProfesseurs,
                               TypeOptionOperationTableau AOption,
                               const std::function<void(uint32_t)> &AElement);
};
