#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/MappingCardinal.h"
#include "core/dates/Times.h"
#include "school/cours/Cours.h"
#include "school/cours/DiagnostiqueExportCours.h"
#include "school/cours/DomainePar.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/StatusExportationDorvane.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/MatiereDuree.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct TypeDateEffet;
struct TypeRelationCoursRessource;
class TParametresAnnee;
class TParametresGrille;
class TRequetesAlternance;
class TRequetesCours;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesMatiere;
class TRequetesModalite;
class TRequetesPlaces;
class TRequetesProfesseur;
class TRequetesRessource;
class TRequetesSalle;
class TXiAnnulationCours;
class TXiCalendrier;
class TXiClasse;
class TXiEquipePedagogiquePersonnalisee;
class TXiEtablissementBase;
class TXiGroupe;
class TXiMatiere;
class TXiAlternance;
class TXiPartieDeClasse;
class TXiPonderation;
class TXiProfesseur;
class TXiRelationClassePP;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;
class TXiRelationGroupeComposante;
class TXiRelationMatiereMatiereGEP;
class TXiRelationProfMatiere;
class TXiRelationSalles;
class TXiSalle;
class TXiService;

// What the courses of a resource read, none of it owned. A pointer is an object not in the
// base yet, or one of a higher folder (the modality and subject queries).
struct TReferencesCoursDeRessource {
    TParametresAnnee &Annee;
    TParametresGrille &Grille;
    TXiRelationCoursRessource &RelationsCours;
    TXiRelationGroupeComposante &Compositions;
    TXiRelationCoursSubstitut &Substituts;
    TXiRelationMatiereMatiereGEP &MatieresGEP;
    TXiRelationClassePP &ProfesseursPrincipaux;
    TXiClasse &Classes;
    TXiCours &Cours;
    TXiGroupe &Groupes;
    TXiMatiere &Matieres;
    TXiAlternance &Alternances;
    TXiSalle &Salles;
    TXiProfesseur &Professeurs;
    TXiRelationSalles &RelationsSalles;
    TXiPartieDeClasse &Parties;
    TXiPonderation &Ponderations;
    TXiAnnulationCours &Annulations;
    TXiEtablissementBase &Etablissements;
    TXiCalendrier &Calendriers;
    TXiService &Services;
    TXiRelationProfMatiere &ProfesseursMatieres;
    TXiEquipePedagogiquePersonnalisee &Equipes;
    TRequetesPlaces &Places;
    TRequetesRessource &Ressources;
    TRequetesCours &RequetesCours;
    TRequetesAlternance &RequetesAlternance;
    TRequetesDomaines &Domaines;
    TRequetesEleve &Eleves;
    TRequetesGroupe &RequetesGroupe;
    TRequetesModalite *Modalites = nullptr;
    TRequetesMatiere *RequetesMatiere = nullptr;
    TRequetesProfesseur &RequetesProfesseur;
    TRequetesSalle &RequetesSalle;
};

// A course's relations read once, in index order (genre, resource, number), for the
// questions asked again and again of the same course; valid while the base does not change.
class TRelationsLuesDuCours {
public:
    void Lire(const TXiRelationCoursRessource &ARelations, uint32_t ACours);
    uint32_t Cours() const { return FCours; }
    // As TXiRelationCoursRessource::DomaineDeRessourceDansCours.
    TypeDomaine DomaineDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                   TypeDomaine ADomaine) const;
    // The resources of the genre whose relation meets ADomaine, added to AEnsemble.
    void AjouterRessources(TypeEnsembleCardinal &AEnsemble, TypeGenreRessource AGenre,
                           TypeDomaine ADomaine) const;

private:
    uint32_t FCours = 0;
    std::vector<const TypeRelationCoursRessource *> FLignes;
};

// A child course and how many relations its resource has with it.
struct TypeCoursEtNombre {
    uint32_t Cours;
    int32_t Nombre;
    friend bool operator==(const TypeCoursEtNombre &, const TypeCoursEtNombre &) = default;
};

