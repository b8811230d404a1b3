#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/base/RequetesXi.h"
#include "queries/base/RequetesVisuIndividu.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/lieux/RequetesVisuJour.h"
#include "queries/personnes/RequetesVisuAuthentifiant.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "queries/personnes/RequetesVisuInspecteurPedagogique.h"
#include "queries/personnes/RequetesVisuProfesseurHistorique.h"
#include "queries/personnes/RequetesVisuProfils.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/Matiere.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationProfMatiere.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/Grade.h"
#include "school/lieux/Ville.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Discipline.h"
#include "school/personnels/ModaliteAffectation.h"
#include "school/personnels/ModaliteService.h"
#include "school/personnels/NatureSupport.h"
#include "school/personnels/Statut.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/professeurs/RelationProfesseurEtablissementVS.h"
#include "school/requetes/EquipierEquipePedagogique.h"
#include "school/requetes/RequetesAuthentifiant.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesEquipePedagogique.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The texts of the school's teachers: names, identity, career, contact details, subjects and
// disciplines, credentials, timetable wishes, service quotas, homework-book consultation and
// half-board days. A teacher number that names no row gives "", except StrMaxDemiJournees
// ("0-0", the wishes of nobody) and StrJoursDemiPension ("Aucun").
class TRequetesVisuProfesseur : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuProfesseur, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuProfesseur, TRequetesXi)
public:
    TRequetesVisuProfesseur(
        TParametresGrille &AGrille, TXiProfesseur &AProfesseurs, TXiDiscipline &ADisciplines,
        TXiEtablissement &AEtablissements, TXiGrade &AGrades, TXiLibelleHoraire &AHoraires,
        TXiMatiere &AMatieres, TXiModaliteService &AModalitesService,
        TXiModaliteAffectation &AModalitesAffectation,
        TXiRelationProfesseurDiscipline &ADisciplinesProfesseurs,
        TXiRelationProfesseurEtablissementVS &AEtablissementsProfesseurs, TXiVille &AVilles,
        TXiStatut &AStatuts, TXiJourDeCycle &AJoursDeCycle, TXiRelationProfAHE &AAHE,
        TXiFonctionProf &AFonctions, TXiNatureSupport &ANaturesSupport,
        TXiRelationProfMatiere &AMatieresProfesseurs,
        TRequetesAuthentifiantProfesseur &AAuthentifiants, TRequetesContraintes &AContraintes,
        TRequetesEquipePedagogique &AEquipes, TRequetesCoursDeRessource &ACoursDeRessource,
        TRequetesVisuCoordonnees &ACoordonnees, TRequetesVisuCivilite &ACivilites,
        TRequetesVisuInspecteurPedagogique &AInspecteurs, TRequetesVisuAuthentifiant &AVisuAuth,
        TRequetesVisuProfils &, TRequetesVisuJour &AJours, TRequetesVisuProfesseurHistorique &)
        : FGrille(AGrille), FProfesseurs(AProfesseurs), FDisciplines(ADisciplines),
          FEtablissements(AEtablissements), FGrades(AGrades), FHoraires(AHoraires),
          FMatieres(AMatieres), FModalitesService(AModalitesService),
          FModalitesAffectation(AModalitesAffectation),
          FDisciplinesProfesseurs(ADisciplinesProfesseurs),
          FEtablissementsProfesseurs(AEtablissementsProfesseurs), FVilles(AVilles),
          FStatuts(AStatuts), FJoursDeCycle(AJoursDeCycle), FAHE(AAHE), FFonctions(AFonctions),
          FNaturesSupport(ANaturesSupport), FMatieresProfesseurs(AMatieresProfesseurs),
          FAuthentifiants(AAuthentifiants), FContraintes(AContraintes), FEquipes(AEquipes),
          FCoursDeRessource(ACoursDeRessource), FCoordonnees(ACoordonnees), FCivilites(ACivilites),
          FInspecteurs(AInspecteurs), FVisuAuth(AVisuAuth), FJours(AJours) {}

    // --- names: one first name, so MNP_2eme_Prenom and MNP_3eme_Prenom give "" ---
    QString StrNom(const TypeProfesseur &AProfesseur, TypeModeNomEtPrenom AMode) const;
    QString StrNom(uint32_t AProfesseur, TypeModeNomEtPrenom AMode) const override;
    QString StrNomDefaut(uint32_t AProfesseur) const { return StrNom(AProfesseur, MNP_Nom); }
    QString StrPrenom(uint32_t AProfesseur) const { return StrNom(AProfesseur, MNP_1er_Prenom); }
    QString StrCivilite(uint32_t AProfesseur, TypeFormatCivilite AFormat) const override;
    // One entry per number, "" for a number that names no teacher.
    QStringList TableauNomsEtPrenoms(std::span<const uint32_t> AProfesseurs,
                                     TypeModeNomEtPrenom AMode) const;
    // In the given order, empty names kept (a missing teacher leaves its separator).
    QString StrNomsEtPrenoms(std::span<const uint32_t> AProfesseurs, TypeModeNomEtPrenom AMode,
                             const QString &ASeparateur) const;
    // In name, first-name order; numbers that name no teacher are dropped.
    QString StrNomsEtPrenomsTries(std::span<const uint32_t> AProfesseurs, TypeModeNomEtPrenom AMode,
                                  const QString &ASeparateur) const;

    // --- identity, career and references ---
    QString StrAbreviation(uint32_t AProfesseur) const;
    QString StrInfos(uint32_t AProfesseur) const;
    QString StrCommentaire(uint32_t AProfesseur) const;
    QString StrNomJeuneFille(uint32_t AProfesseur) const;
    QString StrNumeroInsee(uint32_t AProfesseur) const;
    QString StrDiplome(uint32_t AProfesseur) const;
    // Short dates; "" for 0.
    QString StrDateNaissance(uint32_t AProfesseur) const;
    QString StrDateGrade(uint32_t AProfesseur) const;
    QString StrDateEntreeEchelon(uint32_t AProfesseur) const;
    QString StrDateAffectation(uint32_t AProfesseur) const;
    QString StrDateInspection(uint32_t AProfesseur) const;
    // "" for 0.
    QString StrEchelon(uint32_t AProfesseur) const;
    // Two decimals with the locale's separator, 0 included.
    QString StrNoteInspection(uint32_t AProfesseur) const;
    QString StrVilleNaissance(uint32_t AProfesseur) const;
    QString StrGrade(uint32_t AProfesseur) const;
    QString StrModaliteService(uint32_t AProfesseur) const;
    QString StrModaliteAffectation(uint32_t AProfesseur) const;
    QString StrStatut(uint32_t AProfesseur) const;
    QString StrFonction(uint32_t AProfesseur) const;
    QString StrNatureSupport(uint32_t AProfesseur) const;
    QString StrMatierePreferee(uint32_t AProfesseur) const;
    QString StrSupport(uint32_t AProfesseur) const;
    QString StrInspecteur(uint32_t AProfesseur, TypeModeNomEtPrenom AMode) const;

    // --- contact details, through the teacher's contact row ---
    QString StrAdresse1(uint32_t AProfesseur) const override;
    QString StrAdresse2(uint32_t AProfesseur) const override;
    QString StrAdresse3(uint32_t AProfesseur) const override;
    QString StrAdresse4(uint32_t AProfesseur) const override;
    QString StrCodePostal(uint32_t AProfesseur) const override;
    QString StrVille(uint32_t AProfesseur) const override;
    QString StrCodeDepartement(uint32_t AProfesseur) const override;
    QString StrCodeProvinceEntreParentheses(uint32_t AProfesseur) const override;
    QString StrProvince(uint32_t AProfesseur) const override;
    QString StrPays(uint32_t AProfesseur) const override;
    QString StrTelephoneFixe(uint32_t AProfesseur, bool AFormate) const;
    QString StrTelephoneFixeSelonMode(uint32_t AProfesseur, int32_t AMode,
                                      const QString &AIndicatifReference) const;
    QString StrTelephonePortableSelonMode(uint32_t AProfesseur, int32_t AMode,
                                          const QString &AIndicatifReference) const;
    QString StrIndicatifTelPortable(uint32_t AProfesseur) const;
    QString StrEMail(uint32_t AProfesseur) const;

    // --- subjects and disciplines ---
    // The subjects of the teacher's courses of the kinds AStatuts over the year (and of his
    // teaching services with AAvecServices), in label then code order, empty labels skipped.
    QString StrMatieres(uint32_t AProfesseur, TypeEnsembleStatut AStatuts,
                        bool AAvecServices) const;
    // The teacher's subjects in a class's team over the year. AAvecCoursHistoriques chooses
    // the course kinds handed to the team: the stored sets 10 (councils and historical
    // courses) when true, 8 (historical courses) when false.
    QString StrMatieresParClasse(uint32_t AProfesseur, uint32_t AClasse,
                                 bool AAvecPartiesDeLaClasse,
                                 TypeEquipiersEquipePedagogique AEquipiers,
                                 bool AAvecCoursHistoriques) const;
    // The subjects of the teacher's subject links, label then code order, empty labels kept.
    QString StrMatieresRelation(uint32_t AProfesseur) const;
    // One text per discipline link, in the links' order (TXiDiscipline::LibelleSelonForme).
    QStringList TableauDisciplines(uint32_t AProfesseur, int32_t AMode,
                                   const QString &ASeparateur) const;
    QStringList TableauDisciplinesDefaut(uint32_t AProfesseur) const {
        return TableauDisciplines(AProfesseur, 2, QStringLiteral("   "));
    }
    QString StrDisciplines(uint32_t AProfesseur, int32_t AMode, const QString &ASeparateur,
                           const QString &ASeparateurListe) const;
    QString StrDisciplinesLibelles(uint32_t AProfesseur) const {
        return StrDisciplines(AProfesseur, 1, QStringLiteral(" "), QStringLiteral(", "));
    }
    QString StrDisciplinesNomsEtLibelles(uint32_t AProfesseur) const {
        return StrDisciplines(AProfesseur, 2, QStringLiteral(" "), QStringLiteral(", "));
    }
    QString StrDisciplinesNomsEtLibellesEspaces(uint32_t AProfesseur) const {
        return StrDisciplines(AProfesseur, 2, QStringLiteral("   "), QStringLiteral(", "));
    }
    QString StrDisciplinesLibellesOuNoms(uint32_t AProfesseur) const {
        return StrDisciplines(AProfesseur, 4, QStringLiteral(" "), QStringLiteral(", "));
    }
    QString StrDisciplineRecrutement(uint32_t AProfesseur) const;

    // The names of the establishments related to the teacher that still exist, joined with
    // ", "; "Etablissement indéfini" when none.
    QString StrEtablissements(uint32_t AProfesseur) const;

    // --- credentials (the default record when the teacher has none) ---
    QString StrLogin(uint32_t AProfesseur) const;
    QString StrLoginENT(uint32_t AProfesseur) const;
    QString StrLoginImportENT(uint32_t AProfesseur) const;
    QString StrMotDePasse(uint32_t AProfesseur, bool ARespecterMasque) const;
    bool EstMotDePasseMasque(uint32_t AProfesseur) const;

    // --- timetable wishes, quotas, homework book, half-board ---
    // "*" for 0; whole hours as the bare number; whole sequences as their number when
    // durations are written in sequences; else the duration tool's text.
    QString StrDureePlaces(uint32_t APlaces) const;
    QString StrMaxHeures(uint32_t AProfesseur) const;
    // 8 shows as "*".
    QString StrMaxDemiJournees(uint32_t AProfesseur) const;
    QString StrJoursLibres(uint32_t AProfesseur) const;
    // "days>=time" and "days<=time", or "*" for a half without a wish.
    QString StrJoursEcourtes(uint32_t AProfesseur) const;
    QString StrQuotiteService(uint32_t AProfesseur) const;
    QString StrQuotiteServiceRendu(uint32_t AProfesseur) const;
    QString StrDureeAHEEtablissement(uint32_t AProfesseur) const;
    QString StrDureeAHEAcademie(uint32_t AProfesseur) const;
    QString StrConsultationCahiersDeTextes(const TypeProfesseur &AProfesseur, double ADate) const;
    QString StrConsultationCahiersDeTextes(uint32_t AProfesseur, double ADate) const;
    // "Aucun" without a half-board day, "Tous" with every concerned day of the cycle (both
    // leave AUniforme true); otherwise AUniforme false and the days with ADetail, else
    // "count/total".
    QString StrJoursDemiPension(uint32_t AProfesseur, bool &AUniforme, bool ADetail) const;

    // The wish texts, shared with the classes' display query.
    static QString TexteMaxDemiJournees(const TypeContraintesRessource &AContraintes);
    QString TexteMaxHeures(const TypeContraintesRessource &AContraintes) const;
    QString TexteJoursEcourtes(const TypeContraintesRessource &AContraintes) const;

