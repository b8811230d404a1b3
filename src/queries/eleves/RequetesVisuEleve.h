#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/base/RequetesXi.h"
#include "queries/base/RequetesVisuIndividu.h"
#include "queries/lieux/RequetesVisuCoordonnees.h"
#include "queries/lieux/RequetesVisuVille.h"
#include "queries/personnes/RequetesVisuAuthentifiant.h"
#include "queries/personnes/RequetesVisuCivilite.h"
#include "queries/personnes/RequetesVisuPersonnel.h"
#include "queries/personnes/RequetesVisuPersonnelHistorique.h"
#include "queries/personnes/RequetesVisuProfesseur.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "queries/structure/RequetesVisuClassePrev.h"
#include "queries/structure/RequetesVisuEtablissement.h"
#include "queries/structure/RequetesVisuRegimes.h"
#include "school/base/ArgumentsBase.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Groupe.h"
#include "school/classes/MEF.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/CompagnieAssurance.h"
#include "school/eleves/Diplome.h"
#include "school/eleves/InfoMedicale.h"
#include "school/eleves/MotifDeSortie.h"
#include "school/eleves/Mutuelle.h"
#include "school/eleves/Provenance.h"
#include "school/eleves/RaisonNonCotisationMutuelle.h"
#include "school/eleves/StatutEleve.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/familles/Bourse.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/Engagement.h"
#include "school/familles/JeuCoefficient.h"
#include "school/familles/RelationBourseEleve.h"
#include "school/familles/RelationEleveEngagement.h"
#include "school/lieux/Pays.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"
#include "school/requetes/RequetesAuthentifiant.h"
#include "school/requetes/RequetesCoordonnees.h"
#include "school/requetes/RequetesDossierMedicalEleve.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesEquipePedagogique.h"
#include "school/requetes/RequetesMemoEleve.h"
#include "school/suivi/VisiteMedicale.h"
#include "school/types/GAEV.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

class TXiIdSourceIdentifiant;

// The texts of the pupils. An absent pupil gives "", except StrSexe ("G"), StrMajeurOuMineur
// ("Mineur"), the "Aucun"/"Aucune" of the previous-year, next-year and simulation texts and
// StrClasseSurAnnee ("Sans classe").
//
// Ages count calendar birthdays: one born on 29 February has his birthday on 1 March in a
// year without one. A pupil is adult from his eighteenth birthday.
//
// The resource identifiers (TXiIdSourceIdentifiant) are taken for the texts to come; no text
// reads them yet.
class TRequetesVisuEleve : public TRequetesXi, public IRequetesVisuIndividu {
    TAV_INTERFACES(TRequetesVisuEleve, TRequetesXi, IRequetesVisuIndividu)
    TAV_CLASSE(TRequetesVisuEleve, TRequetesXi)
public:
    struct TReferences {
        TParametresAnnee &Annee;
        TParametresGrille &Grille;
        TXiAutorisationSortie &AutorisationsSortie;
        TXiEleve &Eleves;
        TXiCompagnieAssurance &CompagniesAssurance;
        TXiMutuelle &Mutuelles;
        TXiRaisonNonCotisationMutuelle &RaisonsNonCotisation;
        TXiClasse &Classes;
        TXiGroupe &Groupes;
        TXiLibelleHoraire &Horaires;
        TXiMEF &MEFs;
        TXiPays &Pays;
        TXiProvenance &Provenances;
        TXiStatutEleve &Statuts;
        TXiMotifDeSortie &MotifsDeSortie;
        TXiBourse &Bourses;
        TXiRelationBourseEleve &BoursesEleves;
        TRequetesEleve &RequetesEleve;
        TRequetesVisuCoordonnees &Coordonnees;
        TRequetesVisuEtablissement &Etablissements;
        TRequetesVisuRegimes &Regimes;
        TRequetesVisuVille &Villes;
        TRequetesVisuCivilite &Civilites;
        TRequetesVisuClasse &VisuClasses;
        TRequetesVisuProfesseur &Professeurs;
        TXiRelationEleveEngagement &EngagementsEleves;
        TXiEngagement &Engagements;
        TXiRelationEleveClassePrev &ClassesPrevEleves;
        TRequetesVisuClassePrev &ClassesPrev;
        TXiSimulationRepartitionEleve &Simulations;
        TXiMatiere &Matieres;
        TXiRelationMatiereEleve &MatieresEleves;
        TXiIdSourceIdentifiant *IdSources; // not read by any text yet
    };
    explicit TRequetesVisuEleve(const TReferences &AReferences) : F(AReferences) {}