// Which courses a resource attends over weeks, and whether a resource takes part in a
// course. A resource is first widened into the resources occupied with it (the resource
// queries' RessourcesConcernees); a pupil, a guardian, a subject or a partition widens to
// nothing, so every answer for them is empty. Computed from the tables at each call.
class TRequetesCoursDeRessource : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCoursDeRessource, TRequetesViVUR)
public:
    explicit TRequetesCoursDeRessource(const TReferencesCoursDeRessource &AReferences)
        : F(AReferences) {}

    // --- courses of a resource ---
    // The courses of the resource and of those occupied with it (its groups never) whose
    // relation meets the domain, of a status in AStatuts and of a parentage not excluded.
    TypeEnsembleCardinal CoursDeRessource(const TypeDateEffet &ADateEffet,
                                          TypeGenreRessource AGenre, uint32_t ANumero,
                                          TypeDomaine ADomaine, TypeEnsembleStatut AStatuts,
                                          TypeParentesCours AParentesExclues, bool ASansParents,
                                          bool ASansSousRessources) const;
    // The same into ACours, replaced; its storage is reused, so repeated calls allocate
    // nothing once it is large enough.
    void CoursDeRessource(TypeEnsembleCardinal &ACours, const TypeDateEffet &ADateEffet,
                          TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                          TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
                          bool ASansParents, bool ASansSousRessources) const;
    // With AFamilleSalles a room brings its whole room family.
    TypeListeGenreRessourceEtNumero RessourcesAssocieesAvecSalles(const TypeDateEffet &ADateEffet,
                                                                  TypeGenreRessource AGenre,
                                                                  uint32_t ANumero,
                                                                  bool AFamilleSalles,
                                                                  bool AAvecSousRessources) const;
    // A group stands for its components, or with AGroupesSeulement for itself alone.
    TypeEnsembleCardinal RelationsDeRessource(const TypeDateEffet &ADateEffet,
                                              TypeGenreRessource AGenre, uint32_t ANumero,
                                              TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                                              bool AFamilleSalles, bool AAvecSousRessources,
                                              bool AGroupesSeulement) const;
    TypeEnsembleCardinal CoursDesRelationsDeRessource(const TypeDateEffet &ADateEffet,
                                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                                      TypeEnsembleStatut AStatuts,
                                                      TypeDomaine ADomaine,
                                                      bool AFamilleSalles) const;
    // Per course, the weeks of ADomaine its relations with the resource hold.
    std::unique_ptr<TDomainePar<uint32_t>>
    DomainesDesCoursDeRessource(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                uint32_t ANumero, TypeEnsembleStatut AStatuts, TypeDomaine ADomaine,
                                bool AFamilleSalles) const;
    // The calendars of its normal courses that are not fathers.
    TypeEnsembleCardinal CalendriersDeRessource(const TypeDateEffet &ADateEffet,
                                                TypeGenreRessource AGenre, uint32_t ANumero,
                                                TypeDomaine ADomaine) const;
    // Adds to AEnsembles (emptied first with AVider) the resources of genre AGenreVoulu that
    // the course gathers in the weeks of ADomaine where the resource, or one occupied with
    // it, takes part. For classes and parts, AEnsembles also gets the groups, classes and
    // parts of the course; a group's components are then added, or with ASansComposantes
    // removed.
    void RemplirRessourcesDuCours(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenreVoulu,
                                  bool ASansComposantes, uint32_t ACours, TypeGenreRessource AGenre,
                                  uint32_t ANumero, bool ASansSousRessources, bool ASansParents,
                                  bool ASansGroupes, bool ASalleLocale, TypeDomaine ADomaine,
                                  bool AVider, TypeEnsemblesRessources &AEnsembles) const;
    // The same over the course's relations read once, for the resources occupied with the
    // resource (RessourcesConcernees) found once by a caller asking it of many courses.
    void RemplirRessourcesDuCours(const TypeListeGenreRessourceEtNumero &AAssociees,
                                  TypeGenreRessource AGenreVoulu, bool ASansComposantes,
                                  const TRelationsLuesDuCours &ARelations, TypeDomaine ADomaine,
                                  bool AVider, TypeEnsemblesRessources &AEnsembles) const;

    // --- presence of a resource in a course ---
    // The first relation of the resource with the course meeting the domain, AExclues left
    // out; false with 0 when none.
    bool TrouverRelationDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                  TypeDomaine ADomaine, std::span<const uint32_t> AExclues,
                                  uint32_t &ARelation) const;
    // The course is tested with the resource alone; with AAvecAssociees its children are
    // tested with the resource and, for a class, its parts, for a part, its class.
    bool EstRessourceDuCoursAvecRelation(uint32_t &ARelation, TypeGenreRessource AGenre,
                                         uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine,
                                         bool AAvecAssociees,
                                         std::span<const uint32_t> AExclues = {}) const;
    bool EstRessourceDuCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                             TypeDomaine ADomaine, bool AAvecAssociees,
                             std::span<const uint32_t> AExclues = {}) const;
    // AEtendu widens upward and downward (a room neither way; with
    // ASansSousRessourcesSaufClasse only a class downward); with AAvecFils a father is
    // tested through its children.
    bool EstRessourceDuCoursEtenduAvecRelation(const TypeDateEffet &ADateEffet, uint32_t &ARelation,
                                               TypeGenreRessource AGenre, uint32_t ANumero,
                                               uint32_t ACours, TypeDomaine ADomaine, bool AEtendu,
                                               bool ASansSousRessourcesSaufClasse, bool AAvecFils,
                                               std::span<const uint32_t> AExclues = {}) const;
    bool EstRessourceDuCoursEtendu(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                   uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine,
                                   bool AEtendu, bool ASansSousRessourcesSaufClasse, bool AAvecFils,
                                   std::span<const uint32_t> AExclues = {}) const;
    // The first resource occupied with it, of a genre not in AGenresIgnores, found in the
    // course.
    bool TrouverRessourceAssocieeDansCours(const TypeDateEffet &ADateEffet, uint32_t &ARelation,
                                           uint32_t ACours, uint32_t ANumero,
                                           TypeGenreRessource AGenre, TypeDomaine ADomaine,
                                           bool AAvecSousRessources, bool AAvecParents,
                                           bool AAvecGroupes, bool AFamilleSalles,
                                           TypeGenresRessource AGenresIgnores,
                                           std::span<const uint32_t> AExclues = {}) const;
    // The most relations it has with the course in one week of the domain; with AAvecLiees
    // a linked part, or a room below it, counts as the resource.
    int32_t NombreOccurrencesDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                       TypeDomaine ADomaine, bool AAvecLiees,
                                       std::span<const uint32_t> AExclues = {}) const;
    // Neither it nor, for a class, its parts, for a part, its class, is in the course; a
    // resource of several occurrences never counts as present.
    bool RessourceAbsenteDuCours(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                 uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine) const;
    bool RessourcesAbsentesDuCours(const TypeDateEffet &ADateEffet,
                                   std::span<const TypeGenreRessourceEtNumero> ARessources,
                                   int32_t ADernier, uint32_t ACours, TypeDomaine ADomaine) const;
    bool RessourcePresenteSurToutLeDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                           uint32_t ACours, TypeDomaine ADomaine) const;
    // A room counts the rooms and groups below it too.
    int32_t NombreRelationsDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                     TypeDomaine ADomaine) const;
    bool RessourcePlusieursFoisDansCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                         uint32_t ACours, TypeDomaine ADomaine,
                                         int32_t &ANombre) const;
    // Over all weeks, the course or one of its children.
    bool CoursOuFilsAvecGenre(uint32_t ACours, TypeGenreRessource AGenre) const;
    // Per child holding the resource (or its class, or one of its parts), its relations
    // with the child meeting the domain.
    QList<TypeCoursEtNombre> FilsDuCoursAvecRessource(const TypeDateEffet &ADateEffet,
                                                      uint32_t ACours, TypeGenreRessource AGenre,
                                                      uint32_t ANumero, TypeDomaine ADomaine) const;
    // A father whose children do not take over the resource: a teacher, room or equipment
    // by counts, another resource by its presence in some child.
    bool RessourceNonRepartieDansFils(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                      uint32_t ANumero, uint32_t ACours,
                                      TypeDomaine ADomaine) const;
    // The periods of the father's calendar over which the resource is not handed down.
    TypeDomaine DomaineNonRepartiDansFils(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                          TypeGenreRessource AGenre, uint32_t ANumero) const;
    bool CoursPereAvecRessourceNonRepartie(uint32_t ACours, bool AAvecSalles,
                                           TypeDomaine ADomaine) const;
    // The calculation window's name for it: true keeps the father course out of the
    // extraction while the window is open.
    bool TesterRessourcesCoursPere(uint32_t ACours, bool AAvecSalles, TypeDomaine ADomaine) const {
        return CoursPereAvecRessourceNonRepartie(ACours, AAvecSalles, ADomaine);
    }
    // ACours is the record's own number: a father's record holds no father of its own.
    bool CoursPereNonRepartiOuCloture(uint32_t ACours, const TypeCours &ARecord,
                                      bool AAvecCalendrier, TypeDomaine ADomaine) const;
    // For a class or a part: bit 0, it attends one of the courses without any group holding
    // it; bit 1, with one. AGroupe is the one group met with it, or 0. Any relation of the
    // key that meets the domain counts. Another genre answers 1.
    uint8_t PresenceAvecGroupesDansCours(TypeGenreRessource AGenre, uint32_t ANumero,
                                         std::span<const uint32_t> ACours, int32_t ADernier,
                                         TypeDomaine ADomaine, uint32_t &AGroupe) const;
    bool RessourceAvecGroupeDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours,
                                      TypeDomaine ADomaine) const;
    bool RessourceAvecGroupeDansCoursEtGroupe(TypeGenreRessource AGenre, uint32_t ANumero,
                                              uint32_t ACours, TypeDomaine ADomaine,
                                              uint32_t &AGroupe) const;

    // --- conflicting relations of a course ---
    // The relations of other courses (and of this one) held by a resource associated with
    // one of the course's (groups aside), each with DomaineRelation cut to its weeks of
    // conflict within ADomaine. With AHorsPotentiel the weeks of ADomaine outside the course's
    // potential domain count for every resource. Given a day (APlace is not the places per
    // cycle), a class or part meeting a class or part keeps only the weeks they share pupils,
    // exactly so for a replacement or historical course or statuses. ARelations is replaced,
    // in ascending relation number, and returned. Empty for a missing course.
    QList<TypeRelationCoursRessource> &
    RelationsEnConflitAvecCours(QList<TypeRelationCoursRessource> &ARelations,
                                const TypeDateEffet &ADateEffet, uint32_t ACours,
                                TypeEnsembleStatut AStatuts, uint32_t APlace, TypeDomaine ADomaine,
                                bool AFamilleSalles, bool AHorsPotentiel) const;
    // The same on the day of APlace alone (APlace the places per cycle: any day): a relation
    // of a course placed on another day is left out, unless the course is ACours itself or
    // one of its siblings or children, whose place a trial may change. A course not placed
    // is kept. With ADuree, a relation of a course placed on that day that covers none of the
    // places APlace to APlace + ADuree - 1 is left out too, with the same exceptions.
    QList<TypeRelationCoursRessource> &RelationsCoursRessourceEnConflit(
        QList<TypeRelationCoursRessource> &ARelations, const TypeDateEffet &ADateEffet,
        uint32_t ACours, TypeEnsembleStatut AStatuts, uint32_t APlace, TypeDomaine ADomaine,
        bool AFamilleSalles, bool AHorsPotentiel, uint32_t ADuree = 0) const;
    // The relations the children of APere other than ACoursB have, within ADomaine, with the
    // parts linked (annually) to a part of ACoursB; ARelations is replaced and returned.
    QList<TypeRelationCoursRessource> &
    RelationsDesFilsAvecPartiesLiees(QList<TypeRelationCoursRessource> &ARelations, uint32_t APere,
                                     uint32_t ACoursB, TypeDomaine ADomaine) const;

    // --- a resource busy at a course's time ---
    // The resource holds a relation meeting ADomaine (those of AExclues left out) in ACours
    // itself or, when ACours has a slot (it is placed, or is the child of a placed father),
    // in a normal course that is not a father and overlaps that slot over ADomaine. The
    // resources occupied with it count too: with AAvecGroupes a group's components and the
    // groups of a class or part; with AAvecParties a class's parts, a part's class and linked
    // parts. A room is never widened.
    bool CoursDeRessourceEtendus(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                 uint32_t ANumero, uint32_t ACours, TypeDomaine ADomaine,
                                 bool AAvecGroupes, bool AAvecParties,
                                 std::span<const uint32_t> AExclues) const;
    // How many of those courses hold the resource itself, for a resource of several
    // occurrences.
    int32_t NombreCoursDeRessourceSurPlace(TypeGenreRessource AGenre, uint32_t ANumero,
                                           uint32_t ACours, TypeDomaine ADomaine,
                                           std::span<const uint32_t> AExclues) const;
    // The same test for a group, through the group, its components, what each of them is
    // made of or belongs to, and the groups of its components: whoever shares its pupils.
    bool GroupeOccupeSurPlace(const TypeDateEffet &ADateEffet, uint32_t AGroupe, uint32_t ACours,
                              TypeDomaine ADomaine, std::span<const uint32_t> AExclues) const;

    // --- subject, weighting, alternance, site and duration of a course for a resource ---
    // The values the course has for the resource, appended to AListe, duplicates kept: a
    // teacher relation's own value replaces the course's (never for a room); a father
    // answers through its children. A missing course raises EExceptionArticleInexistant.
    void MatieresDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                      bool AAvecValeurCours, TypeDomaine ADomaine,
                                      TypeListeCardinal &AListe) const;
    void PonderationsDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                          TypeGenreRessource AGenre, uint32_t ANumero,
                                          bool AAvecValeurCours, TypeDomaine ADomaine,
                                          TypeListeCardinal &AListe) const;
    void AlternancesDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                         TypeGenreRessource AGenre, uint32_t ANumero,
                                         bool AAvecValeurCours, TypeDomaine ADomaine,
                                         TypeListeCardinal &AListe) const;
    // One value: a teacher with several gets the course's; 0 when the resource is not in
    // the course or the course is missing.
    uint32_t MatiereDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                         TypeGenreRessource AGenre, uint32_t ANumero,
                                         TypeDomaine ADomaine) const;
    uint32_t PonderationDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                             TypeGenreRessource AGenre, uint32_t ANumero,
                                             TypeDomaine ADomaine) const;
    // With ASansAlternanceImplicite, 0 for a course over the whole year whose alternance
    // only restates its week period.
    uint32_t AlternanceDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                            TypeGenreRessource AGenre, uint32_t ANumero,
                                            TypeDomaine ADomaine,
                                            bool ASansAlternanceImplicite) const;
    // The course's site, else its room's (for another resource: its first room with one).
    // A missing course raises EExceptionArticleInexistant.
    uint32_t SiteDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                      TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeDomaine ADomaine) const;
    // What a course of duration ADuree counts for the resource over ADomaine, cut to
    // ADomaineReference; AAlternance AlternanceDuCoursPourRessource reads the alternance
    // from the course for that resource.
    static constexpr uint32_t AlternanceDuCoursPourRessource = 4294967295u;
    double DureePondereeDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                             TypeGenreRessource AGenre, uint32_t ANumero,
                                             double ADuree, TypeDomaine ADomaine,
                                             TypeDomaine ADomaineReference,
                                             uint32_t AAlternance) const;
    // One course of a resource, as a walk of the resource's own relations gives it.
    struct TypePresenceDansCours {
        uint32_t Cours;
        // The alternance DureePondereeDeRessourceDansCours reads for the resource.
        uint32_t Alternance;
        // PonderationDeRessourceDansCours over the walk's weeks, when asked.
        uint32_t Ponderation;
        // The resource's weeks in the course within the walk's.
        TypeDomaine Domaine;
    };
    // The weekly numerators already read, by weeks and calendar, for one caller counting
    // many courses while the base does not change.
    struct TypeNumerateurLu {
        TypeDomaine Semaines;
        uint32_t Calendrier;
        uint32_t Numerateur;
    };
    using TypeNumerateursLus = std::vector<TypeNumerateurLu>;
    // The resource's courses of AStatuts in which it has a relation meeting ADomaine,
    // fathers aside, ascending, as TXiRelationCoursRessource::CoursDeRessource lists them.
    // Read from one walk of the resource's relations: for a teacher, a room, a group... the
    // course's relations are not searched again for each course, so the cost grows with
    // the resource's relations, not with the base; a class or a part, whose alternance and
    // weighting come from the course's other resources, gets those searched per course.
    std::vector<TypePresenceDansCours> PresencesDansCoursDeRessource(TypeGenreRessource AGenre,
                                                                     uint32_t ANumero,
                                                                     TypeEnsembleStatut AStatuts,
                                                                     TypeDomaine ADomaine,
                                                                     bool AAvecPonderation) const;
    // DureePondereeDeRessourceDansCours over the year with the course's alternance for the
    // resource, from a presence read over ADomaine; ANumerateurs may be nil.
    double DureePondereeDePresence(const TypeCours &ACours, const TypePresenceDansCours &APresence,
                                   double ADuree, TypeDomaine ADomaine,
                                   TypeDomaine ADomaineReference,
                                   TypeNumerateursLus *ANumerateurs) const;
    double DureeDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                     TypeGenreRessource AGenre, uint32_t ANumero,
                                     TypeDomaine ADomaine, uint32_t &AMatiere) const;
    // As if the course were held every week.
    double DureeHebdomadaireDeRessourceDansCours(const TypeDateEffet &ADateEffet, uint32_t ACours,
                                                 TypeGenreRessource AGenre, uint32_t ANumero,
                                                 TypeDomaine ADomaine, uint32_t &AMatiere) const;
    // Over its normal courses that are not fathers.
    std::unique_ptr<TAssociationMatiereDuree>
    DureesParMatiereDeRessource(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                uint32_t ANumero, TypeDomaine ADomaine) const;
    TypeEnsembleCardinal MatieresDeRessource(const TypeDateEffet &ADateEffet,
                                             TypeGenreRessource AGenre, uint32_t ANumero,
                                             TypeDomaine ADomaine,
                                             TypeEnsembleStatut AStatuts) const;
    TypeEnsembleCardinal MatieresDuCoursSurDomaine(uint32_t ACours, TypeDomaine ADomaine) const;
    TypeEnsembleCardinal MatieresDuCours(uint32_t ACours) const;
    // A subject the teacher teaches (or, with AAvecMatieresDeclarees, declares) is the
    // course's, or one of its children's.
    bool ProfesseurCompetentPourCours(uint32_t AProfesseur, uint32_t ACours,
                                      bool AAvecMatieresDeclarees,
                                      TypeEnsembleStatut AStatuts) const;
    uint32_t MatiereDuProfesseurDansCours(uint32_t AProfesseur, uint32_t ACours) const;
    // Live subjects in the subject table's display order.
    TypeListeCardinal MatieresEnseigneesParProfesseur(uint32_t AProfesseur,
                                                      TypeEnsembleStatut AStatuts,
                                                      bool AAvecServices) const;
    TypeListeCardinal ToutesMatieresDuProfesseur(uint32_t AProfesseur) const;
    // Subject 0: the teachers who teach nothing.
    TypeEnsembleCardinal ProfesseursDeMatiere(uint32_t AMatiere) const;
    bool ProfesseurEnseigneMatiere(uint32_t AProfesseur, uint32_t AMatiere) const;

    // --- courses of a resource by week, date and place ---
    // The resource alone in one week, ascending. A normal course cancelled as history that
    // week, or with a history substitute then, is left out: the history course stands in
    // its place. Other statuses are always kept.
    TypeListeCardinal CoursDeRessourceEnSemaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                TypeEnsembleStatut AStatuts, uint32_t ASemaine,
                                                TypeParentesCours AParentesExclues,
                                                bool AIgnorerDomaine) const;
    TypeEnsembleCardinal CoursDeRessourceParSemaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    TypeEnsembleStatut AStatuts,
                                                    TypeDomaine ADomaine,
                                                    TypeParentesCours AParentesExclues,
                                                    bool AIgnorerDomaine) const;
    // ACours is left as it is for a date outside the year's weeks.
    void CoursDeRessourceSemaineDeDate(TypeGenreRessource AGenre, uint32_t ANumero,
                                       TypeEnsembleStatut AStatuts, TDateTime ADate,
                                       TypeParentesCours AParentesExclues, bool AIgnorerDomaine,
                                       TypeListeCardinal &ACours) const;
    // The courses held on the day of ADate; empty outside the year's weeks.
    TypeListeCardinal CoursDeRessourceADate(TypeGenreRessource AGenre, uint32_t ANumero,
                                            TypeEnsembleStatut AStatuts, TDateTime ADate,
                                            TypeParentesCours AParentesExclues) const;
    // Those of them on some of the grid places APlaces[0..ADernierePlace], or with
    // AToutesPlaces lying wholly on them.
    TypeListeCardinal CoursDeRessourceADateSurPlaces(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     TypeEnsembleStatut AStatuts, TDateTime ADate,
                                                     std::span<const uint32_t> APlaces,
                                                     int32_t ADernierePlace, bool AToutesPlaces,
                                                     TypeParentesCours AParentesExclues) const;
    TypeEnsembleCardinal
    CoursDeRessourceEtAssocieesADate(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                     uint32_t ANumero, TypeEnsembleStatut AStatuts, TDateTime ADate,
                                     TypeParentesCours AParentesExclues, bool ASansParents,
                                     bool ASansSousRessources) const;
    TypeEnsembleCardinal CoursDeRessourceEtAssocieesADateSurPlaces(
        const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
        TypeEnsembleStatut AStatuts, TDateTime ADate, std::span<const uint32_t> APlaces,
        int32_t ADernierePlace, bool ASansSousRessources, bool ASansParents, bool AToutesPlaces,
        TypeParentesCours AParentesExclues) const;
    // The courses of ANumeros[0..ADernierNumero] (all of genre AGenre) that touch the places
    // without lying wholly on them; those lying wholly on them go to AEntierementSurPlaces.
    TypeEnsembleCardinal
    CoursPartiellementSurPlaces(const TypeDateEffet &ADateEffet, TypeGenreRessource AGenre,
                                std::span<const uint32_t> ANumeros, int32_t ADernierNumero,
                                TypeEnsembleStatut AStatuts, TDateTime ADate,
                                std::span<const uint32_t> APlaces, int32_t ADernierePlace,
                                TCardinalDynArray &AEntierementSurPlaces) const;
    // The courses of the room's whole family overlapping the places over the weeks of
    // ADomaine of that frequency; a father comes through a child that overlaps.
    TypeEnsembleCardinal CoursDeSalleSurPlace(uint32_t ASalle, uint32_t APlace, uint32_t ADuree,
                                              TypeDomaine ADomaine, TypeFrequencePlace AFrequence,
                                              bool ANormauxSeulement) const;
    // Unlike the course table's overlap tests, which let a duration of 0 overlap nothing, a
    // range of duration 0 lying inside the other, bounds included, overlaps it here: a room
    // search for an empty span still finds the course around it.
    static constexpr bool PlagesSeChevauchent(int32_t APlace1, int32_t ADuree1, int32_t APlace2,
                                              int32_t ADuree2) {
        return (APlace1 < APlace2 + ADuree2 && APlace1 + ADuree1 > APlace2) ||
               (APlace1 >= APlace2 && APlace1 + ADuree1 <= APlace2 + ADuree2);
    }

    // --- composition of a course: its resources per genre, groups and their components ---
    // Genre to the sorted numbers of the course's resources of that genre meeting ADomaine,
    // for the genres a course holds (teachers, groups, classes, parts, rooms, staff,
    // equipment); AMapping is emptied first.
    void RessourcesDuCoursEnMapping(uint32_t ACours, TypeDomaine ADomaine,
                                    MappingCardinalListeCardinal &AMapping) const;
    bool MemesRessourcesQueCours(uint32_t ACours, const MappingCardinalListeCardinal &AMapping,
                                 TypeDomaine ADomaine) const;
    // Every resource of the course over the year, a group's components shown by the group
    // alone; a child keeps only the groups its father holds.
    void RessourcesPropresDuCours(uint32_t ACours, TypeEnsemblesRessources &AEnsembles) const;
    TypeGenresRessource GenresDesCours(std::span<const uint32_t> ACours, int32_t ADernier) const;
    // The class (or part) relations that repeat a component of one of the course's groups.
    TypeEnsembleCardinal RelationsRedondantesAvecGroupes(uint32_t ACours, TypeGenreRessource AGenre,
                                                         TypeDomaine ADomaine) const;
    // Classes held directly or through a part, never through a group.
    TypeEnsembleCardinal ClassesDirectesDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    // In the display order of the genre's table.
    TCardinalDynArray RessourcesDuCoursTriees(uint32_t ACours, TypeGenreRessource AGenre,
                                              TypeDomaine ADomaine,
                                              bool AObligatoiresSeulement) const;
    // For a child: its resources of the genre, then its siblings', duplicates kept.
    TypeListeCardinal RessourcesDesCoursFreres(uint32_t ACours, TypeGenreRessource AGenre) const;
    bool GroupeAvecComposanteCommuneDansCours(uint32_t AGroupe, uint32_t ACours,
                                              TypeDomaine ADomaine) const;
    // One group relation, and every class and part of the course is one of its components.
    bool EstCoursDUnSeulGroupe(uint32_t ACours, TypeDomaine ADomaine) const;
    bool EstCoursDUnSeulGroupeParAlternance(uint32_t ACours) const;
    // The one group of the course when its components attend over exactly ADomaine and no
    // other class or part does; else 0.
    uint32_t GroupeUniqueDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    // Some week of the year in ADomaine has neither class nor part in the course.
    bool SemainesSansClasseDansCours(uint32_t ACours, TypeDomaine ADomaine) const;
    // The siblings of a child that hold its first teacher.
    TypeListeCardinal CoursFreresAvecPremierProfesseur(uint32_t ACours, TypeDomaine ADomaine) const;
    // In some week where one of ANumeros[0..ADernier] (all of genre AGenre) attends the
    // course, no other resource of it does.
    bool RessourcesSeulesDansCours(TypeGenreRessource AGenre, std::span<const uint32_t> ANumeros,
                                   int32_t ADernier, uint32_t ACours, TypeDomaine ADomaine) const;
    // AGroupe first, then the other groups of the child's family (a father stands for its
    // first child), or without a child course the groups linked to AGroupe, ascending. A
    // father without a child leaves AGroupes as it was.
    void GroupesDuCoursPourGroupe(uint32_t ACours, uint32_t AGroupe,
                                  TCardinalDynArray &AGroupes) const;
    // The groups the course's family holds (a father's children, a child and its siblings,
    // else the course alone) among those linked to AGroupe through shared partitions:
    // AGroupe first, when held, then the others ascending.
    TCardinalDynArray GroupesDeLaFamilleLiesAuGroupe(uint32_t ACours, uint32_t AGroupe) const;
    // A course whose groups may be exchanged for copies: over the year it holds a Gaev group,
    // and every class part it holds is a component of one of its groups. False for a missing
    // course.
    bool CoursAutoriseChangementGroupes(uint32_t ACours) const;
    // As many components, covering the same classes.
    bool GroupesDeMemeComposition(uint32_t AGroupe1, uint32_t AGroupe2) const;
    // Each group of AGroupes1[0..ADernier1] matched, in order, to the first free group of
    // AGroupes2[0..ANombre2-1] of the same composition; empty unless every group found one.
    TypeEnsembleCardinal AppariementDeGroupes(std::span<const uint32_t> AGroupes1,
                                              int32_t ADernier1,
                                              std::span<const uint32_t> AGroupes2,
                                              int32_t ANombre2) const;
    // Other group structures able to stand one for one for the groups of the course met
    // from AGroupe (a father answers through its first child): each structure found goes to
    // AStructures in display order; the groups used, when they are enough to replace them.
    // With AGaevSeulement only Gaev groups are tried.
    TypeEnsembleCardinal
    StructuresDeGroupesEquivalentes(uint32_t ACours, uint32_t AGroupe, bool AGaevSeulement,
                                    QList<TCardinalDynArray> &AStructures) const;
    // The rooms the courses need; ANombreOccurrences counts the room occurrences they take,
    // a room of several occurrences, or a group shared by its rooms, counted once per use
    // up to its occurrences.
    TypeEnsembleCardinal SallesDesCours(std::span<const uint32_t> ACours, int32_t ADernier,
                                        TypeDomaine ADomaine, int32_t &ANombreOccurrences) const;
    // Generated by the school-management software, without pupil and in no course.
    bool EstPartieGenereeInutilisee(uint32_t APartie) const;

    // --- historical groups and teacher links ---
    // Some group whose courses all lie in the past of the timetable; false at once without
    // any normal course.
    bool ExisteGroupeHistorique() const;
    // Its own courses (not its components') are history courses, or replacements standing
    // for one, councils aside; ADateDernierCours is the date of the latest of them in its
    // last week, 0 when the group is not historical.
    bool EstGroupeHistorique(uint32_t AGroupe, TDateTime &ADateDernierCours) const;
    TypeEnsembleCardinal GroupesHistoriques(std::span<const uint32_t> AGroupes,
                                            int32_t ADernier) const;
    // Through his national record, his non-father courses with a class of the
    // establishment, or his principal-teacher classes there; empty for establishment 0.
    TypeEnsembleCardinal ProfesseursRattachesALEtablissement(uint32_t AEtablissement,
                                                             bool AExtraitsSeulement) const;
    // The candidates less those attached to another establishment only.
    TypeEnsembleCardinal ProfesseursPourEtablissement(uint32_t AEtablissement,
                                                      bool AExtraitsSeulement) const;
    // Taken-out classes go last, whatever source brought them.
    TypeEnsembleCardinal ClassesLieesAuProfesseur(uint32_t AProfesseur, bool AProfPrincipal,
                                                  bool AServices, bool ACours, bool AParties,
                                                  bool AAjoutees, bool ARetirees,
                                                  TypeEnsembleStatut AStatuts,
                                                  TypeEtatsCours AEtats) const;
    TypeEnsembleCardinal GroupesLiesAuProfesseur(uint32_t AProfesseur, bool AProfPrincipal,
                                                 bool AServices, bool ACours,
                                                 TypeEnsembleStatut AStatuts,
                                                 TypeEtatsCours AEtats) const;

    // --- export checks of a course ---
    // The findings of the export to the school-management program; empty for a course that
    // is not a normal one.
    TypeInfosComplementairesDorvane
    InfosComplementairesDorvaneDuCours(uint32_t ACours, const TypeCours &ARecord) const;
    // The checks of AVerifications that hold, for the national service export; AEtablissement
    // 0 stands for any establishment.
    TypeDiagnostiquesExportCours
    DiagnostiquesExportCours(uint32_t ACours, const TypeCours &ARecord, uint32_t AEtablissement,
                             TypeDiagnostiquesExportCours AVerifications,
                             bool ACoEnseignementPermis) const;
    // AConstats gets the findings that decide the status.
    EnumStatutExportCours StatutExportCours(uint32_t ACours, const TypeCours &ARecord,
                                            TypeDiagnostiquesExportCours &AConstats) const;
    // A father answers the worst status of its children; AFilsDifferents tells two children of
    // different statuses, warnings aside.
    EnumStatutExportCours StatutExportCoursEtFils(uint32_t ACours, const TypeCours &ARecord,
                                                  TypeDiagnostiquesExportCours &AConstats,
                                                  bool &AFilsDifferents) const;
    // A co-teaching course whose teachers (AExclus up to ADernier left out) each teach a
    // subject of their own; AAvecMatieres tells whether any of them has one.
    bool MatieresDistinctesEnCoEnseignement(uint32_t ACours, const TypeCours &ARecord,
                                            bool AClasseUnique, std::span<const uint32_t> AExclus,
                                            int32_t ADernier, bool &AAvecMatieres) const;
    // AGenre 1: a weighting of numerator 0; 2: one the national file does not know.
    bool ProblemePonderationDuCours(uint32_t ACours, const TypeCours &ARecord,
                                    uint8_t &AGenre) const;
    bool AlternanceNulleDansCours(uint32_t ACours, const TypeCours &ARecord) const;
    bool CoursAvecSuppleant(uint32_t ACours) const;
    // Whether the highest subject of the course misses the MEFs of one of its classes, under
    // every modality tried. A missing child raises EExceptionArticleInexistant.
    bool MEFNonConformeDuCours(uint32_t ACours, const TypeCours &ARecord, bool ANational,
                               bool AToutesModalites) const;
    // The courses of ATeachers the national export may treat as the same service as the
    // course: same classes and parts, same national subject and modality for an
    // establishment (AEtablissement, or any when 0), exportable, and co-teaching alike.
    TypeEnsembleCardinal CoursEquivalentsPourExport(uint32_t ACours,
                                                    std::span<const uint32_t> AProfesseurs,
                                                    uint32_t AEtablissement,
                                                    TypeDomaine ADomaine) const;
    // Through its own teachers, any establishment; a father through its children.
    TypeEnsembleCardinal CoursEquivalentsDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    // Some real teacher of the course has another weighting in an equivalent course; the
    // equivalent courses then go to ACoursEquivalents.
    bool PonderationDifferenteDesCoursEquivalents(uint32_t ACours, const TypeCours &ARecord,
                                                  uint32_t AEtablissement, TypeDomaine ADomaine,
                                                  TCardinalDynArray &ACoursEquivalents,
                                                  bool AArretAuPremier) const;
    // False for a missing or father course.
    bool EstPonderationAlteree(uint32_t ACours, uint32_t AEtablissement, TypeDomaine ADomaine,
                               TCardinalDynArray &ACoursEquivalents) const;

