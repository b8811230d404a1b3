#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenresVieScolaire.h"

#include <array>
#include <cstdint>
#include <span>

class TParametresAnnee;
class TParametresGrille;
class TRequetesAutorisation;
class TRequetesClasse;
class TRequetesConseils;
class TRequetesCoursDeRessource;
class TRequetesEleve;
class TRequetesEquipePedagogique;
class TRequetesPersonnel;
class TRequetesPlaces;
class TRequetesStage;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiEquipePedagogiquePersonnalisee;
class TXiInternetEvenement;
class TXiInternetEvenementDestinataireEntite;
class TXiInternetEvenementDestinataireIndividu;
class TXiJourDeCycle;
class TXiRelationCoursRessource;
class TXiRelationEleveResponsable;
class TXiRelationPersonnelRessource;
class TXiSessionConseil;

// An individual of the agenda packed in 64 bits: the number in the low 32 bits, the genre
// (TypeGenreIndividuAuteur) in the next byte.
constexpr uint64_t IndividuAgenda(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) {
    return uint64_t(ANumero) | (uint64_t(AGenre) << 32);
}
constexpr uint32_t NumeroIndividuAgenda(uint64_t AIndividu) { return uint32_t(AIndividu); }
constexpr TypeGenreIndividuAuteur GenreIndividuAgenda(uint64_t AIndividu) {
    return TypeGenreIndividuAuteur(uint8_t(AIndividu >> 32));
}

// Whether a weekday's morning and afternoon are worked.
struct TypeDemiJourneesOuvreesJour {
    bool Matin = false;
    bool ApresMidi = false;
    friend bool operator==(const TypeDemiJourneesOuvreesJour &,
                           const TypeDemiJourneesOuvreesJour &) = default;
};
// Monday first.
using TypeDemiJourneesOuvrees = std::array<TypeDemiJourneesOuvreesJour, 7>;

// What a person sees in the agenda: the published events addressed to his classes and
// groups, the class councils he is convened to, whether he may change an event, and who
// receives one. "Today" is Maintenant() brought into the school year. Nothing is kept
// between calls; sets are ascending.
class TRequetesAgenda : public TRequetesViVUR {
    TAV_CLASSE(TRequetesAgenda, TRequetesViVUR)
public:
    TRequetesAgenda(TParametresAnnee &AAnnee, TParametresGrille &AGrille,
                    TXiInternetEvenement &AEvenements,
                    TXiRelationPersonnelRessource &ARelationsPersonnel,
                    TXiConvocationConseil &AConvocations, TXiJourDeCycle &AJoursDeCycle,
                    TRequetesEleve &ARequetesEleve, TRequetesAutorisation &ARequetesAutorisation,
                    TRequetesEquipePedagogique &ARequetesEquipe,
                    TRequetesCoursDeRessource &ARequetesCoursDeRessource,
                    TRequetesConseils &ARequetesConseils, TRequetesPlaces &APlaces,
                    TRequetesStage &ARequetesStage, TRequetesPersonnel &ARequetesPersonnel,
                    TXiRelationEleveResponsable &ARelationsResponsable,
                    TXiInternetEvenementDestinataireEntite &ADestinatairesEntite,
                    TXiInternetEvenementDestinataireIndividu &ADestinatairesIndividu,
                    TXiConseilDeClasse &AConseils, TXiSessionConseil &ASessions,
                    TXiRelationCoursRessource &ARelationsCours, TRequetesClasse &ARequetesClasse,
                    TXiEquipePedagogiquePersonnalisee &AEquipesPersonnalisees)
        : FAnnee(AAnnee), FGrille(AGrille), FEvenements(AEvenements),
          FRelationsPersonnel(ARelationsPersonnel), FConvocations(AConvocations),
          FJoursDeCycle(AJoursDeCycle), FRequetesEleve(ARequetesEleve),
          FRequetesAutorisation(ARequetesAutorisation), FRequetesEquipe(ARequetesEquipe),
          FRequetesCoursDeRessource(ARequetesCoursDeRessource),
          FRequetesConseils(ARequetesConseils), FPlaces(APlaces), FRequetesStage(ARequetesStage),
          FRequetesPersonnel(ARequetesPersonnel), FRelationsResponsable(ARelationsResponsable),
          FDestinatairesEntite(ADestinatairesEntite),
          FDestinatairesIndividu(ADestinatairesIndividu), FConseils(AConseils),
          FSessions(ASessions), FRelationsCours(ARelationsCours), FRequetesClasse(ARequetesClasse),
          FEquipesPersonnalisees(AEquipesPersonnalisees) {}

