#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/SousMatiere.h"
#include "school/enseignements/SurMatiere.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"
#include "school/types/InfoTypeDuree.h"

#include <QHash>

#include <cstdint>
#include <span>

// The teaching of a subject or sub-subject by one teacher to one class or group: a line of
// the report card and of the statement of marks. Services form trees of at most three
// levels (whole class or group, the class parts of a whole-group service, the sub-services
// by sub-subject) whose tops are their own fathers; the links hold identifiers.
struct TypeService {
    uint32_t Ident;
    TypeGenreService GenreService;
    bool AfficherSurMatiere;
    bool AfficherSousMatiere;
    bool AfficherMoyenneSousMatiere;
    bool AfficherProfResponsable;
    bool AfficherProfSousMatiere;
    bool AfficherToutProfSurLigneResponsable;
    bool AfficherMatiereProfSurMemeLigne;
    bool AfficherMatiereSousService;
    bool AvecMoyenneMatiere;
    bool AfficherMoyenneRegroupement;
    bool AppreciationParSousService;
    bool Facultatif;
    bool Visible;
    bool EstPersonnalise;
    uint32_t IdentServicePere;
    uint32_t IdentServiceRattachement; // only a service part has one; 0 when none
    uint32_t NumeroSurMatiere;         // 0 when none
    uint32_t NumeroMatiere;            // a subject or a sub-subject, by GenreService
    uint32_t NumeroProfesseur;
    uint32_t NumeroClasse;          // 0 when none
    uint32_t NumeroGroupe;          // 0 when none
    uint32_t OrdreRegroupement;     // 0 when not set
    uint32_t OrdreDansRegroupement; // 0 when not set
    uint32_t OrdreDansReleve;       // OrdreDansReleveAucun when not placed
    TypeDuree VolumeHoraire;
    bool EstEnCoEnseignement; // its sub-services carry the co-teachers
    bool EstIssuDeCoEnseignement;
    bool VisibleDansReleve;
    bool SansNotes;

    bool EstServiceMatiere() const { return GenreService == GS_Matiere; }
    bool EstServicePartie() const { return NumeroClasse != 0 && NumeroGroupe != 0; }
    void AffecterGenreService(TypeGenreService AGenre) { GenreService = AGenre; }
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeService, TAV_CHAMP(Ident), TAV_CHAMP(GenreService), TAV_CHAMP(AfficherSurMatiere),
    TAV_CHAMP(AfficherSousMatiere), TAV_CHAMP(AfficherMoyenneSousMatiere),
    TAV_CHAMP(AfficherProfResponsable), TAV_CHAMP(AfficherProfSousMatiere),
    TAV_CHAMP(AfficherToutProfSurLigneResponsable), TAV_CHAMP(AfficherMatiereProfSurMemeLigne),
    TAV_CHAMP(AfficherMatiereSousService), TAV_CHAMP(AvecMoyenneMatiere),
    TAV_CHAMP(AfficherMoyenneRegroupement), TAV_CHAMP(AppreciationParSousService),
    TAV_CHAMP(Facultatif), TAV_CHAMP(Visible), TAV_CHAMP(EstPersonnalise),
    TAV_CHAMP(IdentServicePere), TAV_CHAMP(IdentServiceRattachement), TAV_CHAMP(NumeroSurMatiere),
    TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroClasse),
    TAV_CHAMP(NumeroGroupe), TAV_CHAMP(OrdreRegroupement), TAV_CHAMP(OrdreDansRegroupement),
    TAV_CHAMP(OrdreDansReleve), TAV_CHAMP(VolumeHoraire), TAV_CHAMP(EstEnCoEnseignement),
    TAV_CHAMP(EstIssuDeCoEnseignement), TAV_CHAMP(VisibleDansReleve), TAV_CHAMP(SansNotes))

class TXiService_Base : public TXiClientServeur<TypeService> {
    TAV_CLASSE_XI(TXiService_Base, TXiClientServeur_)
public:
    static constexpr uint32_t OrdreDansReleveAucun = 0xFFFFFFFFu;

    TXiService_Base(const TPtr<TParametresConfiguration> &AConfiguration, TXiClasse &AClasses,
                    TXiGroupe &AGroupes, TXiMatiere &AMatieres, TXiProfesseur &AProfesseurs,
                    TXiSousMatiere &ASousMatieres, TXiSurMatiere &ASurMatieres);

