#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresVieScolaire.h"

#include <QString>
#include <cstdint>

class TParametresAnnee;
class TRequetesCoursDeRessource;
class TRequetesDestinataire;
class TRequetesEleve;
class TRequetesPersonnel;
class TRequetesStage;
class TXiDocJointEtablissement;
class TXiEquipePedagogiquePersonnalisee;
class TXiInternetActualite;
class TXiInternetActualiteContenu;
class TXiInternetActualiteReponse;
class TXiInternetRelationActualiteDocJointEtablissement;
class TXiInternetRelationActualitePublicEntite;
class TXiInternetRelationActualitePublicIndividu;
class TXiRelationEleveResponsable;
class TXiRelationPersonnelRessource;

// Which news items reach a reader, how many are new for him, what kind each is (an
// information: one content to read; a survey: questions only), who answered, and what is
// attached. A news item stays current after its last day when that day is the year's last
// date. Nothing raises: a missing row gives 0, false or an empty answer.
class TRequetesInternetActualite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesInternetActualite, TRequetesViVUR)
public:
    TRequetesInternetActualite(
        TXiInternetActualite &AActualites, TXiInternetActualiteReponse &AReponses,
        TXiInternetRelationActualitePublicEntite &APublicsEntites,
        TXiInternetRelationActualitePublicIndividu &APublicsIndividus,
        TRequetesEleve &ARequetesEleve, TXiRelationPersonnelRessource &ARelationsPersonnels,
        TRequetesCoursDeRessource &ARequetesCoursDeRessource, TParametresAnnee &AAnnee,
        TRequetesStage &ARequetesStage, TXiRelationEleveResponsable &ARelationsResponsables,
        TRequetesPersonnel &ARequetesPersonnel, TRequetesDestinataire &ARequetesDestinataire,
        TXiInternetActualiteContenu &AContenus,
        TXiInternetRelationActualiteDocJointEtablissement &ADocumentsContenus,
        TXiDocJointEtablissement &ADocuments,
        TXiEquipePedagogiquePersonnalisee &AEquipesPersonnalisees)
        : FActualites(AActualites), FReponses(AReponses), FPublicsEntites(APublicsEntites),
          FPublicsIndividus(APublicsIndividus), FRequetesEleve(ARequetesEleve),
          FRelationsPersonnels(ARelationsPersonnels),
          FRequetesCoursDeRessource(ARequetesCoursDeRessource), FAnnee(AAnnee),
          FRequetesStage(ARequetesStage), FRelationsResponsables(ARelationsResponsables),
          FRequetesPersonnel(ARequetesPersonnel), FRequetesDestinataire(ARequetesDestinataire),
          FContenus(AContenus), FDocumentsContenus(ADocumentsContenus), FDocuments(ADocuments),
          FEquipesPersonnalisees(AEquipesPersonnalisees) {}

    // The news items reaching the reader through the entity publics of his kind; APublieesSeules
    // keeps those published and current at ADate (0: today). APupil names the pupil through
    // whom a parent or an internship master is reached.
    TCardinalDynArray ActualitesParEntitesPourIndividu(uint32_t AIndividu,
                                                       TypeGenreInternetIndividu AGenre,
                                                       bool APublieesSeules, TDateTime ADate,
                                                       uint32_t AEleve) const;
    TCardinalDynArray IndividusDePublicEntite(uint32_t APublic) const;
    TCardinalDynArray IndividusDActualiteParEntites(uint32_t AActualite,
                                                    TypeGenreInternetIndividu AGenre) const;
    bool APlusieursDestinataires(uint32_t AActualite) const;
    int32_t NombreActualitesNonLues(uint32_t AIndividu, TypeGenreIndividuAuteur AGenre) const;
    // Adds the teachers and staff the news item reaches, when it is current today.
    void ProfesseursEtPersonnelsDestinataires(uint32_t AActualite,
                                              TypeEnsembleCardinal &AProfesseurs,
                                              TypeEnsembleCardinal &APersonnels) const;

    bool EstInformation(uint32_t AActualite) const;
    bool EstInformationSansAR(uint32_t AActualite) const;
    bool EstInformationAvecAR(uint32_t AActualite) const;
    bool EstSondage(uint32_t AActualite) const;
    bool EstSondageAnonyme(uint32_t AActualite) const;

    // Of the reader's own publics, those current at ADate (0: today) he has not deleted.
    TypeListeCardinal ActualitesPublieesDIndividu(uint32_t AIndividu,
                                                  TypeGenreInternetIndividu AGenre,
                                                  TDateTime ADate) const;
    TCardinalDynArray InformationsNonLuesDIndividu(uint32_t AIndividu,
                                                   TypeGenreInternetIndividu AGenre) const;
    TCardinalDynArray SondagesNonLusDIndividu(uint32_t AIndividu,
                                              TypeGenreInternetIndividu AGenre) const;

    bool ADesReponses(uint32_t AActualite) const;
    bool EstRepondueParIndividu(uint32_t AActualite, TypeGenreInternetIndividu AGenre,
                                uint32_t AIndividu) const;
    TCardinalDynArray RepondantsDActualite(uint32_t AActualite,
                                           TypeGenreInternetIndividu AGenre) const;
    TypeListeCardinal PublicsSansReponse(uint32_t AActualite) const;
    uint32_t ReponseDIndividu(uint32_t AContenu, TypeGenreInternetIndividu AGenre,
                              uint32_t AIndividu) const;

    // Whether the document is attached to a content of a news item created, the time of day
    // dropped, within [APremier, ADernier].
    bool DocumentJointAActualiteDePeriode(uint32_t ADocument, TDateTime APremier,
                                          TDateTime ADernier) const;
    // Content by content; a document of two contents comes twice.
    TCardinalDynArray DocumentsJointsDActualite(uint32_t AActualite) const;
    QString LibellesDocumentsJointsDActualite(uint32_t AActualite) const;

    // Published and current at ADate.
    bool EstPublieeEtCourante(uint32_t AActualite, TDateTime ADate) const;

private:
    // Information: one content of AvecAR or SansAR; survey: questions only; neither else.
    enum class TGenreActualite { Aucun, InformationAvecAR, InformationSansAR, Sondage };
    TGenreActualite GenreDActualite(uint32_t AActualite) const;

    TXiInternetActualite &FActualites;
    TXiInternetActualiteReponse &FReponses;
    TXiInternetRelationActualitePublicEntite &FPublicsEntites;
    TXiInternetRelationActualitePublicIndividu &FPublicsIndividus;
    TRequetesEleve &FRequetesEleve;
    [[maybe_unused]] TXiRelationPersonnelRessource &FRelationsPersonnels;
    TRequetesCoursDeRessource &FRequetesCoursDeRessource;
    TParametresAnnee &FAnnee;
    TRequetesStage &FRequetesStage;
    TXiRelationEleveResponsable &FRelationsResponsables;
    TRequetesPersonnel &FRequetesPersonnel;
    TRequetesDestinataire &FRequetesDestinataire;
    TXiInternetActualiteContenu &FContenus;
    TXiInternetRelationActualiteDocJointEtablissement &FDocumentsContenus;
    TXiDocJointEtablissement &FDocuments;
    TXiEquipePedagogiquePersonnalisee &FEquipesPersonnalisees;
};
