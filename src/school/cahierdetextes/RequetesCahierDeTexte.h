#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/cahierdetextes/GenreRenduTAF.h"
#include "school/cahierdetextes/OptionTitreContenu.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreRessource.h"

#include <QString>
#include <cstdint>

class TParametresConfiguration;
class TParametresGrille;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesDatesCycles;
class TRequetesEleve;
class TRequetesEmploiDuTemps;
class TRequetesEquipePedagogique;
class TRequetesNiveau;
class TRequetesPlaces;
class TRequetesSubstituts;
class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiClasse;
class TXiContenuDeCours;
class TXiCours;
class TXiDetachementCDT;
class TXiDocumentJoint;
class TXiDossierProgression;
class TXiEltPgmTravailleCDT;
class TXiExecutionQCM;
class TXiGroupe;
class TXiMatiere;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiProgression;
class TXiRelationCahierDeTexteElement;
class TXiRelationCoursRessource;
class TXiRelationDetachementCDTRessource;
class TXiRelationDocumentJointTAF;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;
class TXiRelationProgressionProfesseur;
class TXiRelationTravailAFaireEleve;
class TXiTravailAFaire;
class TXiVisaCahierDeTexte;

// Ways a work may still be handed in.
using TypeGenresRenduTAF = TEnsembleDe<TypeGenreRenduTAF, GRTAF_AucunRendu, GRTAF_RenduKiosque>;

// What the homework-book services, windows and checks ask of the homework book: when an
// entry's occurrence takes place, whether an entry or element is empty or locked by a visa,
// which entries lie before or after a date, which pupils a work concerns and whether one may
// still hand it in, and the composed title of a course content. It reads only; absent rows
// answer 0, false or empty, never raise. The constructor takes the objects in the base's
// order and keeps those it reads.
class TRequetesCahierDeTexte : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCahierDeTexte, TRequetesViVUR)
public:
    TRequetesCahierDeTexte(
        TXiCahierDeTexte &ACahiersDeTexte, TXiContenuDeCours &AContenus,
        TXiCategorieCahierDeTexte &ACategories, TXiTravailAFaire &ATravaux,
        TXiRelationCahierDeTexteElement &AElements, TXiDocumentJoint &ADocuments,
        TXiRelationDocumentJointTAF &ADocumentsElements, TXiVisaCahierDeTexte &AVisas,
        TXiCours &ACours, TXiRelationCoursRessource &ARelationsCours,
        TXiRelationDossierProgressionElement &AElementsDossiers, TXiProgression &AProgressions,
        TXiDossierProgression &ADossiers, TXiRelationDossierProgression &ALiensDossiers,
        TXiRelationProgressionProfesseur &AProgressionsProfesseurs,
        TXiRelationTravailAFaireEleve &ATravauxEleves, TXiMatiere &AMatieres,
        TXiDetachementCDT &ADetachements, TXiRelationDetachementCDTRessource &ARessourcesDetachees,
        TXiPartieDeClasse &AParties, TXiClasse &AClasses, TXiGroupe &AGroupes, TXiNiveau &ANiveaux,
        TXiExecutionQCM &AExecutions, TXiEltPgmTravailleCDT &AElementsPgm,
        TRequetesSubstituts &ASubstituts, TRequetesPlaces &APlaces, TRequetesEleve &AEleves,
        TRequetesCoursDEleve &ACoursDEleve, TRequetesCours &ARequetesCours,
        TRequetesCoursDeRessource &ACoursDeRessource, TRequetesEquipePedagogique &AEquipes,
        TRequetesEmploiDuTemps &AEmploiDuTemps, TRequetesNiveau &ARequetesNiveau,
        TParametresConfiguration &AConfiguration, TParametresGrille &AGrille,
        TRequetesDatesCycles &ADatesCycles);

    // --- dates and occurrences ---
    // The day of the entry's course occurrence; 0 for an absent entry or course.
    TDateTime DateDuCahierDeTexte(uint32_t AEntree) const;
    // The day (with AAvecHeure, the day and time) of a detachment's occurrence in a cycle: its
    // first place, or with AFin its last; 0 for an absent detachment.
    TDateTime DateDeDetachementDansCycle(uint32_t ADetachement, int32_t ACycle, bool AFin,
                                         bool AAvecHeure) const;
    // An entry of a live course, not detached, in a week the course is held, the occurrence
    // without obstacle; with ANonVide the entry must not be empty either.
    bool EstSeanceDeCahierDeTexteValide(uint32_t AEntree, bool ANonVide) const;
    // An occurrence with an entry: whether that entry's occurrence is valid; without one,
    // whether the occurrence has no obstacle and took place before today.
    bool EstSeanceAttendantCahierDeTexte(uint32_t ACours, int32_t ACycle) const;
    // False without an occurrence (AVerifierSemaine: the week must be held), or when its entry
    // carries a visa while visa'd entries are locked.
    bool PeutSaisirCahierDeTexte(uint32_t ACours, int32_t ACycle, bool AVerifierSemaine) const;
    // Entries dated before (after) the date's day, or on it with AInclusif. Detached entries,
    // and entries without a date, only with AAvecDetaches.
    TypeEnsembleCardinal CahiersDeTexteAvantDate(TDateTime ADate, bool AInclusif,
                                                 bool AAvecDetaches) const;
    TypeEnsembleCardinal CahiersDeTexteApresDate(TDateTime ADate, bool AInclusif,
                                                 bool AAvecDetaches) const;
    // The entries of the courses that meet those half-days of the cycle's day AJour.
    uint32_t NombreCahiersDeTexteDeDemiJournees(uint32_t AJour,
                                                TypeSetDemiJournee ADemiJournees) const;
    // The entries of the resource's detachments (over ADomaine unless ATous).
    TypeEnsembleCardinal CahiersDeTexteDetachesDeRessource(TypeGenreRessource AGenre,
                                                           uint32_t ANumero, TypeDomaine ADomaine,
                                                           bool ATous) const;

    // --- emptiness and locks ---
    // Every element empty and no programme element worked; false for an absent entry, and
    // with ARefuserSiVisa for a visa'd one.
    bool EstCahierDeTexteVide(uint32_t AEntree, bool AAvecDocuments, bool ARefuserSiVisa) const;
    // No title, category or text (markup aside), no document (with AAvecDocuments), no
    // questionnaire run. With AAvecVisa, the only element of a visa'd entry is not empty:
    // taking it away would leave the visa on nothing.
    bool EstContenuVide(uint32_t AContenu, bool AAvecDocuments, bool AAvecVisa) const;
    bool EstTravailVide(uint32_t ATravail, bool AAvecDocuments, bool AAvecVisa) const;
    bool EstContenuSupprimable(uint32_t AContenu) const;
    bool EstTravailSeulSurCDTVise(uint32_t ATravail) const;
    // By the two configuration settings: an empty visa'd entry follows
    // VerrouillerCDTNonRempliVises, any other visa'd one VerrouillerCDTVises.
    bool EstCahierDeTexteVerrouille(uint32_t AEntree) const;

    // --- works, pupils and questionnaires ---
    TCardinalDynArray ElevesDuCoursDansCycle(uint32_t ACours, int32_t ACycle) const;
    TCardinalDynArray ElevesDuCoursDuTravail(uint32_t ATravail) const;
    TCardinalDynArray ElevesDuTravail(uint32_t ATravail) const;
    bool TravailARendu(uint32_t ATravail) const;
    bool TravailARenduDisponible(uint32_t ATravail) const;
    // Never GRTAF_RenduKiosque.
    TypeGenresRenduTAF GenresRenduPossibles(uint32_t ATravail) const;
    // Now is past the end of the last place of the work's day; false for an absent work.
    bool EstTravailEchu(uint32_t ATravail) const;
    bool PeutRendreTravail(uint32_t AEleve, uint32_t ATravail) const;
    bool ExecutionQCMDeTravail(uint32_t ATravail, uint32_t &AExecution) const;
    bool TravailAUneExecutionQCM(uint32_t ATravail) const;
    bool ContenuAUneExecutionQCM(uint32_t AContenu) const;
    // False for 0 and an absent link.
    bool EstLienSansExecutionQCM(uint32_t ALien) const;

    // --- progressions, contents and documents ---
    TypeEnsembleCardinal ElementsDeProgression(uint32_t AProgression, bool ATravaux) const;
    bool EstProgressionVide(uint32_t AProgression, bool AAvecElements) const;
    uint32_t ProgressionDeLienDocument(uint32_t ALien) const;
    QString TitreDeContenu(uint32_t AContenu, TypeOptionTitreContenu AOption) const;
    TCardinalDynArray ContenusDeCategorieDevoir(bool AEvaluation, uint32_t AEntree) const;
    bool ADesContenusDeCategorieDevoir(bool AEvaluation, uint32_t AEntree) const {
        return !ContenusDeCategorieDevoir(AEvaluation, AEntree).isEmpty();
    }