    // NumeroMatiere names a subject or a sub-subject through the genre association.
    void DeclarerReferencements() override;

    // The rows of the two order indexes: only the services that have a place.
    virtual TypeModeIndexation ModeIndexOrdresRegroupement(const TypeService &ARecord) const = 0;
    virtual TypeModeIndexation ModeIndexOrdreDansReleve(const TypeService &ARecord) const = 0;

protected:
    TPtr<TParametresConfiguration> FConfiguration;
    TXiClasse &FClasses;
    TXiGroupe &FGroupes;
    TXiMatiere &FMatieres;
    TXiProfesseur &FProfesseurs;
    TXiSousMatiere &FSousMatieres;
    TXiSurMatiere &FSurMatieres;
    // Attachment, !genre, father, ident.
    TIndexComparaison<TypeService> *FIndexRattachement;
    // Genre, subject, class, group, teacher: unique.
    TIndexComparaison<TypeService> *FIndexCle;
    TIndexComparaison<TypeService> *FIndexProfesseur;
    TIndexComparaison<TypeService> *FIndexGroupeClasse;
    TIndexComparaison<TypeService> *FIndexClasseGroupe;
    TIndexComparaison<TypeService> *FIndexPere; // father, genre
    TIndexComparaison<TypeService> *FIndexOrdresRegroupement;
    TIndexComparaison<TypeService> *FIndexOrdreDansReleve;
    TIndexComparaison<TypeService> *FIndexVisible;
    TIndexComparaison<TypeService> *FIndexSurMatiere;
};

// A map from a service to a set of teachers.
using TypeProfesseursParService = QHash<uint32_t, TypeEnsembleCardinal>;

class TXiService : public TXiService_Base {
    TAV_CLASSE_XI(TXiService, TXiService_Base)
public:
    using TXiService_Base::TXiService_Base;

    // A visible subject service, not placed in the statement of marks, with the display
    // settings the configuration gives at the call.
    void ValeursParDefautDe(TypeService &ARecord) const override;
    TypeModeIndexation ModeIndexOrdresRegroupement(const TypeService &ARecord) const override;
    TypeModeIndexation ModeIndexOrdreDansReleve(const TypeService &ARecord) const override;

    // Every read below answers 0, false or nothing for a missing service.

    // --- by key ---
    uint32_t NumeroService(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse,
                           uint32_t AGroupe, uint32_t AProfesseur) const;
    bool TrouverSousService(uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe,
                            uint32_t AProfesseur, uint32_t &AService) const;
    // A service part's whole-group service; 0 for any other service.
    uint32_t NumeroServiceEnGroupe(uint32_t AService) const;
    // The subject service of the service's real subject, group and teacher in AClasse.
    uint32_t NumeroServiceMatiereDansClasse(uint32_t AService, uint32_t AClasse) const;
    uint32_t NumeroServiceMemeGenreDansClasse(uint32_t AService, uint32_t AClasse) const;

    // --- fields ---
    uint32_t NumeroClasse(uint32_t AService) const;
    uint32_t NumeroGroupe(uint32_t AService) const;
    uint32_t NumeroMatiere(uint32_t AService) const;
    uint32_t NumeroProfesseur(uint32_t AService) const;
    uint32_t NumeroSurMatiere(uint32_t AService) const;
    bool AvecMoyenneMatiere(uint32_t AService) const;
    bool AfficherMoyenneSousMatiere(uint32_t AService) const;
    // The links as article numbers; 0 for identifier 0 or one no service holds.
    uint32_t NumeroServicePere(uint32_t AService) const;
    uint32_t NumeroServiceRattachement(uint32_t AService) const;
    bool LireServicePere(uint32_t AService, TypeService &APere) const;

