#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServicesPeriodesSequencesVerifies.h"

#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/ModeleCalendrier.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/types/GenrePeriode.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "core/graphisme/Couleurs.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>

// One period of a fixed split: CodeAlternance empty for none.
struct TypeSpecPeriode {
    QString LibellePeriode;
    QString AbreviationPeriode;
    TypeDomaine DomainePeriode;
    TColor CouleurPeriode = 0;
    QString CodeAlternance;

    static TypeSpecPeriode Create(const QString &ALibelle, const QString &AAbreviation,
                                  TypeDomaine ADomaine, TColor ACouleur, const QString &ACode) {
        return {ALibelle, AAbreviation, ADomaine, ACouleur, ACode};
    }
};

// The calendar periods: the only writer of their rows. A period belongs to the calendars its
// links name (the link service); the whole-year period is neither changed nor deleted.
#define TAV_METHODES_IServicePeriodeCalendrier(METHODE)                                            \
    METHODE(void, CreerSurModele, (VAR, TypePeriodeCalendrier, APeriodeCalendrier),                \
            (ENTREE, uint32_t, ANumeroCalendrier), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ForcerCreerSurModele, (VAR, TypePeriodeCalendrier, AModele),                     \
            (ENTREE, uint32_t, ANumeroCalendrier), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, CreerCloneAnneeComplete, (ENTREE, uint32_t, ANumeroCalendrier),                  \
            (ENTREE, TColor, ACouleur), (SORTIE, uint32_t, ANumeroCree))                           \
    METHODE(void, Creer, (ENTREE, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation),         \
            (CONST, QString, ALibelle), (CONST, TypeDomaine, ADomainePeriodeCalendrier),           \
            (ENTREE, uint32_t, ANumeroCalendrier), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierOrigineCreation, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),           \
            (ENTREE, TypeOrigineCreationPeriodeCalendrier, AOrigineCreation))                      \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                   \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierLibelleAvecFusionCalendrier,                                             \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier), (CONST, QString, ALibelle),              \
            (ENTREE, uint32_t, ANumeroCalendrier))                                                 \
    METHODE(void, ForcerModifierLibelle, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),             \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, ModifierDomaine, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                   \
            (CONST, TypeDomaine, ADomainePeriodeCalendrier))                                       \
    METHODE(void, ForcerModifierDomaine, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),             \
            (CONST, TypeDomaine, ADomaine))                                                        \
    METHODE(void, ModifierAlternance, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                \
            (ENTREE, uint32_t, ANumeroAlternance))                                                 \
    METHODE(void, ModifierAbreviation, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),               \
            (CONST, QString, AAbreviation))                                                        \
    METHODE(void, ModifierLibelleRacine, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),             \
            (CONST, QString, ALibelleRacine))                                                      \
    METHODE(void, ModifierCouleur, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                   \
            (ENTREE, TColor, ACouleur))                                                            \
    METHODE(void, ModifierEstCloturee, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),               \
            (ENTREE, bool, AEstCloturee))                                                          \
    METHODE(TPtr<IResultat>, ModifierEstClotureeTableau,                                           \
            (OUVERT, uint32_t, ATableauPeriodesCalendrier), (ENTREE, bool, AEstCloturee),          \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, InverserEstClotureeTableau,                                           \
            (OUVERT, uint32_t, ATableauPeriodesCalendrier),                                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, DetacherDesAutresCalendriers, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),      \
            (ENTREE, uint32_t, ANumeroCalendrierDeReference))                                      \
    METHODE(void, MettreAJourHebdoSelonFrequence, (ENTREE, uint32_t, ANumeroPeriodeCalendrier))    \
    METHODE(void, ActualiserCouleurSurModificationCouleurFrequence,                                \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier), (CONST, TypeDomaine, ADomaineFrequence), \
            (ENTREE, TColor, AAncienneCouleur), (ENTREE, TColor, ANouvelleCouleur))                \
    METHODE(TPtr<IResultat>, ActualiserCouleurSurModificationCouleurFrequenceTableau,              \
            (OUVERT, uint32_t, ATableauPeriodesCalendrier),                                        \
            (CONST, TypeDomaine, ADomaineFrequence), (ENTREE, TColor, AAncienneCouleur),           \
            (ENTREE, TColor, ANouvelleCouleur), (ENTREE, TypeOptionOperationTableau, AOption))     \
    METHODE(void, ModifierDomaineAvecModificationAlternances,                                      \
            (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                                          \
            (CONST, TypeDomaine, ADomainePeriodeCalendrier))                                       \
    METHODE(void, CreerPourCalendrier, (ENTREE, TypeModeleCalendrier, AModeleCalendrier),          \
            (ENTREE, uint32_t, ANumeroCalendrier), (CONST, TDateTime, APremiereDate),              \
            (CONST, TDateTime, ADerniereDate), (OUVERT, TypeDomaine, ADomainesFrequences))         \
    METHODE(void, MettreAJourSurModificationAnneeScolaireEnCours,                                  \
            (CONST, TDateTime, AAncienneDatedebutPremierCycle),                                    \
            (ENTREE, int32_t, AAncienCycleFinAnnee))                                               \
    METHODE(void, MettreAJourSurChangementAnneeScolaire, (ENTREE, bool, AConserverLesPeriodes),    \
            (OUVERT, TypeDomaine, ADomainesReferences), (ENTREE, uint32_t, ANombreCycles),         \
            (ENTREE, uint32_t, AAncienNombreCycles), (CONST, TDateTime, ANouvellePremiereDate),    \
            (CONST, TDateTime, ANouvelleDerniereDate), (OUVERT, TypeDomaine, ADomainesFrequences)) \
    METHODE(void, ModifierPeriodeCalendrier, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),         \
            (ENTREE, uint32_t, ANumeroCalendrier), (ENTREE, int32_t, AAncienCycleDeDebut),         \
            (ENTREE, int32_t, ANouveauCycleDeDebut), (ENTREE, bool, AForcerSuppressionSubstituts)) \
    METHODE(void, ReunionPeriodeCalendrier, (OUVERT, uint32_t, ATableauPeriodesCalendrier),        \
            (SORTIE, uint32_t, ANumeroPeriodeCalendrierReunie))                                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroPeriodeCalendrier))                         \
    METHODE(void, SupprimerPeriodeCalendrier, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),        \
            (ENTREE, uint32_t, ANumeroCalendrier), (ENTREE, bool, AAgrandirPrecedente),            \
            (ENTREE, bool, AForcerSuppressionSubstituts))                                          \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauPeriodesCalendrier),     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Dupliquer, (ENTREE, uint32_t, ANumeroPeriodeSource),                             \
            (ENTREE, uint32_t, ANumeroPourCalendrier), (ENTREE, bool, AGarderDansCalendrier),      \
            (SORTIE, uint32_t, ANumeroPeriodeCreee))                                               \
    METHODE(void, Desunir, (ENTREE, uint32_t, ANumeroPeriodeCalendrier),                           \
            (SORTIE, TCardinalDynArray, ATableauNouvellesPeriodesCalendrier))