private:
    // The week of ADate's day; false before the year or on a day outside its weeks.
    bool SemaineDeDate(TDateTime ADate, uint32_t &ASemaine) const;
    // The field of the course or of a teacher relation the three list operations read.
    enum class TChampCours { Matiere, Ponderation, Alternance };
    void ValeursDeRessourceDansCours(TChampCours AChamp, const TypeDateEffet &ADateEffet,
                                     uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero,
                                     bool AAvecValeurCours, TypeDomaine ADomaine,
                                     TypeListeCardinal &AListe) const;
    uint32_t ValeurDeRessourceDansCours(TChampCours AChamp, const TypeDateEffet &ADateEffet,
                                        uint32_t ACours, TypeGenreRessource AGenre,
                                        uint32_t ANumero, TypeDomaine ADomaine) const;
    // What ValeurDeRessourceDansCours answers for a teacher in a course that is not a father,
    // from his relations in it (index order).
    uint32_t
    ValeurDeProfesseurSelonRelations(TChampCours AChamp, const TypeCours &ACours,
                                     std::span<const TypeRelationCoursRessource *const> ARelations,
                                     TypeDomaine ADomaine) const;
    // The weighted hours from the alternance and the resource's weeks in the course.
    double DureePondereeSelon(const TypeCours &ACours, uint32_t AAlternance, TypeDomaine APresent,
                              double ADuree, TypeDomaine ADomaine,
                              TypeNumerateursLus *ANumerateurs) const;
    void Associees(TypeListeGenreRessourceEtNumero &AListe, const TypeDateEffet &ADateEffet,
                   TypeGenreRessource AGenre, uint32_t ANumero, bool ASansSousRessources,
                   bool ASansParents, bool ASansGroupes, bool ASalleLocale) const;
    bool TrouverDansCours(const TypeListeGenreRessourceEtNumero &AAssociees, uint32_t ACours,
                          TypeDomaine ADomaine, std::span<const uint32_t> AExclues,
                          uint32_t &ARelation) const;

    // The courses CoursDeRessourceEtendus finds for the resources of AListe, at the first
    // with AAuPremier.
    TypeEnsembleCardinal CoursSurPlace(const TypeListeGenreRessourceEtNumero &AListe,
                                       uint32_t ACours, TypeDomaine ADomaine,
                                       std::span<const uint32_t> AExclues, bool AAuPremier) const;
    void LignesDesRelations(QList<TypeRelationCoursRessource> &ARelations,
                            const TDomainePar<uint32_t> &ADomaines) const;
    QList<TypeRelationCoursRessource> &RelationsEnConflit(
        QList<TypeRelationCoursRessource> &ARelations, const TypeDateEffet &ADateEffet,
        uint32_t ACours, TypeEnsembleStatut AStatuts, uint32_t APlace, TypeDomaine ADomaine,
        bool AFamilleSalles, bool AHorsPotentiel, bool AMemeJour, uint32_t ADuree) const;

    TReferencesCoursDeRessource F;
};
