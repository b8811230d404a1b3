/*
 * Collects what conversions of older tables hand over, so that tests can compare it with what they
 * expect. Each class implements one converter contract and appends every call to a public list, in
 * order and without removing duplicates. Nothing is converted or written to a base, and the lists
 * grow until the object goes or a test empties them.
 */
#pragma once

#include "stored/contrats/ConvertisseurEvenementPublicAvant27.h"
#include "stored/contrats/ConvertisseurSiegeSocialEntreprise.h"
#include "stored/contrats/ConvertisseursTablesObsoletes.h"

#include "core/objets/ObjetInterfacable.h"

#include <QList>
#include <QPair>

#include <cstdint>

// The converters of older bases as their provider would make them: each keeps what it is
// handed.

class TConvertisseurSiegeSocialEssai : public TObjetInterfacable,
                                       public IConvertisseurSiegeSocialEntreprise {
    TAV_INTERFACES(TConvertisseurSiegeSocialEssai, TObjetInterfacable,
                   IConvertisseurSiegeSocialEntreprise)
public:
    TConvertisseurSiegeSocialEssai() : TObjetInterfacable(true) {}
    void AjouterEntreprise(uint32_t AEntreprise, uint32_t ASiege) override {
        // The company comes first and its head office second. Both are plain uint32_t, so the
        // compiler would not notice a swap.
        Liens.append({AEntreprise, ASiege});
    }
    void AjouterArticle(const TypeSiegeSocialAvant27 &AArticle) override {
        Sieges.append(AArticle);
    }
    QList<QPair<uint32_t, uint32_t>> Liens;
    QList<TypeSiegeSocialAvant27> Sieges;
};

// Keeps audiences and relation rows in separate lists: order is known within each list, but not
// between a call to AjouterPublics and one to AjouterArticle.
class TConvertisseurPublicsEssai : public TObjetInterfacable,
                                   public IConvertisseurEvenementPublicAvant27 {
    TAV_INTERFACES(TConvertisseurPublicsEssai, TObjetInterfacable,
                   IConvertisseurEvenementPublicAvant27)
public:
    TConvertisseurPublicsEssai() : TObjetInterfacable(true) {}
    void AjouterPublics(uint32_t AIdentEvenement,
                        const TypeListeInternetPublics &APublics) override {
        // Two calls for the same event give two entries; their audiences are not merged.
        Publics.append({AIdentEvenement, APublics});
    }
    void AjouterArticle(const TypeInternetRelationEvenementPublicAvant27 &AArticle) override {
        Articles.append(AArticle);
    }
    QList<QPair<uint32_t, TypeListeInternetPublics>> Publics;
    QList<TypeInternetRelationEvenementPublicAvant27> Articles;
};

// Receives whole rows only, so a single list is enough to check both their number and their order.
class TConvertisseurHorsEquipeEssai
    : public TObjetInterfacable,
      public IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017 {
    TAV_INTERFACES(TConvertisseurHorsEquipeEssai, TObjetInterfacable,
                   IConvertisseurHorsEquipePedagogiqueRestreinteAvant2017)
public:
    TConvertisseurHorsEquipeEssai() : TObjetInterfacable(true) {}
    void AjouterArticle(const TypeHorsEquipePedagogiqueRestreinteAvant2017 &AArticle) override {
        Articles.append(AArticle);
    }
    QList<TypeHorsEquipePedagogiqueRestreinteAvant2017> Articles;
};

class TConvertisseurMessageFichierEssai
    : public TObjetInterfacable,
      public IConvertisseurRelationMessageFichierExterneAvant27 {
    TAV_INTERFACES(TConvertisseurMessageFichierEssai, TObjetInterfacable,
                   IConvertisseurRelationMessageFichierExterneAvant27)
public:
    TConvertisseurMessageFichierEssai() : TObjetInterfacable(true) {}
    void AjouterArticle(const TypeRelationMessageFichierExterneAvant27 &AArticle) override {
        // Stores the row as received, without checking that its message or file exists.
        Articles.append(AArticle);
    }
    QList<TypeRelationMessageFichierExterneAvant27> Articles;
};