    // --- names and identity ---
    QString StrNom(const TypeEleve &AEleve, TypeModeNomEtPrenom AMode) const;
    QString StrNom(uint32_t AEleve, TypeModeNomEtPrenom AMode) const override;
    // With ATries in name order (absent pupils dropped); with AAvecEt and two numbers or
    // more, the last comma becomes " et".
    QString StrNomsEtPrenomsTableauEleves(std::span<const uint32_t> AEleves,
                                          TypeModeNomEtPrenom AMode, const QString &ASeparateur,
                                          bool ATries, bool AAvecEt) const;
    QStringList StrNomEtDateNaissance(uint32_t AEleve) const;
    QString StrCivilite(uint32_t AEleve, TypeFormatCivilite AFormat) const override;
    QString StrSexe(uint32_t AEleve) const;
    // Whole years at the present moment; "" without a date of birth.
    QString StrAge(uint32_t AEleve) const { return StrAgeALaDate(AEleve, Maintenant()); }
    QString StrAgeALaDate(uint32_t AEleve, TDateTime ADate) const;
    // -1 without a date of birth or before it.
    static int32_t AgeALaDate(TDateTime ANaissance, TDateTime ADate);
    bool EstMajeurALaDate(uint32_t AEleve, TDateTime ADate) const;
    QString StrMajeur(uint32_t AEleve) const;
    QString StrMajeurOuMineur(uint32_t AEleve) const;
    QString StrDateNaissance(uint32_t AEleve) const;
    QString StrVilleNaissance(uint32_t AEleve) const;
    QString StrPaysNaissance(uint32_t AEleve) const;
    QString StrNationalite(uint32_t AEleve) const;
    QString StrPaysNationalite(uint32_t AEleve) const;
    QString StrNumeroNational(uint32_t AEleve) const;
    // Laid out by the mask its department chooses; as stored when none fits.
    QString StrNumeroSecuriteSociale(uint32_t AEleve, bool AAvecCle) const;

    // --- address and contact ---
    QString StrAdresse1(uint32_t AEleve) const override;
    QString StrAdresse2(uint32_t AEleve) const override;
    QString StrAdresse3(uint32_t AEleve) const override;
    QString StrAdresse4(uint32_t AEleve) const override;
    QString StrCodePostal(uint32_t AEleve) const override;
    QString StrVille(uint32_t AEleve) const override;
    QString StrCodeDepartement(uint32_t AEleve) const override;
    QString StrCodeProvinceEntreParentheses(uint32_t AEleve) const override;
    QString StrProvince(uint32_t AEleve) const override;
    QString StrPays(uint32_t AEleve) const override;
    QString StrEMail(uint32_t AEleve) const;
    QString StrTelephonePortableSelonMode(uint32_t AEleve, int32_t AMode,
                                          const QString &AIndicatifReference) const;

