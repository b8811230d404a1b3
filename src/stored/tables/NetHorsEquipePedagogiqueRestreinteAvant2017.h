/*
 * Describes one table that older files hold: the shape of its rows, the class that reads them and
 * the factory that picks that class by version. Each row goes through the base template to
 * Transmettre, which is called only when the converter has been found. Nothing is kept here, so
 * without a converter the rows end as a single error for the table.
 */
#pragma once

#include "stored/contrats/ConvertisseursTablesObsoletes.h"
#include "stored/tables/NetTableObsolete.h"

#include <cstdint>

// "HORSEQUIPEPEDAGOGIQUERESTREINTE", below 2017: a teacher outside a class's restricted team,
// both required.
struct TypeNetHorsEquipePedagogiqueRestreinteAvant2017 {
    uint32_t Ident;
    // An ident as the file wrote it, to be translated before it names a teacher in memory.
    uint32_t IdentProfesseur;
    uint32_t IdentClasse;
    bool EstRemplacant;
};
// Lists the same four fields as the struct, in the same order; change both together.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetHorsEquipePedagogiqueRestreinteAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentProfesseur), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(EstRemplacant))

class TNetHorsEquipePedagogiqueRestreinteAvant2017
    : public TNetTableObsoleteVuz<TypeNetHorsEquipePedagogiqueRestreinteAvant2017,
                                  IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017> {
    TAV_CLASSE(TNetHorsEquipePedagogiqueRestreinteAvant2017, TNetViVur)
public:
    explicit TNetHorsEquipePedagogiqueRestreinteAvant2017(const TParametresNetXi &AParametres)
        : TNetTableObsoleteVuz(AParametres,
                               KNomConvertisseurHorsEquipePedagogiqueRestreinteAvant2017) {}

protected:
    void
    Transmettre(TPtr<IErreur> &AErreurs,
                const TypeNetHorsEquipePedagogiqueRestreinteAvant2017 &ANet,
                IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017 &AConvertisseur) override;
};

// Stored from 22 to below 2017.
struct TInstanciateurHorsEquipePedagogiqueRestreinteAvant2017 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
