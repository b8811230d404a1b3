/*
 * Declares the service of the professions as an interface described by a macro list, and the class
 * that implements it. The shared nomenclature base takes that interface as a template argument and
 * supplies the creation from a model record and the setters of the labels and code. The class is
 * left with its own creation, the deletion and the publication. The pointer to member given to the
 * base ties the service to its table in TBaseViVur.
 */
#pragma once

#include "services/nomenclatures/NomenclatureLibellee.h"

#include "school/familles/Profession.h"

#include "core/services/InterfaceDecrite.h"

#include <QString>

#include <cstdint>

// The guardians' professions. The deletion deletes the pairs profession - situation of the row,
// then clears it from the school's guardians and from the imported ones, then deletes it, all
// in one transaction.
#define TAV_METHODES_IServiceProfession(METHODE)                                                   \
    METHODE(void, CreerSurModele, (VAR, TypeProfession, AProfession),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (CONST, QString, ALibelleLong), (CONST, QString, ACodeSconet),            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierLibelleLong, (ENTREE, uint32_t, ANumeroProfession),                      \
            (CONST, QString, ALibelleLong))                                                        \
    METHODE(void, ModifierLibelleCourt, (ENTREE, uint32_t, ANumeroProfession),                     \
            (CONST, QString, ALibelleCourt))                                                       \
    METHODE(void, ModifierCodeSconet, (ENTREE, uint32_t, ANumeroProfession),                       \
            (CONST, QString, ACodeSconet))                                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroProfession))
TAV_INTERFACE_DECRITE(IServiceProfession, IInterface, "{6C0B4E21-7A5D-4F38-9E12-3B8D54C7A9F1}",
                      TAV_METHODES_IServiceProfession)

class TServiceProfession
    : public TServiceNomenclatureLibellee<IServiceProfession, TypeProfession, TXiProfession,
                                          &TBaseViVur::XiProfession> {
    using TBase = TServiceNomenclatureLibellee<IServiceProfession, TypeProfession, TXiProfession,
                                               &TBaseViVur::XiProfession>;
    // TBase is needed here: the commas between the template arguments would otherwise be read as
    // separators of the macro's arguments.
    TAV_INTERFACES(TServiceProfession, TBase, IServiceProfession)
    TAV_CLASSE(TServiceProfession, TBase)
public:
    using TBase::TBase;

    // The short label empty.
    void Creer(const QString &ALibelleLong, const QString &ACodeSconet,
               uint32_t &ANumeroCree) override;
    // The number must name an existing row, which is tested before the transaction opens.
    void Supprimer(uint32_t ANumeroProfession) override;

protected:
    // The .cpp repeats the parameter names AProfession and ANumeroProfession as strings; keep them
    // in step with the list above.
    void DefinirProxies() override;
};