    // --- schooling of the current year ---
    QString StrMEF(uint32_t AEleve, bool AFormation) const;
    QString StrStatut(uint32_t AEleve) const { return StrStatutSelonAnnee(AEleve, false); }
    QString StrStatutSelonAnnee(uint32_t AEleve, bool AAnneePrecedente) const;
    QString StrRedoublant(uint32_t AEleve, bool ACourt) const;
    QString StrRegime(uint32_t AEleve) const;
    QString StrRegimeSaufMasque(uint32_t AEleve, bool AMasque) const;
    // The current year's 0 falls back to the school year's bound.
    QString StrDateDebutScolarite(uint32_t AEleve, bool AAnneePrecedente) const;
    QString StrDateFinScolarite(uint32_t AEleve, bool AAnneePrecedente) const;
    // The label, then " (entry - exit)" when both bounds are the establishment's or fixed.
    QString StrAutorisationSortie(uint32_t AEleve) const;
    QString StrClasseSurAnnee(uint32_t AEleve) const;
    QString StrClasseEntreLesDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    QString StrClasse(uint32_t AEleve) const;
    // Every class between the dates, in name order, joined with ", ".
    QString StrClassesEntreLesDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
    QStringList StrNomsGroupes(uint32_t AEleve, TDateTime ADebut, TDateTime AFin, bool ANomTav,
                               TypeOptionElevesGAEV AMode) const;
    // A table of the pupil's groups, names escaped; AMode GAEV_Enlever leaves the groups of
    // variable size out, GAEV_ExistantSeulement keeps only them. "" without a group.
    QString StrHTMLGroupesEntreLesDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                                        bool ANomTav, const QString &AImageGAEV, bool AEnColonne,
                                        TypeOptionElevesGAEV AMode) const;
    QString StrProfesseursPrincipaux(uint32_t AEleve, const QString &ASeparateur) const;

    // --- entry, exit and previous year ---
    QString StrDateEntree(uint32_t AEleve) const;
    QString StrDateSortie(uint32_t AEleve) const;
    QString StrProvenance(uint32_t AEleve) const;
    QString StrMotifDeSortie(uint32_t AEleve) const;
    QString StrDernierEtablissement(uint32_t AEleve) const;
    QString StrEtablissementPrecedent(uint32_t AEleve, bool AAvecRNE, bool AAvecVille) const;
    QString StrEtablissementBase(uint32_t AEleve) const;
    QString StrNomClassePrecedente(uint32_t AEleve) const;
    QString StrMEFPrecedent(uint32_t AEleve) const;
    QString StrMEFPrecedentOuAucun(uint32_t AEleve) const;

    // --- next year and simulations ---
    QString StrMEFPrevisionnelOuAucun(uint32_t AEleve) const;
    QString StrNiveauScolairePrevisionnel(uint32_t AEleve) const;
    QString StrComportementPrevisionnel(uint32_t AEleve) const;
    QString StrAbsenteismePrevisionnel(uint32_t AEleve) const;
    QString StrMEFDeSimulation(uint32_t ASimulation, uint32_t AEleve) const;
    QString StrClasseDeSimulation(uint32_t ASimulation, uint32_t AEleve) const;
    QString StrClassePrevDeSimulation(uint32_t ASimulation, uint32_t AEleve) const;
    // The options of the simulation's year of origin, from rank 0, without election mode.
    QStringList StrOptionsDeSimulation(uint32_t ASimulation, uint32_t AEleve) const;

    // --- options: the subjects the pupil chose for a year, by rank ---
    // From rank ARangMin on; each the subject's label, then with AAvecModalite the election
    // mode "(label)" unless it is none; trimmed.
    QStringList StrOptions(uint32_t AEleve, TypeGenreAnnee AAnnee, uint32_t ARangMin,
                           bool AAvecModalite) const;
    QString StrOption(uint32_t AEleve, TypeGenreAnnee AAnnee, uint32_t ARang, bool ACode,
                      bool AAvecModalite) const;
    // The options whose rank is not among ARangs, subjects numbered from 2, joined with ", ".
    QString StrOptionsSaufRangs(uint32_t AEleve, std::span<const int32_t> ARangs,
                                TypeGenreAnnee AAnnee, bool ACode) const;

    // --- insurance, grants, commitments ---
    QString StrCompagnieAssurance(uint32_t AEleve) const;
    QString StrPoliceAssurance(uint32_t AEleve) const;
    QString StrMutuelle(uint32_t AEleve) const;
    QString StrRaisonNonCotisationMutuelle(uint32_t AEleve) const;
    QString StrCotisationMutuelle(uint32_t AEleve, bool AAvecRaison) const;
    QString StrBourses(uint32_t AEleve, bool ASurUneLigne, bool AAvecParts) const;
    // Sorted, each label once.
    QString StrEngagements(uint32_t AEleve, const QString &ASeparateur) const;
    // The commitments the pupils share; ATexteDifferent ("TelQuel" when empty) when they differ.
    QString LibelleEngagementDeTableauEleve(std::span<const uint32_t> AEleves,
                                            const QString &ATexteDifferent,
                                            const QString &ASeparateur) const;
    QString StrModificationsSiecle(uint32_t AEleve, const QString &ASeparateur) const;
    QString StrNumeroChambre(uint32_t AEleve) const;
    QString StrDortoir(uint32_t AEleve) const;
    QString StrIdentifiantSelf(uint32_t AEleve) const;