TAV_INTERFACE_DECRITE(IServicePeriodeCalendrier, IInterface,
                      "{683BC482-BA4C-4238-B428-23EDF83BD238}",
                      TAV_METHODES_IServicePeriodeCalendrier)

// It also answers the calendar-period check through IServicePeriodeCalendrierVerifiee, with the
// same deletion.
class TServicePeriodeCalendrier : public TServiceDizudo,
                                  public IServicePeriodeCalendrier,
                                  public IServicePeriodeCalendrierVerifiee {
    TAV_INTERFACES(TServicePeriodeCalendrier, TServiceDizudo, IServicePeriodeCalendrier,
                   IServicePeriodeCalendrierVerifiee)
    TAV_CLASSE(TServicePeriodeCalendrier, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Calendar 0: a period of no calendar; another must exist, checked before anything.
    void CreerSurModele(TypePeriodeCalendrier &APeriodeCalendrier, uint32_t ANumeroCalendrier,
                        uint32_t &ANumeroCree) override;
    // Under the label, or behind one to four leading underscores when the table refuses it.
    void ForcerCreerSurModele(TypePeriodeCalendrier &AModele, uint32_t ANumeroCalendrier,
                              uint32_t &ANumeroCree) override;
    // A copy of the whole year ("TAV ") for the calendar.
    void CreerCloneAnneeComplete(uint32_t ANumeroCalendrier, TColor ACouleur,
                                 uint32_t &ANumeroCree) override;
    void Creer(TypeOrigineCreationPeriodeCalendrier AOrigineCreation, const QString &ALibelle,
               const TypeDomaine &ADomainePeriodeCalendrier, uint32_t ANumeroCalendrier,
               uint32_t &ANumeroCree) override;
    void ModifierOrigineCreation(uint32_t ANumeroPeriodeCalendrier,
                                 TypeOrigineCreationPeriodeCalendrier AOrigineCreation) override;
    void ModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const QString &ALibelle) override;
    // The new label as seen from one calendar: the other calendars keep the old one on a copy.
    // A closed period is left as it is.
    void ModifierLibelleAvecFusionCalendrier(uint32_t ANumeroPeriodeCalendrier,
                                             const QString &ALibelle,
                                             uint32_t ANumeroCalendrier) override;
    void ForcerModifierLibelle(uint32_t ANumeroPeriodeCalendrier, const QString &ALibelle) override;
    void ModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                         const TypeDomaine &ADomainePeriodeCalendrier) override;
    // Only on a period of at most one calendar; a clash of (domain, label) puts the label
    // behind leading underscores.
    void ForcerModifierDomaine(uint32_t ANumeroPeriodeCalendrier,
                               const TypeDomaine &ADomaine) override;
    // In every calendar of the period whose alternance for it is another: the old one loses
    // the period (and gets back the whole year when it is a standard annual one left empty),
    // the new one covers exactly the period's weeks, the calendar's courses that followed the
    // old one over exactly those weeks follow the new one.
    void ModifierAlternance(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroAlternance) override;
    void ModifierAbreviation(uint32_t ANumeroPeriodeCalendrier,
                             const QString &AAbreviation) override;
    void ModifierLibelleRacine(uint32_t ANumeroPeriodeCalendrier,
                               const QString &ALibelleRacine) override;
    void ModifierCouleur(uint32_t ANumeroPeriodeCalendrier, TColor ACouleur) override;
    // Writes and tells only a change.
    void ModifierEstCloturee(uint32_t ANumeroPeriodeCalendrier, bool AEstCloturee) override;
    // The listeners are told once, after the loop, with every calendar of the periods.
    TPtr<IResultat> ModifierEstClotureeTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                               bool AEstCloturee,
                                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> InverserEstClotureeTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                               TypeOptionOperationTableau AOption) override;
    // The period stays in the reference calendar only; the others get a copy of it.
    void DetacherDesAutresCalendriers(uint32_t ANumeroPeriodeCalendrier,
                                      uint32_t ANumeroCalendrierDeReference) override;
    // A one-week period of the weekly calendar brought in line with the holidays and the week
    // frequencies as the weekly split would make it, the label, abbreviation or colour a user
    // changed kept; its standard alternance follows. Refused without a single weekly calendar.
    void MettreAJourHebdoSelonFrequence(uint32_t ANumeroPeriodeCalendrier) override;
    // A period wholly inside the frequency's weeks and of the old colour takes the new one.
    void ActualiserCouleurSurModificationCouleurFrequence(uint32_t ANumeroPeriodeCalendrier,
                                                          const TypeDomaine &ADomaineFrequence,
                                                          TColor AAncienneCouleur,
                                                          TColor ANouvelleCouleur) override;
    TPtr<IResultat> ActualiserCouleurSurModificationCouleurFrequenceTableau(
        std::span<const uint32_t> ATableauPeriodesCalendrier, const TypeDomaine &ADomaineFrequence,
        TColor AAncienneCouleur, TColor ANouvelleCouleur,
        TypeOptionOperationTableau AOption) override;
    // The new weeks; each alternance covering the period in a calendar keeps its link when the
    // change stays inside its runs, grows with the period when it lives in that calendar only,
    // and otherwise loses the period (its courses over its old weeks go to the empty one).
    void ModifierDomaineAvecModificationAlternances(
        uint32_t ANumeroPeriodeCalendrier, const TypeDomaine &ADomainePeriodeCalendrier) override;
    // Cuts the calendar's year (the weeks of the two dates) into the model's periods, each with
    // its predefined alternance: three trimesters (and the three two-trimester alternances), two
    // semesters, one period a week; nothing for a custom calendar. Periods and alternances that
    // already carry the label and weeks, origin or code are taken again, not made twice. The
    // frequency domains are those of H, QZ1 and QZ2. The test model replaces the year's
    // holidays by weeks 14 to 23 and makes fixed periods.
    void CreerPourCalendrier(TypeModeleCalendrier AModeleCalendrier, uint32_t ANumeroCalendrier,
                             const TDateTime &APremiereDate, const TDateTime &ADerniereDate,
                             std::span<const TypeDomaine> ADomainesFrequences) override;
    // The year's dates moved (the old first date of cycle 1 and old last cycle given): the
    // periods and alternances are renumbered into the new year (those wholly outside it go, or
    // keep their weeks for an alternance), the weekly calendar is rebuilt from its model, and a
    // calendar left with one real period falls back to the whole year.
    void
    MettreAJourSurModificationAnneeScolaireEnCours(const TDateTime &AAncienneDatedebutPremierCycle,
                                                   int32_t AAncienCycleFinAnnee) override;
    // The base passes to a new school year (ANombreCycles cycles, AAncienNombreCycles before).
    // Without kept periods, every calendar goes, with the courses left outside their
    // calendar's reference domain (by rank) and the weeks of the others' resources outside
    // it; with them, the weekly calendar is rebuilt over the new dates and the other periods
    // are reopened and cut or stretched to the new year.
    void MettreAJourSurChangementAnneeScolaire(
        bool AConserverLesPeriodes, std::span<const TypeDomaine> ADomainesReferences,
        uint32_t ANombreCycles, uint32_t AAncienNombreCycles,
        const TDateTime &ANouvellePremiereDate, const TDateTime &ANouvelleDerniereDate,
        std::span<const TypeDomaine> ADomainesFrequences) override;
    // The border between the period and the one before it in the calendar moves from the old
    // start to the new; a shared period is copied into its other calendars first, so the
    // change stays in this one. The calendar's courses, availabilities and calculation weeks
    // follow; placed courses left in each other's way refuse the whole change
    // (ESuppPeriodeCoursEnSuperposition). Equal starts change nothing.
    void ModifierPeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier,
                                   int32_t AAncienCycleDeDebut, int32_t ANouveauCycleDeDebut,
                                   bool AForcerSuppressionSubstituts) override;
    // The periods, in their domains' order, become the first of them over the union of their
    // weeks in every calendar they all belong to; refused when a course of those calendars is
    // not constant over it. ANumeroPeriodeCalendrierReunie is set before any refusal.
    void ReunionPeriodeCalendrier(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                  uint32_t &ANumeroPeriodeCalendrierReunie) override;
    // The period leaves the calendar and a neighbour takes its weeks: the previous one when
    // asked and there is one, otherwise the next. A calendar left with one period falls back
    // to the whole year.
    void SupprimerPeriodeCalendrier(uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier,
                                    bool AAgrandirPrecedente,
                                    bool AForcerSuppressionSubstituts) override;
    // A period of several runs of weeks keeps the first; each other run becomes a new period
    // (label + A, B...) with the same alternances in each of its calendars. The new periods
    // are returned.
    void Desunir(uint32_t ANumeroPeriodeCalendrier,
                 TCardinalDynArray &ATableauNouvellesPeriodesCalendrier) override;
    // Its meeting sessions move to the whole year, its links go (the standard annual
    // alternances left without a link get the whole year back), then the row.
    void Supprimer(uint32_t ANumeroPeriodeCalendrier) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPeriodesCalendrier,
                                     TypeOptionOperationTableau AOption) override;
    // The copy takes the source's place (and alternances) in the calendar.
    void Dupliquer(uint32_t ANumeroPeriodeSource, uint32_t ANumeroPourCalendrier,
                   bool AGarderDansCalendrier, uint32_t &ANumeroPeriodeCreee) override;

    // An empty standard annual alternance (H, Q, Q1, Q2) gets every cycle, its frequencies and
    // its whole-year links back; any other is left alone.
    void RestaurerAlternanceAnnuelle(uint32_t ANumeroAlternance);
    TPtr<IResultat> RestaurerAlternancesAnnuelles(std::span<const uint32_t> AAlternances,
                                                  TypeOptionOperationTableau AOption);

    // The wished numbers of working cycles of the first two trimesters and of the first
    // semester; 0 is refused by the splits that read it.
    uint32_t NombreSemainesTrimestre1 = 0;
    uint32_t NombreSemainesTrimestre2 = 0;
    uint32_t NombreSemainesSemestre1 = 0;

