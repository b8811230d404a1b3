#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/Evolution.h"
#include "school/notation/PeriodeNotation.h"

#include <QString>
#include <cstdint>
#include <vector>

// A pupil's appreciation on a period report card, for a grading service (0: the general
// appreciation), numbered by rank within the service.
struct TypeAppreciation {
    uint32_t Ident;
    uint32_t NumeroEleve;
    uint32_t NumeroClasse; // required
    uint32_t NumeroService;
    uint32_t NumeroPeriodeNotation;
    uint32_t Rang;
    QString Intitule;
    TypeEvolution Evolution;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAppreciation, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroClasse), TAV_CHAMP(NumeroService),
                             TAV_CHAMP(NumeroPeriodeNotation), TAV_CHAMP(Rang), TAV_CHAMP(Intitule),
                             TAV_CHAMP(Evolution))

class TXiAppreciation_Base : public TXiClientServeur<TypeAppreciation> {
    TAV_CLASSE_XI(TXiAppreciation_Base, TXiClientServeur_)
public:
    TXiAppreciation_Base(TXiClasse &AClasses, TXiEleve &AEleves, TXiPeriodeNotation &APeriodes,
                         TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiEleve &FEleves;
    TXiPeriodeNotation &FPeriodes;
    TXiService &FServices;
    TIndexComparaison<TypeAppreciation> *FIndexCle;
    TIndexComparaison<TypeAppreciation> *FIndexService;
    TIndexComparaison<TypeAppreciation> *FIndexEleveService;
    TIndexComparaison<TypeAppreciation> *FIndexPeriode;
    TIndexComparaison<TypeAppreciation> *FIndexClassePeriodeRang;
    TIndexComparaison<TypeAppreciation> *FIndexElevePeriodeClasse;
};

class TXiAppreciation : public TXiAppreciation_Base {
    TAV_CLASSE_XI(TXiAppreciation, TXiAppreciation_Base)
public:
    using TXiAppreciation_Base::TXiAppreciation_Base;

    uint32_t NumeroAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                uint32_t APeriode, uint32_t ARang) const;
    // The appreciation of service 0 only.
    bool TrouverAppreciationGenerale(uint32_t AEleve, uint32_t ARang, uint32_t AClasse,
                                     uint32_t APeriode, uint32_t &ANumero) const;
    TCardinalDynArray AppreciationsDeClasse(uint32_t AClasse) const;
    TCardinalDynArray AppreciationsDEleve(uint32_t AEleve) const;
    TCardinalDynArray AppreciationsDePeriode(uint32_t APeriode) const;
    TCardinalDynArray AppreciationsDeService(uint32_t AService) const;
    // The same under the name its later readers use.
    TCardinalDynArray AppreciationsDuService(uint32_t AService) const {
        return AppreciationsDeService(AService);
    }
    TCardinalDynArray AppreciationsDEleveEtService(uint32_t AEleve, uint32_t AService) const;
    // Ascending.
    TCardinalDynArray AppreciationsDePeriodeEtService(uint32_t APeriode, uint32_t AService) const;
    // The service's own text; with AAvecServicesLies, when the service is co-taught or its
    // text is empty, followed by the text of each sub-service and attached service
    // (ascending, computed the same way), each after one blank. A service already on the
    // walk's path is skipped, so that a cycle of attachments ends.
    QString IntituleAppreciation(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                 uint32_t AClasse, uint32_t APeriode, bool AAvecServicesLies) const;
    static bool EstAppreciationDeService(const TypeAppreciation &ARecord) {
        return ARecord.NumeroService > 0;
    }
    static bool EstAppreciationGenerale(const TypeAppreciation &ARecord) {
        return ARecord.NumeroService == 0;
    }

private:
    QString IntituleSurChemin(uint32_t AService, uint32_t AEleve, uint32_t ARang, uint32_t AClasse,
                              uint32_t APeriode, bool AAvecServicesLies,
                              std::vector<uint32_t> &AChemin) const;
};