private:
    TypeEnsembleCardinal CahiersDeTexteSelonDate(TDateTime ADate, bool AAvant, bool AInclusif,
                                                 bool AAvecDetaches) const;
    // Whether the element's entry has a visa and no other element (see EstContenuVide).
    bool SeulElementSurCDTVise(TypeGenreElementCDT AGenre, uint32_t AElement) const;

    TXiCahierDeTexte &FCahiersDeTexte;
    TXiContenuDeCours &FContenus;
    TXiCategorieCahierDeTexte &FCategories;
    TXiTravailAFaire &FTravaux;
    TXiRelationCahierDeTexteElement &FElements;
    TXiRelationDocumentJointTAF &FDocumentsElements;
    TXiVisaCahierDeTexte &FVisas;
    TXiCours &FCours;
    TXiRelationDossierProgressionElement &FElementsDossiers;
    TXiProgression &FProgressions;
    TXiDossierProgression &FDossiers;
    TXiRelationDossierProgression &FLiensDossiers;
    TXiRelationTravailAFaireEleve &FTravauxEleves;
    TXiDetachementCDT &FDetachements;
    TXiRelationDetachementCDTRessource &FRessourcesDetachees;
    TXiExecutionQCM &FExecutions;
    TXiEltPgmTravailleCDT &FElementsPgm;
    TRequetesPlaces &FPlaces;
    TRequetesCoursDEleve &FCoursDEleve;
    TRequetesCours &FRequetesCours;
    TRequetesEmploiDuTemps &FEmploiDuTemps;
    TParametresConfiguration &FConfiguration;
    TParametresGrille &FGrille;
};
