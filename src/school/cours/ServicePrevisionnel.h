#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/ModaliteDElection.h"
#include "school/previsionnel/GenreDureePrev.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>
#include <span>

class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiDiscipline;
class TXiMatiere;
class TXiPonderation;

// The hours of one subject a forecast class will receive next year, by kind of hours. A
// service is a father or the child of one; a top father names itself as its father.
struct TypeServicePrevisionnel {
    uint32_t Ident;
    bool EstPere;
    bool EstRegroupement;
    bool Desactive;
    uint32_t NombreDeFils;
    uint32_t NumeroAlignementMatiere; // 0: not aligned
    uint32_t NumeroServicePere;
    uint32_t NumeroDiscipline; // 0 allowed
    uint32_t NumeroClassePrev;
    uint32_t NumeroMatiere;
    uint32_t Effectif;
    TypeDuree DureeClasse;      // gdpClasse
    TypeDuree DureeDedoublee;   // gdpDedoublee
    TypeDuree DureeReduite;     // gdpReduite
    uint32_t NumeroPonderation; // 0 allowed
    TypeModaliteDElection ModaliteDElection;
    bool CreationManuelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeServicePrevisionnel, TAV_CHAMP(Ident), TAV_CHAMP(EstPere),
                             TAV_CHAMP(EstRegroupement), TAV_CHAMP(Desactive),
                             TAV_CHAMP(NombreDeFils), TAV_CHAMP(NumeroAlignementMatiere),
                             TAV_CHAMP(NumeroServicePere), TAV_CHAMP(NumeroDiscipline),
                             TAV_CHAMP(NumeroClassePrev), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(Effectif), TAV_CHAMP(DureeClasse), TAV_CHAMP(DureeDedoublee),
                             TAV_CHAMP(DureeReduite), TAV_CHAMP(NumeroPonderation),
                             TAV_CHAMP(ModaliteDElection), TAV_CHAMP(CreationManuelle))

class TXiServicePrevisionnel_Base : public TXiClientServeur<TypeServicePrevisionnel> {
    TAV_CLASSE_XI(TXiServicePrevisionnel_Base, TXiClientServeur_)
public:
    TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel &AAlignementsMatiere,
                                TXiClassePrev &AClassesPrev, TXiDiscipline &ADisciplines,
                                TXiMatiere &AMatieres, TXiPonderation &APonderations);
    void DeclarerReferencements() override;

protected:
    TXiAlignementMatierePrevisionnel &FAlignementsMatiere;
    TXiClassePrev &FClassesPrev;
    TXiDiscipline &FDisciplines;
    TXiMatiere &FMatieres;
    TXiPonderation &FPonderations;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexPereClasseMatiereModalite;
    // By discipline and class, the longest whole-class hours first.
    TIndexComparaison<TypeServicePrevisionnel> *FIndexDisciplineClasseDuree;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexClasseMatiere;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexDisciplineClasseMatiere;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexMatiereClasseDesactive;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexAlignementMatiere;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexRegroupementPereClasse;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexPonderation;
    TIndexComparaison<TypeServicePrevisionnel> *FIndexPere;
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
    TAV_CLASSE_XI(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)
public:
    using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;

    // A father carrying the weighting table's default weighting as it is at the call.
    void ValeursParDefautDe(TypeServicePrevisionnel &ARecord) const override;

    // In index order.
    TCardinalDynArray ServicesDeAlignementMatiere(uint32_t ALien) const;
    TCardinalDynArray ServicesDeClassePrev(uint32_t AClasse) const;
    TCardinalDynArray ServicesDeDiscipline(uint32_t ADiscipline) const;
    TCardinalDynArray ServicesDeMatiere(uint32_t AMatiere) const;
    TCardinalDynArray ServicesDePonderation(uint32_t APonderation) const;
    // A top father is among its own children.
    TCardinalDynArray ServicesFils(uint32_t APere) const;
    // Every service of every subject link of the alignment.
    TypeEnsembleCardinal ServicesDeAlignement(uint32_t AAlignement) const;
    int32_t NombreServicesDeAlignement(uint32_t AAlignement) const;
    int32_t NombreServicesDeAlignementMatiere(uint32_t ALien) const;

    // The top father above the service: 0 for a missing service, a chain ending on a
    // missing father, or a chain that comes back on itself (a damaged file).
    uint32_t ServiceRacine(uint32_t AService) const;
    bool EstServiceRacine(uint32_t AService) const;

    static TypeDuree DureeTotale(const TypeServicePrevisionnel &ARecord);
    // 0 for a missing service, as DureeDeGenre.
    TypeDuree DureeTotaleDeService(uint32_t AService) const;
    TypeDuree DureeDeGenre(TypeGenreDureePrev AGenre, uint32_t AService) const;
    // A father, not a grouping, not switched off, with hours.
    static bool EstPereAvecDuree(const TypeServicePrevisionnel &ARecord);
    static bool EstPereEnseigne(const TypeServicePrevisionnel &ARecord) {
        return EstPereAvecDuree(ARecord);
    }
    bool EstServicePereAvecDuree(uint32_t AService) const;
    // Not a father, with hours.
    static bool EstFilsAvecDuree(const TypeServicePrevisionnel &ARecord);
    static bool EstFilsActifAvecDuree(const TypeServicePrevisionnel &ARecord);
    // At least two of its three durations are not zero.
    bool EstServiceMixte(uint32_t AService) const;

    // The alignment of the service's subject link; 0 when not aligned or missing.
    uint32_t AlignementDeService(uint32_t AService) const;
    // The services of the alignment of the record's link; empty without a link.
    TypeEnsembleCardinal ServicesAlignesAvec(const TypeServicePrevisionnel &ARecord) const;
    // As ServicesAlignesAvec, or the service alone when it is aligned with nothing; empty
    // for a missing service.
    TypeEnsembleCardinal ServicesAlignes(uint32_t AService) const;
    int32_t NombreServicesAlignes(uint32_t AService) const;

    // Ascending, once each.
    TCardinalDynArray ServicesDeClassesPrev(std::span<const uint32_t> AClasses,
                                            bool APeresRacinesSeulement) const;
    // By subject; with the flag, only the top fathers.
    TypeListeCardinal ServicesDeClassePrevOrdonnes(uint32_t AClasse,
                                                   bool APeresRacinesSeulement) const;
    // The class's services whose EstPere is APere, from subject 0 and AModalite on.
    TCardinalDynArray ServicesDeClassePrevSelonPere(uint32_t AClasse, bool APere,
                                                    TypeModaliteDElection AModalite) const;
    TCardinalDynArray ServicesDeClassePrevSelonPereEtRegroupement(bool APere, bool ARegroupement,
                                                                  uint32_t AClasse) const;
    // Not switched off, fathers, not groupings.
    TypeEnsembleCardinal ServicesPeresActifsDeClasseEtMatiere(uint32_t AClasse,
                                                              uint32_t AMatiere) const;
    TypeEnsembleCardinal MatieresDeClassePrev(uint32_t AClasse, bool AActifsSeulement) const;
};
