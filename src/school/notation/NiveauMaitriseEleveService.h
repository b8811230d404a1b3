#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/GenreElementEvalue.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/SousItem.h"
#include "school/types/Note.h"

#include <cstdint>

// The mastery level a pupil reached in a service and a grading period for an evaluated
// element: the service itself or a node of the competence tree, by genre.
struct TypeNiveauMaitriseEleveService {
    uint32_t Ident;
    uint32_t NumeroEleve;              // required
    uint32_t NumeroPeriodeNotation;    // required
    uint32_t NumeroService;            // required
    uint32_t NumeroNiveauDAcquisition; // 0 when none
    TypeNote Note;
    TypeGenreElementEvalue GenreElementEvalue;
    uint32_t NumeroElementEvalue; // the service itself for TGEEV_Service
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNiveauMaitriseEleveService, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroPeriodeNotation),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(NumeroNiveauDAcquisition),
                             TAV_CHAMP(Note), TAV_CHAMP(GenreElementEvalue),
                             TAV_CHAMP(NumeroElementEvalue))

class TXiNiveauMaitriseEleveService_Base : public TXiClientServeur<TypeNiveauMaitriseEleveService> {
    TAV_CLASSE_XI(TXiNiveauMaitriseEleveService_Base, TXiClientServeur_)
public:
    // The competence tables are reached through the genre association of evaluated
    // elements; they are kept for the callers.
    TXiNiveauMaitriseEleveService_Base(TXiCompetence &ACompetences,
                                       TXiElementPilierDeCompetence &AElements, TXiEleve &AEleves,
                                       TXiNiveauDAcquisition &ANiveaux,
                                       TXiPeriodeNotation &APeriodes, TXiService &AServices,
                                       TXiSousItem &ASousItems);

    void DeclarerReferencements() override;

protected:
    TXiCompetence &FCompetences;
    TXiElementPilierDeCompetence &FElements;
    TXiEleve &FEleves;
    TXiNiveauDAcquisition &FNiveaux;
    TXiPeriodeNotation &FPeriodes;
    TXiService &FServices;
    TXiSousItem &FSousItems;
    TIndexComparaison<TypeNiveauMaitriseEleveService> *FIndexCle; // unique
    TIndexComparaison<TypeNiveauMaitriseEleveService> *FIndexService;
    TIndexComparaison<TypeNiveauMaitriseEleveService> *FIndexElement;
    TIndexComparaison<TypeNiveauMaitriseEleveService> *FIndexNiveau;
    TIndexComparaison<TypeNiveauMaitriseEleveService> *FIndexPeriode;
};

class TXiNiveauMaitriseEleveService : public TXiNiveauMaitriseEleveService_Base {
    TAV_CLASSE_XI(TXiNiveauMaitriseEleveService, TXiNiveauMaitriseEleveService_Base)
public:
    using TXiNiveauMaitriseEleveService_Base::TXiNiveauMaitriseEleveService_Base;

    // The service as a whole, with no mark.
    void ValeursParDefautDe(TypeNiveauMaitriseEleveService &ARecord) const override;

    uint32_t NiveauMaitriseDe(uint32_t AEleve, uint32_t APeriode, uint32_t AService,
                              TypeGenreElementEvalue AGenre, uint32_t AElement) const;
    // In index order.
    TCardinalDynArray NiveauxMaitriseDEleve(uint32_t AEleve) const;
    TCardinalDynArray NiveauxMaitriseDeService(uint32_t AService) const;
    // The same under the name its later readers use.
    TCardinalDynArray NiveauxDuService(uint32_t AService) const {
        return NiveauxMaitriseDeService(AService);
    }
    TCardinalDynArray NiveauxMaitriseDElementEvalue(uint32_t AElement,
                                                    TypeGenreElementEvalue AGenre) const;
    TCardinalDynArray NiveauxMaitriseDeNiveauDAcquisition(uint32_t ANiveau) const;
    TCardinalDynArray NiveauxMaitriseDePeriode(uint32_t APeriode) const;
    uint32_t GetNumeroNiveauDAcquisition(uint32_t ANumero) const;
    uint32_t GetNumeroEleve(uint32_t ANumero) const;
    // The level reached for the service as a whole; 0 without a lookup for pupil or
    // service 0. Period 0 is looked up as it is.
    uint32_t NiveauDAcquisitionDEleveSurService(uint32_t AEleve, uint32_t APeriode,
                                                uint32_t AService) const;
    // A service evaluated without marks that has levels for itself as a whole.
    bool ServiceSansNotesAvecNiveauxMaitrise(uint32_t AService) const;
};