private:
    uint32_t Coordonnees(uint32_t AEleve) const;
    QString StrLibelleMEF(uint32_t AMEF, bool AFormation) const;
    static QString StrEvalCritere(TypeEvalCritere ACritere);
    QString StrOptionDeRelation(uint32_t ARelation, bool ACode, bool AAvecModalite) const;
    TypeGenreAnnee GenreAnneeDeSimulation(uint32_t ASimulation, bool &AExiste) const;

    TReferences F;
};

// The base hands the pupil query its 48 inputs; the texts read the ones of TReferences.
template <> struct TFabriqueRequetes<TRequetesVisuEleve> {
    template <class IdSources>
    static TPtr<TRequetesVisuEleve> Fabriquer(
        TParametresAnnee *AAnnee, TParametresGrille *AGrille, TXiAutorisationSortie *AAutorisations,
        TXiEleve *AEleves, TXiCompagnieAssurance *ACompagnies, TXiMutuelle *AMutuelles,
        TXiRaisonNonCotisationMutuelle *ARaisons, TXiExamenScolaire *, TXiClasse *AClasses,
        TXiGroupe *AGroupes, TXiJeuCoefficient *, TXiLibelleHoraire *AHoraires,
        TXiMatiere *AMatieres, TXiMEF *AMEFs, TXiPays *APays, TXiProvenance *AProvenances,
        TXiRelationMatiereEleve *AMatieresEleves, TXiStatutEleve *AStatuts,
        TXiMotifDeSortie *AMotifs, TXiBourse *ABourses, TXiRelationBourseEleve *ABoursesEleves,
        TRequetesCoordonnees *, TRequetesEleve *ARequetesEleve,
        TRequetesVisuCoordonnees *ACoordonnees, TRequetesVisuEtablissement *AEtablissements,
        TRequetesVisuRegimes *ARegimes, TRequetesVisuVille *AVilles,
        TRequetesVisuCivilite *ACivilites, TRequetesVisuClasse *AVisuClasses, TXiClasseHistorique *,
        TXiFiliere *, TRequetesEquipePedagogique *, TRequetesVisuProfesseur *AProfesseurs,
        TXiRelationEleveEngagement *AEngagementsEleves, TXiEngagement *AEngagements,
        TRequetesAuthentifiantEleve *, TRequetesVisuAuthentifiant *,
        TXiRelationEleveClassePrev *AClassesPrevEleves, TRequetesVisuClassePrev *AClassesPrev,
        TXiVisiteMedicale *, TRequetesVisuPersonnel *, TRequetesVisuPersonnelHistorique *,
        TXiSimulationRepartitionEleve *ASimulations, IdSources *AIdSources, TXiDiplome *,
        TRequetesMemoEleve *, TRequetesDossierMedicalEleve *, TXiInfoMedicale *) {
        using ArgumentsBase::SiReel;
        return Creer<TRequetesVisuEleve>(
            TRequetesVisuEleve::TReferences{*AAnnee,
                                            *AGrille,
                                            *AAutorisations,
                                            *AEleves,
                                            *ACompagnies,
                                            *AMutuelles,
                                            *ARaisons,
                                            *AClasses,
                                            *AGroupes,
                                            *AHoraires,
                                            *AMEFs,
                                            *APays,
                                            *AProvenances,
                                            *AStatuts,
                                            *AMotifs,
                                            *ABourses,
                                            *ABoursesEleves,
                                            *ARequetesEleve,
                                            *ACoordonnees,
                                            *AEtablissements,
                                            *ARegimes,
                                            *AVilles,
                                            *ACivilites,
                                            *AVisuClasses,
                                            *AProfesseurs,
                                            *AEngagementsEleves,
                                            *AEngagements,
                                            *AClassesPrevEleves,
                                            *AClassesPrev,
                                            *ASimulations,
                                            *AMatieres,
                                            *AMatieresEleves,
                                            SiReel<TXiIdSourceIdentifiant>(AIdSources)});
    }
};