protected:
    void DefinirProxies() override;

private:
    // Changes the period to ADomaine in the calendar only: its other calendars get a copy of
    // ARecord first; a calendar left with this period alone falls back to the whole year.
    void _TraitementPeriodeCalendrier(uint32_t APeriode, const TypePeriodeCalendrier &ARecord,
                                      uint32_t ACalendrier, const TypeDomaine &ADomaine);
    // Gives each calendar of ACalendriers a copy of the period (label + "1") and moves its
    // links there to it; the copies.
    TCardinalDynArray CopierDansAutresCalendriers(uint32_t APeriode,
                                                  const TypePeriodeCalendrier &ARecord,
                                                  std::span<const uint32_t> ACalendriers);
    // The normal courses of the calendar, placed, whose potential weeks hold A or B; with A
    // empty, not those of no weeks.
    TCardinalDynArray CoursPlacesDuCalendrierSurDomaines(uint32_t ACalendrier,
                                                         const TypeDomaine &AA,
                                                         const TypeDomaine &AB) const;
    // Those of the list that the weeks gained (by the first period when it grew, otherwise by
    // the second) leave unplaced or in the way of other courses.
    TCardinalDynArray CoursEnSuperposition(std::span<const uint32_t> ACours, const TypeDomaine &AD1,
                                           const TypeDomaine &AN1, const TypeDomaine &AD2,
                                           const TypeDomaine &AN2) const;
    struct TDecalageAnnee;
    void DecalerPeriodeSurModificationAnnee(uint32_t APeriode, const TDecalageAnnee &AD);
    void DecalerAlternanceSurModificationAnnee(uint32_t AAlternance, const TDecalageAnnee &AD);
    // Whether the period is shifted (a period of the weekly calendar is rebuilt, not shifted);
    // AModeleSeul: a period of one calendar is judged by that calendar's model.
    bool PeriodeADecaler(uint32_t APeriode, const TDecalageAnnee &AD, bool AModeleSeul);
    void TraiterPeriodeSurChangementAnnee(uint32_t APeriode, bool AConserver,
                                          uint32_t ANombreCycles, uint32_t AAncienNombreCycles,
                                          const TDecalageAnnee &AD);
    struct TDecoupage;
    void DecouperEnTrimestres(TDecoupage &AD);
    void DecouperEnSemestres(TDecoupage &AD);
    void DecouperEnSemaines(TDecoupage &AD);
    // The fixed periods of the automatic tests, over holidays of weeks 14 to 23.
    void DecouperPourTestAuto(TDecoupage &AD, TDateTime ADebut, TDateTime AFin);
    // Refused when a period runs past the year, meets another or the year is not covered.
    void CreerPeriodesDepuisSpecifications(uint32_t ACalendrier,
                                           std::span<const TypeSpecPeriode> ASpecifications);
    uint32_t CreerOuReprendreAlternance(TypeOrigineCreationAlternance AOrigine,
                                        const QString &ACode, uint32_t ANumerateur,
                                        TypeChoixFrequencePlace AChoix, TypeDomaine ADomaine,
                                        bool AForcerDomaine);
    void RenommerAlternanceEnConflit(uint32_t AAlternance, const QString &ACode);
    uint32_t CreerOuReprendrePeriode(TypeOrigineCreationPeriodeCalendrier AOrigine,
                                     const QString &ALibelle, TypeDomaine ADomaine,
                                     uint32_t ACalendrier, const QString &AAbreviation,
                                     TColor ACouleur, const QString &ALibelleRacine);
    void LierPeriodeAuCalendrier(TypeOrigineCreationRAPCC AOrigine, uint32_t AAlternance,
                                 uint32_t APeriode, uint32_t ACalendrier);
    // Runs AAction with the label, then behind one to four underscores while the table refuses.
    uint32_t ExecuterAvecLibelleLibre(const QString &ALibelle,
                                      const std::function<uint32_t(const QString &)> &AAction);
    TPtr<IResultat> ParcourirCloturesSansNotifier(std::span<const uint32_t> APeriodes,
                                                  const std::function<void(uint32_t)> &AElement,
                                                  TypeOptionOperationTableau AOption);
    // The normal courses of the calendar over exactly ADomaine that follow AAncienne.
    void ChangerAlternanceDesCours(uint32_t ACalendrier, const TypeDomaine &ADomaine,
                                   uint32_t AAncienne, uint32_t ANouvelle);
    // The empty-alternance, whole-year, automatic courses of the predefined alternance's kind
    // of weeks take it.
    void AffecterAlternanceAuxCoursAutomatiques(uint32_t AAlternance);
    // The row, with its plain link to the calendar unless 0, in one level.
    uint32_t CreerEtLier(const TypePeriodeCalendrier &APeriode, uint32_t ACalendrier);
    // The guarded single-field change: checked, read, changed, written back.
    void ModifierPeriode(uint32_t APeriode,
                         const std::function<void(TypePeriodeCalendrier &)> &AChanger);
    void NotifierCalendriersDePeriode(uint32_t APeriode);
};
