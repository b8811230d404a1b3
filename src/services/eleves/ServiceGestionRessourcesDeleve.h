#pragma once

#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ServiceDizudo.h"

#include "school/types/IntervalDateTime.h"

#include "school/types/GenreRessource.h"

#include <cstdint>
#include <functional>
#include <span>

// The pupils' membership of classes and class parts over dates and week domains. Every
// change runs in one transaction with the substitutes' refresh of cancellations held back
// (the frame); the rows themselves change only through IServiceRelationRessourceEleveVuz,
// but for the move of a first day, written straight into the table. Keeps no state.
//
// Invariant kept: a pupil's class rows never overlap, so read by end they are in date order;
// rows of one resource that touch day to day are merged where an operation wrote them.
struct IEditionResultatOperationTableau;
struct IServiceRelationRessourceEleveVuz;
class TXiClientServeur_;

class TServiceGestionRessourcesDeleve : public TServiceDizudo,
                                        public IServiceGestionRessourcesDeleve {
    TAV_INTERFACES(TServiceGestionRessourcesDeleve, TServiceDizudo, IServiceGestionRessourcesDeleve)
    TAV_CLASSE(TServiceGestionRessourcesDeleve, TServiceDizudo)
public:
    using O = TypeOptionsChangementRessourcesDEleve;
    using TServiceDizudo::TServiceDizudo;

    void AffecterLEleveALaClasseEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                              TDateTime ADateDebut, TDateTime ADateFin,
                                              O AOptionsChangement,
                                              TIntervalDatetimeDynArray &ADatesAjoutees) override;
    TPtr<IResultat> AffecterTableauDElevesALaClasseEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
        TDateTime ADateFin, O AOptionsChangement, TypeOptionOperationTableau AOption) override;
    void AffecterLEleveALaClasseSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                             TypeNumerosCycles ADomaine,
                                             O AOptionsChangement) override;
    TPtr<IResultat>
    AffecterTableauElevesALaClasseSurLeDomaine(std::span<const uint32_t> ATableauEleves,
                                               uint32_t ANumeroClasse, TypeNumerosCycles ADomaine,
                                               O AOptionsChangement,
                                               TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDeSesClassesEntreLesDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                TDateTime ADateFin, O AOptionsChangement) override;
    TPtr<IResultat> EnleverTableauDElevesDeSesClassesEntreLesDates(
        std::span<const uint32_t> ATableauEleves, TDateTime ADateDebut, TDateTime ADateFin,
        O AOptionsChangement, TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDeSesClassesSurLeDomaine(uint32_t ANumeroEleve, TypeNumerosCycles ADomaine,
                                               O AOptionsChangement) override;

    TPtr<IResultat> ViderTableauPartiesEntreLesDates(std::span<const uint32_t> ATableauParties,
                                                     TDateTime ADebut, TDateTime AFin, O AOptions,
                                                     TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> AffecterTableauDEleveALaPartieEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, TDateTime ADebut,
        TDateTime AFin, O AOptions, TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDeLaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                              TDateTime ADebut, TDateTime AFin,
                                              O AOptions) override;
    // The marks of the groups left are treated over the second copy of the dates, normalised
    // as a removal when a new part is given and as an assignment otherwise.
    void ChangerLEleveDePartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant,
                                            uint32_t ANumeroPartieApres, TDateTime ADebut,
                                            TDateTime AFin, O AOptions) override;
    void EnleverLEleveDeLaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                             TypeNumerosCycles ADomaine, O AOptions) override;
    TPtr<IResultat> EnleverTableauDElevesDeLaPartieSurLeDomaine(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie,
        TypeNumerosCycles ADomaine, O AOptions, TypeOptionOperationTableau AOption) override;

    // Every membership row moves by ADecalage days, its end capped at ADerniereDate (an end
    // on AAncienneDerniereDate lands on it, an open end stays open); a row left ending
    // before it starts goes. Then the empty generated parts go.
    void TraiterLesRessourcesDesElevesPourFabricationBaseExempleDv(
        TDateTime ADecalage, TDateTime AAncienneDerniereDate, TDateTime ADerniereDate) override;
    void SupprimerLesPartiesVidesDv() override;

    // --- shared routines ---
    // Whole days; refuses dates out of order, then (an assignment) clamps them to the
    // pupil's presence and the school year, refusing when no day is left, or (a removal)
    // widens a range reaching the year's first or last day to 0 or the open end. Idempotent.
    void VerifierDatesPresenceEleve(uint32_t AEleve, bool ARetrait, TDateTime &ADebut,
                                    TDateTime &AFin) const;
    // Marks, then evaluations, of the pupil in the resources (parts stand for the groups that
    // list them) dated in [ADebut, AFin]: absences deleted, a real one refused unless forced.
    void TraiterNotesEtEvaluations(uint32_t AEleve, std::span<const uint32_t> ARessources,
                                   TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin,
                                   bool AForcer);
    // Rows of the resource that touch day to day around [ADebut, AFin] become one.
    void FusionnerRelationsContigues(uint32_t AEleve, TypeGenreRessource AGenre,
                                     uint32_t ARessource, TDateTime ADebut, TDateTime AFin);
    // With AAvecParties a class row takes along the pupil's part rows that started earlier.
    void DecalerDebutRelation(uint32_t ARelation, TDateTime ANouveauDebut, bool AAvecParties);

    // The class change over dates: ARessourcesAConserver (groups) are those whose marks do
    // not count as last marks and whose marks leaving a part keeps.
    void ChangerClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut, TDateTime AFin,
                       O AOptions, std::span<const uint32_t> ARessourcesAConserver,
                       TIntervalDatetimeDynArray &APeriodes);
    // The pupil leaves the part over the days; AGroupesAConserver keep their marks.
    void EnleverLEleveDeLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                 TDateTime AFin, O AOptions,
                                 std::span<const uint32_t> AGroupesAConserver);

    // The latest day, within the dates, of a mark or real evaluation of the pupil in the groups
    // that hold the part; 0 when none.
    TDateTime DerniereNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                     TDateTime AFin) const;
    // A part the sibling management program generated, left with no pupil row and no
    // course, is deleted; answers whether it was.
    bool SupprimerPartieVideDv(uint32_t APartie);

protected:
    void DefinirProxies() override;

private:
    class TCadre;
    TPtr<IServiceRelationRessourceEleveVuz> Relations() const;
    uint32_t Creer(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                   TDateTime ADebut, TDateTime AFin);
    void ModifierRelationsClasse(uint32_t AEleve, uint32_t AClasse, TDateTime ADebut,
                                 TDateTime AFin, O AOptions,
                                 std::span<const uint32_t> ARessourcesAConserver);
    void EnleverDesPartiesHorsClasse(uint32_t AEleve, TDateTime APremier, TDateTime ADernier,
                                     O AOptions, std::span<const uint32_t> AConserver);
    TPtr<IResultat> ViderLaPartieEntreLesDates(uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                               O AOptions, TypeOptionOperationTableau AOption);
    void Notifier(int32_t AGenre) const;
    // A table operation: one transaction around the loop under OOT_AnnulerSiErreur only, the
    // substitute hold around it always.
    TPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                            const TPtr<IEditionResultatOperationTableau> &AResultat,
                            TXiClientServeur_ *ATable,
                            const std::function<void(uint32_t)> &AElement);
    // Week by week in increasing order, stopping after the week that reaches the year's last
    // day.
    void ParcourirDomaine(TypeNumerosCycles ADomaine,
                          const std::function<void(TDateTime, TDateTime)> &ASemaine) const;
};
