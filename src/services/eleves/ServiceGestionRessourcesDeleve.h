#pragma once

#include "services/contrats/ServiceGestionRessourcesDeleve.h"
#include "services/socle/ServiceDizudo.h"

#include "school/types/IntervalDateTime.h"

#include "school/types/GenreRessource.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <span>

// The pupils' membership of classes and class parts over dates and week domains. Every
// change runs in one transaction with the substitutes' refresh of cancellations held back
// (the frame); the rows themselves change only through IServiceRelationRessourceEleveVuz,
// but for the move of a first day, written straight into the table. Keeps no state.
//
// Invariant kept: a pupil's class rows never overlap, so read by end they are in date order;
// rows of one resource that touch day to day are merged where an operation wrote them.
struct IEditionResultatOperationTableau;
struct IServiceSubstitut;
struct IServiceRelationRessourceEleveVuz;
class TXiClientServeur_;
class TInfoServiceInvocableAuto;

class TServiceGestionRessourcesDeleve : public TServiceDizudo,
                                        public IServiceGestionRessourcesDeleve,
                                        public IServiceIntegriteRessourcesDEleve {
    TAV_INTERFACES(TServiceGestionRessourcesDeleve, TServiceDizudo, IServiceGestionRessourcesDeleve,
                   IServiceIntegriteRessourcesDEleve)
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
    void AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
        std::span<const uint32_t> ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
        O AOptionsChangement, std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
        TIntervalDatetimeDynArray &ADatesAjoutees) override;
    void AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroClasse, TypeGenreRessource AGenreRessources,
        std::span<const uint32_t> ATableauRessources,
        std::span<const TypeIntervalDateTime> ATableauIntervalles, O AOptionsChangement,
        std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
        TIntervalDatetimeDynArray &ADatesAjoutees) override;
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

    void AffecterLEleveALaPartieEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                              TDateTime ADateDebut, TDateTime ADateFin,
                                              O AOptionsChangement) override;
    TPtr<IResultat> AffecterLEleveAuxPartiesEntreLesDates(
        uint32_t ANumeroEleve, std::span<const uint32_t> ATableauParties, TDateTime ADateDebut,
        TDateTime ADateFin, O AOptionsChangement, TypeOptionOperationTableau AOption) override;
    void AffecterLEleveALaPartieSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroPartie,
                                             TypeNumerosCycles ADomaine,
                                             O AOptionsChangement) override;
    TPtr<IResultat>
    AffecterTableauElevesALaPartieSurLeDomaine(std::span<const uint32_t> ATableauEleves,
                                               uint32_t ANumeroPartie, TypeNumerosCycles ADomaine,
                                               O AOptionsChangement,
                                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> EnleverLesElevesDesPartiesEntreLesDates(
        const TypePartiesDEleveDynArray &APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
        O AOptionsChangement, TypeOptionOperationTableau AOption) override;
    // No frame of its own: each pupil leaves in his own, so that under OOT_AnnulerSiErreur the
    // pupils removed before a refusal stay removed.
    TPtr<IResultat> ViderLaPartieEntreLesDates(uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                               O AOptions,
                                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ViderLaPartieSurLeDomaine(uint32_t ANumeroPartieDeClasse,
                                              TypeNumerosCycles ADomaine, O AOptions,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ViderTableauPartiesSurLeDomaine(std::span<const uint32_t> ATableauParties,
                                                    TypeNumerosCycles ADomaine, O AOptions,
                                                    TypeOptionOperationTableau AOption) override;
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

    void AffecterLEleveAuGroupeEntreLesDates(
        uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateEntree, TDateTime ADateSortie,
        O AOptionsChangement, TypeCausesRefusAjoutEleveGroupe &ACausesRefus) override;
    TPtr<IResultat> AffecterTableauDElevesAuGroupeEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
        TDateTime ADateSortie, O AOptionsChangement, TypeCausesRefusAjoutEleveGroupe &ACausesRefus,
        TypeOptionOperationTableau AOption) override;
    void AffecterLEleveAuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                            TypeNumerosCycles ADomaine,
                                            O AOptionsChangement) override;
    TPtr<IResultat>
    AffecterTableauElevesAuGroupeSurLeDomaine(std::span<const uint32_t> ATableauEleves,
                                              uint32_t ANumeroGroupe, TypeNumerosCycles ADomaine,
                                              O AOptionsChangement,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> AffecterLEleveAuxGroupesEntreLesDates(
        uint32_t ANumeroEleve, std::span<const uint32_t> ATableauGroupes, TDateTime ADateEntree,
        TDateTime ADateSortie, O AOptionsChangement, TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                            TDateTime ADateDebut, TDateTime ADateFin,
                                            O AOptionsChangement) override;
    TPtr<IResultat> EnleverTableauDElevesDuGroupeEntreLesDates(
        std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
        TDateTime ADateFin, O AOptionsChangement, TypeOptionOperationTableau AOption) override;
    void EnleverLEleveDuGroupeSurLeDomaine(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                           TypeNumerosCycles ADomaine,
                                           O AOptionsChangement) override;
    TPtr<IResultat>
    EnleverTableauDElevesDuGroupeSurLeDomaine(std::span<const uint32_t> ATableauEleves,
                                              uint32_t ANumeroGroupe, TypeNumerosCycles ADomaine,
                                              O AOptionsChangement,
                                              TypeOptionOperationTableau AOption) override;

    void ChangerLEleveDeGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant,
                                            uint32_t ANumeroGroupeApres, TDateTime ADateDebut,
                                            TDateTime ADateFin, O AOptionsChangement,
                                            TypeCausesRefusAjoutEleveGroupe &ACausesRefus) override;
    void ModifierLesElevesDuCoursGAEVSurLeDomaine(uint32_t ANumeroCours,
                                                  TypeNumerosCycles ADomaineModification,
                                                  std::span<const uint32_t> AElevesAEnlever,
                                                  std::span<const uint32_t> AElevesAAjouter,
                                                  O AOptionsChangement) override;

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

    // --- the trials ---
    // Changes nothing: runs in a level of its own that is always rolled back.
    TypeEvaluationAjoutDansPartie EvaluerAjoutDansPartie(uint32_t ANumeroEleve,
                                                         uint32_t ANumeroPartie,
                                                         TDateTime ADateDebut, TDateTime ADateFin,
                                                         bool AAccepterPartiel) override;

    // A trial entry into the group: the hold is given back and the level rolled back.
    TIntervalDatetimeDynArray SimulerAffectationAuGroupe(
        uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
        std::span<const TypeIntervalDateTime> AIntervalles, bool AAutoriserCreationParties,
        bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes, bool &APartiel,
        TypeCausesRefusAjoutEleveGroupe &ACausesRefus, TCardinalDynArray &APartiesGenantes,
        TCardinalDynArray &APartiesSubstituts) override;

    // What an entry into a group gave, or would give, in one class or over all.
    struct TChoixPartie {
        uint32_t Partie = 0;
        TIntervalDatetimeDynArray Periodes;
        bool Partiel = false;
        TypeCausesRefusAjoutEleveGroupe Causes;
        TCardinalDynArray PartiesGenantes, PartiesSubstituts;
    };
    // The pupil enters the group over the intervals, in each of his classes through the
    // group's part there (made when allowed). Not a trial: committed when every day was added,
    // or, with partial acceptance, when only days without class or without a part that may
    // be made are missing; refused with TResultatBaseModificationImpossible otherwise.
    TIntervalDatetimeDynArray
    AjouterEleveAuGroupe(uint32_t AGroupe, uint32_t AEleve,
                         std::span<const TypeIntervalDateTime> AIntervalles, O AOptions,
                         bool AEssai, TChoixPartie &ASortie);
    TChoixPartie AjouterEleveAuGroupePourLaClasse(uint32_t AGroupe, uint32_t AEleve,
                                                  uint32_t AClasse,
                                                  const TIntervalDatetimeDynArray &AJours,
                                                  O AOptions, bool AEssai);
    // Among the candidates in order, the part that gives the most days (a later one wins a
    // tie).
    TChoixPartie ChoisirPartieDuGroupe(uint32_t AEleve, bool AGaev,
                                       std::span<const uint32_t> ACandidates,
                                       const TIntervalDatetimeDynArray &AJours, O AOptions);
    // In the class's sibling-program partition (made when missing), or, for a GAEV group, in a
    // GAEV partition of its own; both named uniquely.
    uint32_t CreerPartiePourGroupe(const QString &ANom, uint32_t AClasse, bool AGaev);
    TDateTime DerniereNoteDansGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime ADebut,
                                     TDateTime AFin) const;
    // The notation periods of a group's assessments, saved before a combined assignment.
    struct TPeriodesDevoir {
        uint32_t Principale = 0, Secondaire = 0;
    };
    using TPeriodesSauvees = std::map<uint32_t, std::map<uint32_t, TPeriodesDevoir>>;
    TPeriodesSauvees SauverPeriodesNotation(uint32_t AEleve, std::span<const uint32_t> AGroupes,
                                            TDateTime ADebut, TDateTime AFin) const;
    // When the pupil is the only one of the class in the group, its saved assessments get
    // their periods back.
    void RestaurerPeriodesNotation(uint32_t AEleve, uint32_t AClasse, uint32_t AGroupe,
                                   const TPeriodesSauvees &APeriodes);
    // The link of the assessment with a marking service of the pupil's class on its day; 0
    // when he has none or several classes that day, or no such link.
    uint32_t RelationDevoirServiceDeClasse(uint32_t AEleve, uint32_t ADevoir) const;

    // The entry into a part. Without AVerificationComplete (the group routine's call) a
    // non-GAEV part is checked for the class only.
    void AffecterLEleveALaPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                 TDateTime AFin, O AOptions, bool AVerificationComplete);
    // The latest over the parts and periods of DerniereNoteDansPartie.
    TDateTime DerniereDateNoteOuEvaluation(uint32_t AEleve, std::span<const uint32_t> AParties,
                                           std::span<const TypeIntervalDateTime> APeriodes) const;
    // The latest day, within the dates, of a mark or real evaluation of the pupil in the groups
    // that hold the part; 0 when none.
    TDateTime DerniereNoteDansPartie(uint32_t AEleve, uint32_t APartie, TDateTime ADebut,
                                     TDateTime AFin) const;
    // The internships follow the pupil: entering a live resource, the sessions of his
    // internships over the periods that reached him through one of AAnciennes are opened to
    // it; leaving (ARessource not live), an internship whose session no longer reaches him
    // over the year is opened to his class of the year, or deleted when he has none.
    void TraiterStagesEleve(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                            std::span<const uint32_t> AAnciennes,
                            std::span<const TypeIntervalDateTime> APeriodes);
    // After a class change: without a class over the year, or when his class of the year
    // changes track, his report-book correspondences, evaluations and information rows go;
    // otherwise the correspondences of services he no longer follows over the year. A new
    // class of the year gets his correspondences for its track's subjects, and his
    // information row of the old level when the level changes.
    void TraiterLivretScolaire(uint32_t AEleve, uint32_t AAncienneClasse, uint32_t ANouvelleClasse);
    // AToutes drops every correspondence of his.
    void TraiterCorrespondancesLivret(uint32_t AEleve, uint32_t AAncienneClasse,
                                      uint32_t ANouvelleClasse, bool AToutes);
    void SupprimerInfosLivret(uint32_t AEleve);
    // A change of level carries the information row of the old level to the new one.
    void DeplacerInfosLivret(uint32_t AEleve, uint32_t AAncienneClasse, uint32_t ANouvelleClasse);
    void SupprimerEvaluationsLivret(uint32_t AEleve);
    // The pupil's report-book correspondences of the groups' services go (nothing while no
    // report-book service is registered).
    void SupprimerCorrespondancesDesGroupes(uint32_t AEleve, std::span<const uint32_t> AGroupes);
    // A part the sibling management program generated, left with no pupil row and no
    // course, is deleted; answers whether it was.
    bool SupprimerPartieVideDv(uint32_t APartie);

