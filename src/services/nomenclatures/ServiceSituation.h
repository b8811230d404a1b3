/*
 * Declares the service of the situations: a macro list of methods, the interface generated from it
 * and the implementing class. The shared nomenclature base supplies the creation from a model
 * record and the setters. Creer takes both labels and no code, so a situation made that way gets
 * its code through a later ModifierCodeSconet. The interface has no array deletion: a caller with
 * several situations to remove calls Supprimer for each, and needs a transaction of its own if
 * they must go together.
 */
#pragma once

#include "services/nomenclatures/NomenclatureLibellee.h"

#include "school/familles/Situation.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The guardians' situations. The deletion deletes the pairs profession - situation of the row,
// then clears it from the school's guardians and from the imported ones, then deletes it, all
// in one transaction.
#define TAV_METHODES_IServiceSituation(METHODE)                                                    \
    METHODE(void, CreerSurModele, (VAR, TypeSituation, ASituation),                                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelleLong), (CONST, QString, ALibelleCourt),          \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierLibelleLong, (ENTREE, uint32_t, ANumeroSituation),                       \
            (CONST, QString, ALibelleLong))                                                        \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroSituation),                      \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, ModifierCodeSconet, (ENTREE, uint32_t, ANumeroSituation),                        \
            (CONST, QString, ACodeSconet))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSituation))
TAV_INTERFACE_DECRITE(IServiceSituation, IInterface, "{9E4A7D13-2B6C-4E85-A1F0-5C3D82B6E47A}",
                      TAV_METHODES_IServiceSituation)

class TServiceSituation
    : public TServiceNomenclatureLibellee<IServiceSituation, TypeSituation, TXiSituation,
                                          &TBaseViVur::XiSituation> {
    using TBase = TServiceNomenclatureLibellee<IServiceSituation, TypeSituation, TXiSituation,
                                               &TBaseViVur::XiSituation>;
    // Names the direct base and the interface; TBase must stay the same instantiation as the one
    // inherited above.
    TAV_INTERFACES(TServiceSituation, TBase, IServiceSituation)
    TAV_CLASSE(TServiceSituation, TBase)
public:
    using TBase::TBase;

    // The national code empty.
    void Creer(const QString &ALibelleLong, const QString &ALibelleCourt,
               uint32_t &ANumeroCree) override;
    // Refuses an unknown number before it opens the transaction, so nothing has changed at that
    // point.
    void Supprimer(uint32_t ANumeroSituation) override;

protected:
    // ASituation is the record parameter of CreerSurModele, ANumeroSituation the number shared by
    // the setters and the deletion.
    void DefinirProxies() override;
};