    // --- derived values ---
    // The group for Groupe, the class for Classe, else 0.
    uint32_t NumeroRessource(uint32_t AService, TypeGenreRessource AGenre) const;
    // The group when there is one, else the class; whether the number is not 0.
    bool RessourceDuService(uint32_t AService, TypeGenreRessource &AGenre, uint32_t &ANumero) const;
    // A sub-service's mother subject; a subject service's own.
    uint32_t NumeroMatiereReelle(uint32_t AService) const;
    uint32_t NumeroMatiereReelle(const TypeService &AService) const;
    uint32_t NumeroMetaMatiere(uint32_t AService) const;
    // The top of the service's tree.
    uint32_t NumeroServicePrincipal(uint32_t AService) const;
    // The report-card placing that applies to the service in its class; false without a
    // class.
    bool OrdresDansBulletin(uint32_t AService, uint32_t &AOrdreRegroupement,
                            uint32_t &AOrdreDansRegroupement, uint32_t &ASurMatiere) const;
    uint32_t OrdreRegroupementMax(uint32_t AClasse) const;
    uint32_t OrdreDansRegroupementMax(uint32_t AClasse, uint32_t ASurMatiere) const;
    uint32_t OrdreDansReleveMax(uint32_t AClasse) const;
    uint32_t OrdreRegroupementDeLaSurMatiere(uint32_t AClasse, uint32_t ASurMatiere) const;