protected:
    // Published through its description with every article number as its table's; the
    // trials through a local proxy.
    void DefinirProxies() override;
    // The serialisers of the description's article-number parameters.
    virtual void DecrireParametres(TInfoServiceInvocableAuto &AInfo);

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
    void Notifier(int32_t AGenre) const;
    // The links of the pupil's other parts with the part are applied over his days in them,
    // the substitutes in the way deleted.
    void ForcerLiensSubstituts(uint32_t AEleve, uint32_t APartie,
                               const TypeIntervalDateTime &AIntervalle);
    void AnnulerCoursPourFairePlace(uint32_t APartie, TDateTime ADebut, TDateTime AFin,
                                    IServiceSubstitut &ASubstitut);
    // Run by run of consecutive weeks, stopping after the run that reaches the year's last day.
    void ParcourirSuitesDeSemaines(TypeNumerosCycles ADomaine,
                                   const std::function<void(TDateTime, TDateTime)> &ASuite) const;
    // A table operation: one transaction around the loop under OOT_AnnulerSiErreur only, the
    // substitute hold around it always.
    TPtr<IResultat> Tableau(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                            const TPtr<IEditionResultatOperationTableau> &AResultat,
                            TXiClientServeur_ *ATable,
                            const std::function<void(uint32_t)> &AElement);
    // The day after the last mark that ADerniereNote finds between the domain's bounds; 0 when
    // none.
    TDateTime LendemainDerniereNote(
        TypeNumerosCycles ADomaine,
        const std::function<TDateTime(TDateTime, TDateTime)> &ADerniereNote) const;
    // Week by week in increasing order, stopping after the week that reaches the year's last
    // day.
    void ParcourirDomaine(TypeNumerosCycles ADomaine,
                          const std::function<void(TDateTime, TDateTime)> &ASemaine) const;
};
