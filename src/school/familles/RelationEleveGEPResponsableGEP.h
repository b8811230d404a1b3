#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/LienParente.h"
#include "school/familles/ResponsableGEP.h"

#include <cstdint>

// The link of an imported pupil with an imported guardian. The record has no identifier.
struct TypeRelationEleveGEPResponsableGEP {
    uint32_t NumeroEleveGEP;       // 0 allowed
    uint32_t NumeroResponsableGEP; // 0 allowed: an imported line naming no guardian
    uint32_t NumeroLienParente;    // 0 allowed
    uint32_t ResponsableLegal;     // 1 or 2 for a legal guardian, 0 otherwise
    int32_t NiveauResponsabilite;
    bool Financier;
    bool PercoitLesAides;
    bool DestinatairePaiement;
    bool HebergeEleve;
    uint32_t TriParente;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveGEPResponsableGEP, TAV_CHAMP(NumeroEleveGEP),
                             TAV_CHAMP(NumeroResponsableGEP), TAV_CHAMP(NumeroLienParente),
                             TAV_CHAMP(ResponsableLegal), TAV_CHAMP(NiveauResponsabilite),
                             TAV_CHAMP(Financier), TAV_CHAMP(PercoitLesAides),
                             TAV_CHAMP(DestinatairePaiement), TAV_CHAMP(HebergeEleve),
                             TAV_CHAMP(TriParente))

// The order of ResponsableLegal in the pupil's keys: 1, 2, then 0 (not a legal guardian).
int32_t ComparerResponsableLegal(const void *A, const void *B);

class TXiRelationEleveGEPResponsableGEP_Base
    : public TXiClientServeur<TypeRelationEleveGEPResponsableGEP> {
    TAV_CLASSE_XI(TXiRelationEleveGEPResponsableGEP_Base, TXiClientServeur_)
public:
    TXiRelationEleveGEPResponsableGEP_Base(TXiEleveGEP &AElevesGEP, TXiLienParente &ALiensParente,
                                           TXiResponsableGEP &AResponsablesGEP);

    void DeclarerReferencements() override;

protected:
    TXiEleveGEP &FElevesGEP;
    TXiLienParente &FLiensParente;
    TXiResponsableGEP &FResponsablesGEP;
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP> *FIndexEleveResponsable; // unique
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP> *FIndexResponsableEleve;
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP> *FIndexEleveLegal;
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP> *FIndexPresentation;
    TIndexComparaison<TypeRelationEleveGEPResponsableGEP> *FIndexLienParente;
};

class TXiRelationEleveGEPResponsableGEP : public TXiRelationEleveGEPResponsableGEP_Base {
    TAV_CLASSE_XI(TXiRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP_Base)
public:
    using TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base;

    // 0 when the pair has no link.
    uint32_t NumeroLien(uint32_t AEleveGEP, uint32_t AResponsableGEP) const;
    // In presentation order: first and second legal guardian, then the others (housing the
    // pupil, receiving the aids, paying first).
    TCardinalDynArray LiensDEleve(uint32_t AEleveGEP) const;
    TCardinalDynArray LiensDeResponsable(uint32_t AResponsableGEP) const;
    TCardinalDynArray LiensDeLienParente(uint32_t ALienParente) const;
    // Ascending pupil number, one entry per link.
    TCardinalDynArray ElevesDeResponsable(uint32_t AResponsableGEP) const;
    // Legal rank 1 or 2, or responsibility level 1.
    bool EstLienLegal(uint32_t ANumeroLien) const;
    // The pupil's links, or their guardians, whose legality is ALegal, in presentation order.
    TCardinalDynArray LiensDEleveLegaux(uint32_t AEleveGEP, bool ALegal) const;
    TCardinalDynArray ResponsablesDEleve(uint32_t AEleveGEP, bool ALegal) const;
    // Ascending: the pupils with exactly the same legal guardians, the pupil left out.
    TCardinalDynArray FratrieDEleve(uint32_t AEleveGEP) const;

private:
    TCardinalDynArray ResponsablesLegauxConnus(uint32_t AEleveGEP) const;
};
