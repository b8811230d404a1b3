#pragma once

#include "core/conteneurs/Domaine.h"
#include "queries/dates/RequetesVisuDatesCycles.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/ressources/RequetesVisuRessource.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/ModeRepartition.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesSubstituts.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The texts of one course over a date domain: its audience, teachers, staff, equipment and
// rooms (only the resources whose relation meets the domain, each list in its table's name
// order), its subject, hours, duration, sites, status and identifier; and the texts of its
// properties: distribution mode, print options, alternation, weighting, frequency, state,
// last change and the dates of its domain. A course that does not exist, and an empty
// domain, give "" (the identifier "!!!!"); cycles past 62 are not read.
class TRequetesVisuCours : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuCours, TRequetesViVUR)
public:
    TRequetesVisuCours(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                       TParametresLibelle &ALibelles, TXiAlternance &AAlternances,
                       TXiClasse &AClasses, TXiCopieUtilisateur &ACopiesUtilisateurs,
                       TXiCours &ACours, TXiGroupe &AGroupes, TXiLibelleHoraire &ALibellesHoraires,
                       TXiMateriel &AMateriels, TXiMatiere &AMatieres,
                       TXiModificationCours &AModifications, TXiPartieDeClasse &AParties,
                       TXiPersonnel &APersonnels, TXiPonderation &APonderations,
                       TXiProfesseur &AProfesseurs, TXiRelationCoursRessource &ARelations,
                       TXiRelationGroupeComposante &AComposantes, TXiSalle &ASalles,
                       TXiSite &ASites, TRequetesCours &ARequetesCours,
                       TRequetesCoursDeRessource &ACoursDeRessource,
                       TRequetesSubstituts &ASubstituts, TRequetesVisuPersonnel &AVisuPersonnels,
                       TRequetesVisuRessource &AVisuRessources,
                       TRequetesVisuDatesCycles &AVisuDates, TRequetesVisuJour &)
        : FAnnee(AAnnee), FGrille(AGrille), FLibelles(ALibelles), FAlternances(AAlternances),
          FClasses(AClasses), FCopiesUtilisateurs(ACopiesUtilisateurs), FCours(ACours),
          FGroupes(AGroupes), FLibellesHoraires(ALibellesHoraires), FMateriels(AMateriels),
          FMatieres(AMatieres), FModifications(AModifications), FParties(AParties),
          FPersonnels(APersonnels), FPonderations(APonderations), FProfesseurs(AProfesseurs),
          FRelations(ARelations), FComposantes(AComposantes), FSalles(ASalles), FSites(ASites),
          FRequetesCours(ARequetesCours), FCoursDeRessource(ACoursDeRessource),
          FSubstituts(ASubstituts), FVisuPersonnels(AVisuPersonnels),
          FVisuRessources(AVisuRessources), FVisuDates(AVisuDates) {}

    // --- what the course is ---
    // Groups, then the classes and parts they do not cover; with Partie_UniquementClasse the
    // parts give way to their classes between angle brackets.
    QString StrCours(uint32_t ACours, TypeDomaine ADomaine, TypeChainePartieDeClasse APartie,
                     bool APourDorvane, const QString &ASeparateur,
                     bool ASansPartiesGenereesParEleve) const;
    // With AAvecOccurrences, a resource taken several times in one week as "%s (%d)".
    QString StrNomsProfsDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                          TypeModeNomEtPrenom AMode, bool AAvecOccurrences,
                                          const QString &ASeparateur) const;
    QString StrNomsPersonnelsDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                               TypeModeNomEtPrenom AMode,
                                               const QString &ASeparateur) const;
    QString StrNomsMaterielsDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                              bool AAvecOccurrences,
                                              const QString &ASeparateur) const;
    QString StrNomsSalleDeCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine,
                                          bool AAvecOccurrences, const QString &ASeparateur) const;
    QString StrMatiereDeCours(uint32_t ACours, bool ACode, bool AAvecLibelle) const;
    QString StrMatiereDArticleCours(const TypeCours &ACours, bool ACode, bool AAvecLibelle) const;
    // Only for an imposed or placed course (a child answers its father's state).
    QString StrHeureCours(uint32_t ACours, bool AFin) const;
    QString StrHorairesCours(uint32_t ACours, const QString &AMotLiaison) const;
    QString StrDescriptifCours(uint32_t ACours, const QString &AQuoi) const;
    QString StrDureeCours(uint32_t ACours) const;
    // The course's own site, else the sites of its rooms by name, each with its rooms;
    // ASites receives the site names alone.
    QString StrSitesEtSallesDeCours(uint32_t ACours, const TypeCours &AArticle,
                                    TypeDomaine ADomaine, QString &ASites) const;
    static QString StrStatutCours(TypeStatutCours AStatut);
    QString StrIdentifiantCours(uint32_t ACours) const;

    // --- its properties ---
    QString StrAbreviationModeRepartition(TypeModeRepartition AMode) const;
    QString StrAbreviationModeRepartitionDeCours(const TypeCours &ACours) const;
    // A text the user typed: blanks around it and case ignored; an empty or unknown text is
    // not recognised (false, Aucun).
    bool ModeRepartitionDAbreviation(const QString &ATexte, TypeModeRepartition &AMode) const;
    static int32_t OrdreTriModeRepartition(TypeModeRepartition AMode);
    QString StrImpressionSeancesProfsDeCours(uint32_t ACours, const TypeCours &AArticle,
                                             bool &AApplicable) const;
    QString StrImpressionMonoBlocDeCours(uint32_t ACours, const TypeCours &AArticle,
                                         bool &AApplicable, bool &ARegroupement) const;
    static QString StrModaliteDElectionCours(TypeModaliteDElection AModalite, bool ACourt);
    // AForme 0 "code (n/N)", 1 the code, 2 "n/N"; "" for another form or no alternation.
    QString StrAlternance(uint32_t AAlternance, int32_t AForme) const;
    QString StrAlternanceDeCours(uint32_t ACours, const TypeCours &AArticle, TypeDomaine ADomaine,
                                 int32_t AForme, const QString &AMarqueur) const;
    QString StrAlternanceParDefautDeCours(uint32_t ACours, const TypeCours &AArticle,
                                          TypeDomaine ADomaine, const QString &AMarqueur) const;
    QString StrPonderation(uint32_t APonderation) const;
    QString StrPonderationDeCours(uint32_t ACours, const TypeCours &AArticle, TypeDomaine ADomaine,
                                  const QString &AMarqueur) const;
    // Frequency kinds 1 to 6: weekly, fortnight A, B or Q, single half A or B.
    bool InitialiserCoursDeGenre(int32_t AGenre, TypeCours &ACours) const;
    bool StrExplicationCours(int32_t AGenre, QString &APeriode, bool &AUneSeuleMoitie,
                             QString &AExplication, TypeCours &ACours) const;
    int32_t StrExplicationCoursDeGenre(const TypeCours &ACours, bool AAbreviation,
                                       QString &APeriode, bool &AUneSeuleMoitie) const;
    QString StrPeriode(TypeGenrePeriode APeriode) const;
    QString StrAbreviationPeriode(TypeGenrePeriode APeriode) const;
    // 0 failed, 1 to place, 2 placed, 3 placed with a soft lock, 4 imposed.
    int32_t EtatAffichageCours(uint32_t ACours) const;
    int32_t EtatAffichageArticleCours(const TypeCours &ACours) const;
    // A father course: 3 when every teacher relation names a group, else 1 or 2 by whether
    // its audience is made of parts split by rule; 0 for any other course.
    int32_t ClassementCoursPere(uint32_t ACours) const;
    // The last change of the course in a week: its cancellation or substitution, unless a
    // later modification of the course.
    QString StrDateModificationCours(uint32_t ACours, uint32_t ASemaine) const;
    QString StrCauseAnnulationCours(uint32_t ACours, uint32_t ASemaine) const;
    QString StrAuteurModificationCours(uint32_t ACours, uint32_t ASemaine) const;
    QString StrDatesDomaineCours(const TypeCours &ACours) const;