private:
    uint32_t Coordonnees(uint32_t AProfesseur) const;
    QString Duree(TypeDuree ADuree) const;
    QString Login(uint32_t AProfesseur, TypeGenreAuthentifiant AGenre) const;

    TParametresGrille &FGrille;
    TXiProfesseur &FProfesseurs;
    TXiDiscipline &FDisciplines;
    TXiEtablissement &FEtablissements;
    TXiGrade &FGrades;
    TXiLibelleHoraire &FHoraires;
    TXiMatiere &FMatieres;
    TXiModaliteService &FModalitesService;
    TXiModaliteAffectation &FModalitesAffectation;
    TXiRelationProfesseurDiscipline &FDisciplinesProfesseurs;
    TXiRelationProfesseurEtablissementVS &FEtablissementsProfesseurs;
    TXiVille &FVilles;
    TXiStatut &FStatuts;
    TXiJourDeCycle &FJoursDeCycle;
    TXiRelationProfAHE &FAHE;
    TXiFonctionProf &FFonctions;
    TXiNatureSupport &FNaturesSupport;
    TXiRelationProfMatiere &FMatieresProfesseurs;
    TRequetesAuthentifiantProfesseur &FAuthentifiants;
    TRequetesContraintes &FContraintes;
    TRequetesEquipePedagogique &FEquipes;
    TRequetesCoursDeRessource &FCoursDeRessource;
    TRequetesVisuCoordonnees &FCoordonnees;
    TRequetesVisuCivilite &FCivilites;
    TRequetesVisuInspecteurPedagogique &FInspecteurs;
    TRequetesVisuAuthentifiant &FVisuAuth;
    TRequetesVisuJour &FJours;
};