    // --- predicates ---
    bool EstServiceMatiere(uint32_t AService) const;
    bool EstServicePartie(uint32_t AService) const;
    bool EstServiceEnGroupe(uint32_t AService) const;
    bool EstServiceEnClasse(uint32_t AService) const;
    bool AUnServicePere(uint32_t AService) const;
    // A sub-service follows its father.
    bool EstEnCoEnseignement(uint32_t AService) const;
    bool EstSousServiceIssuDeCoEnseignement(uint32_t AService) const;
    bool EstServiceFacultatif(uint32_t AService) const;
    // The principal service's SansNotes.
    bool EstSansNotes(uint32_t AService) const;
    bool EstServiceMatiereSansNotes(uint32_t AService) const;
    bool EstServiceLVE(uint32_t AService) const;
    bool EstRattache(uint32_t AService) const;
    bool EstServiceMatiereNonRattache(uint32_t AService) const;
    // A line that takes marks itself: never a service part.
    bool EstServiceTerminal(uint32_t AService) const;
    bool EstProfesseurEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) const;
    bool EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur) const;
    bool EstCoEnseignantDuService(uint32_t AService, uint32_t AProfesseur) const;
    bool ProfesseursOntDesServices(std::span<const uint32_t> AProfesseurs) const;

    // --- selections, in index order ---
    TCardinalDynArray ServicesDeLaMatiereEtDuGenre(uint32_t AMatiere,
                                                   TypeGenreService AGenre) const;
    TCardinalDynArray ServicesDeLaMatiere(uint32_t AMatiere) const {
        return ServicesDeLaMatiereEtDuGenre(AMatiere, GS_Matiere);
    }
    TCardinalDynArray ServicesDeLaSousMatiere(uint32_t ASousMatiere) const {
        return ServicesDeLaMatiereEtDuGenre(ASousMatiere, GS_SousMatiere);
    }
    TCardinalDynArray ServicesDuGenre(TypeGenreService AGenre) const;
    TCardinalDynArray ServicesDeLaMatiereDansLaClasse(uint32_t AMatiere, uint32_t AClasse) const;
    TCardinalDynArray ServicesDuProfesseur(uint32_t AProfesseur) const;
    TCardinalDynArray ServicesDeLaSurMatiere(uint32_t ASurMatiere) const;
    TCardinalDynArray ServicesDeLaClasse(uint32_t AClasse, bool AAvecParties) const;
    TCardinalDynArray ServicesMatiereDeLaClasse(uint32_t AClasse, bool AAvecParties) const;
    TCardinalDynArray ServicesDuGroupe(uint32_t AGroupe, bool AAvecParties) const;
    TCardinalDynArray ServicesDeLaClasseDansLeGroupe(uint32_t AGroupe, uint32_t AClasse,
                                                     bool AAvecSousServices) const;
    TCardinalDynArray ServicesDuProfesseurPourLaMatiere(uint32_t AProfesseur,
                                                        uint32_t AMatiere) const;
    // A walk of every row.
    TypeEnsembleCardinal TousLesSousServicesParties() const;

    // --- trees: every climb keeps the services it met and stops on a repeat, so a damaged
    // cycle of fathers ends ---
    TypeEnsembleCardinal ServicesPeres(uint32_t AService) const;
    TypeEnsembleCardinal ServicesFils(uint32_t AService) const;
    // The children of the service's own genre, never the service itself.
    TCardinalDynArray ServicesParties(uint32_t AService) const;
    TypeEnsembleCardinal SousServices(uint32_t AService) const;
    TCardinalDynArray SousServicesEtParties(uint32_t AService) const;
    TCardinalDynArray SousServicesEtPartiesDuServicePrincipal(uint32_t AService) const;
    int32_t NombreSousServices(uint32_t AService) const;
    TypeEnsembleCardinal SousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur) const;
    // With ADuServicePrincipal, those of the principal service.
    TCardinalDynArray SousServicesEtPartiesDuProfesseur(uint32_t AService, uint32_t AProfesseur,
                                                        bool ADuServicePrincipal = false) const;
    bool ClassesDuService(uint32_t AService, uint32_t &AGroupe, TCardinalDynArray &AClasses) const;
    // The services with no ancestor among the others.
    TypeEnsembleCardinal EnleverServicesDescendants(std::span<const uint32_t> AServices) const;

    // --- attachment ---
    TypeEnsembleCardinal ServicesDeRattachement(uint32_t AService) const;
    // With ADevelopper, an attached service with sub-services stands for them.
    TypeEnsembleCardinal ServicesRattaches(uint32_t AService, bool ADevelopper) const;
    TypeEnsembleCardinal ServicesLies(uint32_t AService) const;

    // --- teachers ---
    TypeEnsembleCardinal ProfesseursDuService(uint32_t AService) const;
    // Those of the service and those of its father service.
    TypeEnsembleCardinal ProfesseursDuServiceEtDuPere(uint32_t AService) const;
    TypeEnsembleCardinal ProfesseursDuServiceEtDeSesSousServices(uint32_t AService,
                                                                 bool AAvecRattaches,
                                                                 bool AAvecResponsable) const;
    TypeEnsembleCardinal ProfesseursEnCoEnseignement(uint32_t AService,
                                                     bool AAvecResponsable) const;
    // AServices, when given, is cleared then filled.
    void CoEnseignantsParService(uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                                 TypeProfesseursParService *AServices) const;
    TypeEnsembleCardinal ServicesDuProfesseurAvecCoEnseignement(uint32_t AProfesseur) const;
    TypeEnsembleCardinal ServicesMatiereDuProfesseur(uint32_t AProfesseur) const;
    TypeEnsembleCardinal MatieresDeLaClasse(uint32_t AClasse) const;
    TypeEnsembleCardinal MatieresDuGroupe(uint32_t AGroupe) const;
    // Restricted to AClasse unless it is 0.
    TypeEnsembleCardinal MatieresDesServicesDuProfesseur(uint32_t AProfesseur,
                                                         uint32_t AClasse) const;
    TypeEnsembleCardinal ClassesDuProfesseur(uint32_t AProfesseur,
                                             bool AClassesEntieresSeulement) const;
    TypeEnsembleCardinal GroupesDuProfesseur(uint32_t AProfesseur) const;
    TypeEnsembleCardinal ServicesDesProfesseurs(uint32_t AClasse, uint32_t AGroupe,
                                                std::span<const uint32_t> AProfesseurs) const;
    TypeEnsembleCardinal
    ServicesTerminauxDesProfesseurs(uint32_t AClasse, uint32_t AGroupe,
                                    std::span<const uint32_t> AProfesseurs) const;

private:
    TCardinalDynArray Selection(const TIndexComparaison<TypeService> &AIndex,
                                const TypeService &ACle, int32_t ANombre) const;
    // The services whose father is AService, of genre AGenre, itself left out.
    TCardinalDynArray FilsDeGenre(uint32_t AService, TypeGenreService AGenre) const;
    TCardinalDynArray ServicesDuGroupeEtClasse(uint32_t AGroupe, uint32_t AClasse) const;
    TypeEnsembleCardinal MatieresReelles(const TCardinalDynArray &AServices) const;
    // The subject service a service belongs to, for co-teaching.
    uint32_t ServiceMatiereDe(uint32_t AService) const;
};
