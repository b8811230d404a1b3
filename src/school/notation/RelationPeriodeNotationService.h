#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Coefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/types/Note.h"
#include "school/types/TypesBrevet.h"

#include <cstdint>

// The marking settings of a service in a grading period (0 accepted).
struct TypeRelationPeriodeNotationService {
    uint32_t Ident;
    uint32_t NumeroService; // required
    uint32_t NumeroPeriodeNotation;
    bool PeriodeActive;
    bool MoyenneParSousMatiere;
    bool AvecBonus;
    bool UniquementNotesSupA10;
    bool RefBulletinSurLaClasse;
    TypeCoefficient CoefficientService;
    TypeCoefficient CoefficientNoteHaute;
    TypeCoefficient CoefficientNoteBasse;
    TypeArrondi Arrondi;
    TypeArrondi ArrondiMoyClasseGroupe;
    uint32_t VolumeHoraire;
    int32_t NombreECTS;
    TypeNote SeuilAcquisitionECTS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationPeriodeNotationService, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(PeriodeActive), TAV_CHAMP(MoyenneParSousMatiere),
                             TAV_CHAMP(AvecBonus), TAV_CHAMP(UniquementNotesSupA10),
                             TAV_CHAMP(RefBulletinSurLaClasse), TAV_CHAMP(CoefficientService),
                             TAV_CHAMP(CoefficientNoteHaute), TAV_CHAMP(CoefficientNoteBasse),
                             TAV_CHAMP(Arrondi), TAV_CHAMP(ArrondiMoyClasseGroupe),
                             TAV_CHAMP(VolumeHoraire), TAV_CHAMP(NombreECTS),
                             TAV_CHAMP(SeuilAcquisitionECTS))

class TXiRelationPeriodeNotationService_Base
    : public TXiClientServeur<TypeRelationPeriodeNotationService> {
    TAV_CLASSE_XI(TXiRelationPeriodeNotationService_Base, TXiClientServeur_)
public:
    TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation &APeriodes, TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiPeriodeNotation &FPeriodes;
    TXiService &FServices;
    TIndexComparaison<TypeRelationPeriodeNotationService> *FIndexPeriodeService; // unique
    TIndexComparaison<TypeRelationPeriodeNotationService> *FIndexServicePeriode;
};

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
    TAV_CLASSE_XI(TXiRelationPeriodeNotationService, TXiRelationPeriodeNotationService_Base)
public:
    using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;

    // Active, neutral coefficients, no rounding, no bonus, credits from 10.
    void ValeursParDefautDe(TypeRelationPeriodeNotationService &ARecord) const override;

    uint32_t RelationDePeriodeEtService(uint32_t APeriode, uint32_t AService) const;
    // A class share of a group service is marked as its group-level twin.
    uint32_t RelationDePeriodeEtServiceDeNotation(uint32_t APeriode, uint32_t AService) const;
    // In index order: by service for a period, by period for a service.
    TCardinalDynArray RelationsDePeriode(uint32_t APeriode) const;
    TCardinalDynArray RelationsDeService(uint32_t AService) const;
    TCardinalDynArray PeriodesDeService(uint32_t AService) const;
    bool EstMoyenneParSousMatiere(uint32_t APeriode, uint32_t AService) const;
    // The periods whose setting is active, of the father service for a class share of a
    // group service.
    TypeEnsembleCardinal PeriodesActivesDeService(uint32_t AService) const;
    // The same operations under the names their later readers use.
    uint32_t NumeroRelation(uint32_t APeriode, uint32_t AService) const {
        return RelationDePeriodeEtServiceDeNotation(APeriode, AService);
    }
    TCardinalDynArray RelationsDuService(uint32_t AService) const {
        return RelationsDeService(AService);
    }
    TCardinalDynArray PeriodesDuService(uint32_t AService) const {
        return PeriodesDeService(AService);
    }
    TypeEnsembleCardinal PeriodesActivesDuService(uint32_t AService) const {
        return PeriodesActivesDeService(AService);
    }
};