private:
    struct TDernierChangement {
        bool Substitution = false;
        TDateTime Date = 0;
        TypeIndividuAuteur Auteur;
        TypeCauseAnnulationCours Cause = cacAbsence;
        TypeOperationCours Operation = opcNulle;
    };
    TDernierChangement DernierChangement(uint32_t ACours, uint32_t ASemaine) const;
    // The course's resources of one kind over the domain, in the table's name order, each
    // with its occurrences when asked.
    QString StrNomsDuGenre(uint32_t ACours, TypeDomaine ADomaine, TypeGenreRessource AGenre,
                           TypeModeNomEtPrenom AMode, bool AAvecOccurrences,
                           const QString &ASeparateur) const;
    bool EnCycle() const;
    bool MarqueurDu(uint32_t ACours, const TypeCours &AArticle, TypeDomaine ADomaine,
                    bool AAlternance, uint32_t AValeur, uint32_t ADefaut) const;

    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TParametresLibelle &FLibelles;
    TXiAlternance &FAlternances;
    TXiClasse &FClasses;
    TXiCopieUtilisateur &FCopiesUtilisateurs;
    TXiCours &FCours;
    TXiGroupe &FGroupes;
    TXiLibelleHoraire &FLibellesHoraires;
    TXiMateriel &FMateriels;
    TXiMatiere &FMatieres;
    TXiModificationCours &FModifications;
    TXiPartieDeClasse &FParties;
    TXiPersonnel &FPersonnels;
    TXiPonderation &FPonderations;
    TXiProfesseur &FProfesseurs;
    TXiRelationCoursRessource &FRelations;
    TXiRelationGroupeComposante &FComposantes;
    TXiSalle &FSalles;
    TXiSite &FSites;
    TRequetesCours &FRequetesCours;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesSubstituts &FSubstituts;
    TRequetesVisuPersonnel &FVisuPersonnels;
    TRequetesVisuRessource &FVisuRessources;
    TRequetesVisuDatesCycles &FVisuDates;
};
