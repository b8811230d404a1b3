#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/professeurs/CauseEchecRepart.h"
#include "school/professeurs/EtatServiceRepart.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

class TXiAlignementMatierePrevisionnel;
class TXiDiscipline;
class TXiProfesseur;

// One block of next year's hours of a forecast subject alignment, to be given to a teacher:
// the one the school wishes and the one the distribution proposes.
struct TypeProfesseurPrevisionnel {
    uint32_t Ident;
    uint32_t NumeroAlignementMatiere; // 0 = none
    uint32_t NumeroProfSouhaite;      // 0 = none
    uint32_t NumeroProfPropose;       // 0 = none
    uint32_t NumeroDiscipline;        // 0 = none
    bool ProfDeLaDiscipline;          // to a teacher of that discipline
    TypeDuree Duree;
    TypeEtatServiceRepart EtatService;
    TypeCauseEchecRepart CauseEchec;
    bool EstRattache;
    bool Desactive;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeProfesseurPrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroAlignementMatiere), TAV_CHAMP(NumeroProfSouhaite),
                             TAV_CHAMP(NumeroProfPropose), TAV_CHAMP(NumeroDiscipline),
                             TAV_CHAMP(ProfDeLaDiscipline), TAV_CHAMP(Duree),
                             TAV_CHAMP(EtatService), TAV_CHAMP(CauseEchec), TAV_CHAMP(EstRattache),
                             TAV_CHAMP(Desactive))

class TXiProfesseurPrevisionnel_Base : public TXiClientServeur<TypeProfesseurPrevisionnel> {
    TAV_CLASSE_XI(TXiProfesseurPrevisionnel_Base, TXiClientServeur_)
public:
    TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel &AAlignementsMatiere,
                                   TXiDiscipline &ADisciplines, TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiAlignementMatierePrevisionnel &FAlignementsMatiere;
    TXiDiscipline &FDisciplines;
    TXiProfesseur &FProfesseurs;
    // Deactivated services first.
    TIndexComparaison<TypeProfesseurPrevisionnel> *FIndexDesactiveAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel> *FIndexAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel> *FIndexSouhaiteProposeAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel> *FIndexProposeSouhaiteAlignement;
    TIndexComparaison<TypeProfesseurPrevisionnel> *FIndexDisciplineSouhaitePropose;
    TIndexComparaison<TypeProfesseurPrevisionnel> *FIndexEtatRattache;
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
    TAV_CLASSE_XI(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)
public:
    using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

    // In index order.
    TCardinalDynArray ServicesDeAlignement(uint32_t AAlignement) const;
    TCardinalDynArray ServicesDeDiscipline(uint32_t ADiscipline) const;
    // The services of the wished (or proposed) teacher, in the order of that teacher's index.
    TCardinalDynArray ServicesDeProfSouhaite(uint32_t AProfesseur) const;
    TCardinalDynArray ServicesDeProfPropose(uint32_t AProfesseur) const;

    // 0 for a missing service; the subject also for a missing alignment.
    uint32_t AlignementDuService(uint32_t AService) const;
    uint32_t MatiereDuService(uint32_t AService) const;
    static bool EstSansAlignement(const TypeProfesseurPrevisionnel &ARecord) {
        return ARecord.NumeroAlignementMatiere == 0;
    }
    // Back to before the distribution.
    static void ReinitialiserRepartition(TypeProfesseurPrevisionnel &ARecord);
};