    // Whether the event's days meet [APremiere, ADerniere], the bounds keeping their time;
    // an event ending before it starts meets nothing.
    bool EvenementChevauchePeriode(uint32_t AEvenement, TDateTime APremiere,
                                   TDateTime ADerniere) const;
    // The published events addressed, for persons of AGenre, to one of the person's classes
    // or groups. An inspector sees none this way.
    TCardinalDynArray
    EvenementsPubliesParEntitePourIndividu(uint32_t ANumero,
                                           TypeGenreInternetIndividu AGenre) const;
    // A staff administrator may change any event, anyone else only his own.
    bool PeutModifierEvenement(uint32_t ANumero, TypeGenreIndividuAuteur AGenre,
                               uint32_t AEvenement) const;
    bool AuMoinsUnEvenementModifiable(std::span<const uint32_t> AEvenements,
                                      uint64_t AIndividu) const;
    bool AuMoinsUnEvenementPublieModifiable(std::span<const uint32_t> AEvenements,
                                            uint64_t AIndividu) const;
    bool AuMoinsUnEvenementNonPublieModifiable(std::span<const uint32_t> AEvenements,
                                               uint64_t AIndividu) const;
    // The persons of that kind named as recipients; every staff administrator besides for
    // staff.
    TCardinalDynArray IndividusDestinatairesDEvenement(uint32_t AEvenement,
                                                       TypeGenreInternetIndividu AGenre) const;
    bool EvenementADesDestinataires(uint32_t AEvenement) const;
    TypeDemiJourneesOuvrees DemiJourneesOuvrees() const;
    // The councils of the range the individual is convened to, once their session is
    // published; a staff administrator sees them all.
    TCardinalDynArray ConseilsVisiblesPourIndividu(uint64_t AIndividu, TDateTime APremiere,
                                                   TDateTime ADerniere) const;
    // The teachers of the council's course over the whole year, each once.
    TCardinalDynArray ProfesseursDuConseil(uint32_t AConseil) const;
    // The other staff convened, and the president.
    TCardinalDynArray PersonnelsDuConseil(uint32_t AConseil) const;
    // In the order of the convocations.
    TCardinalDynArray ElevesDuConseil(uint32_t AConseil) const;
    TCardinalDynArray ResponsablesDuConseil(uint32_t AConseil) const;

private:
    bool EstAdministrateur(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    TDateTime AujourdhuiDansLAnnee() const;
    // Keeps the events of the span, published or not as APublie asks (nil: all), that the
    // individual may change.
    bool UnModifiable(std::span<const uint32_t> AEvenements, uint64_t AIndividu,
                      const bool *APublie) const;

    TParametresAnnee &FAnnee;
    TParametresGrille &FGrille;
    TXiInternetEvenement &FEvenements;
    [[maybe_unused]] TXiRelationPersonnelRessource &FRelationsPersonnel;
    TXiConvocationConseil &FConvocations;
    TXiJourDeCycle &FJoursDeCycle;
    TRequetesEleve &FRequetesEleve;
    [[maybe_unused]] TRequetesAutorisation &FRequetesAutorisation;
    [[maybe_unused]] TRequetesEquipePedagogique &FRequetesEquipe;
    TRequetesCoursDeRessource &FRequetesCoursDeRessource;
    TRequetesConseils &FRequetesConseils;
    TRequetesPlaces &FPlaces;
    TRequetesStage &FRequetesStage;
    TRequetesPersonnel &FRequetesPersonnel;
    TXiRelationEleveResponsable &FRelationsResponsable;
    TXiInternetEvenementDestinataireEntite &FDestinatairesEntite;
    TXiInternetEvenementDestinataireIndividu &FDestinatairesIndividu;
    TXiConseilDeClasse &FConseils;
    TXiSessionConseil &FSessions;
    TXiRelationCoursRessource &FRelationsCours;
    [[maybe_unused]] TRequetesClasse &FRequetesClasse;
    TXiEquipePedagogiquePersonnalisee &FEquipesPersonnalisees;
};
