/*
 * Describes one yearly appreciation and the table that holds and finds it. The base class keeps
 * the linked tables and the indexes, which its constructor fills in; the derived class adds
 * read-only lookups that go through those indexes. The lookups give row numbers, and
 * LibelleAppreciationAnnuelle turns one number into its text.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/Service.h"

#include <QString>
#include <cstdint>

// A pupil's appreciation of the year at a level, for a subject family and a service (0 for
// none).
struct TypeAppreciationAnnuelle {
    // Keys are built positionally from this order, and neighbouring fields share one type:
    // reordering them would compile and silently mix up the lookups.
    uint32_t Ident;
    uint32_t NumeroEleve; // required
    uint32_t NumeroMetaMatiere;
    uint32_t NumeroNiveau; // required
    uint32_t NumeroService;
    // Part of no index, so two rows cannot differ by this flag alone; the keys pass false for it.
    bool Prioritaire;
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAppreciationAnnuelle, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroMetaMatiere), TAV_CHAMP(NumeroNiveau),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(Prioritaire), TAV_CHAMP(Libelle))

class TXiAppreciationAnnuelle_Base : public TXiClientServeur<TypeAppreciationAnnuelle> {
    TAV_CLASSE_XI(TXiAppreciationAnnuelle_Base, TXiClientServeur_)
public:
    TXiAppreciationAnnuelle_Base(TXiEleve &AEleves, TXiMetaMatiere &AMetaMatieres,
                                 TXiNiveau &ANiveaux, TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    // Held by reference, so the four tables must outlive this one.
    TXiEleve &FEleves;
    TXiMetaMatiere &FMetaMatieres;
    TXiNiveau &FNiveaux;
    TXiService &FServices;
    // The one unique index; the others may hold several rows for one key.
    TIndexComparaison<TypeAppreciationAnnuelle> *FIndexCle;
    TIndexComparaison<TypeAppreciationAnnuelle> *FIndexEleveNiveauMeta;
    TIndexComparaison<TypeAppreciationAnnuelle> *FIndexService;
    TIndexComparaison<TypeAppreciationAnnuelle> *FIndexEleveServiceMeta;
    TIndexComparaison<TypeAppreciationAnnuelle> *FIndexMetaMatiere;
    TIndexComparaison<TypeAppreciationAnnuelle> *FIndexNiveau;
};

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
    TAV_CLASSE_XI(TXiAppreciationAnnuelle, TXiAppreciationAnnuelle_Base)
public:
    using TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base;

    // All four numbers are compared, so a service of 0 asks for the row with no service, not for a
    // row of whichever service.
    uint32_t NumeroAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau, uint32_t AMetaMatiere,
                                        uint32_t AService) const;
    // By service, then subject family.
    TCardinalDynArray AppreciationsAnnuellesDEleve(uint32_t AEleve) const;
    TCardinalDynArray AppreciationsAnnuellesDEleveEtService(uint32_t AEleve,
                                                            uint32_t AService) const;
    TCardinalDynArray AppreciationsAnnuellesDeMetaMatiere(uint32_t AMetaMatiere) const;
    TCardinalDynArray AppreciationsAnnuellesDeNiveau(uint32_t ANiveau) const;
    TCardinalDynArray AppreciationsAnnuellesDeService(uint32_t AService) const;
    QString LibelleAppreciationAnnuelle(uint32_t ANumero) const;
};
