#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/Matiere.h"

#include <QString>
#include <cstdint>

// A division of a subject for marking and the report card.
struct TypeSousMatiere {
    uint32_t Ident;
    uint32_t NumeroMatiereMere; // required
    QString Libelle;            // unique per mother subject, case included
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSousMatiere, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiereMere),
                             TAV_CHAMP(Libelle))

class TXiSousMatiere_Base : public TXiClientServeur<TypeSousMatiere> {
    TAV_CLASSE_XI(TXiSousMatiere_Base, TXiClientServeur_)
public:
    explicit TXiSousMatiere_Base(TXiMatiere &AMatieres);

    void DeclarerReferencements() override;

protected:
    TXiMatiere &FMatieres;
    TIndexComparaison<TypeSousMatiere> *FIndexMatiereLibelle;
    TIndexComparaison<TypeSousMatiere> *FIndexLibelle;
    TIndexComparaison<TypeSousMatiere> *FIndexMatiereLibelleSansCasse;
};

class TXiSousMatiere : public TXiSousMatiere_Base {
    TAV_CLASSE_XI(TXiSousMatiere, TXiSousMatiere_Base)
public:
    using TXiSousMatiere_Base::TXiSousMatiere_Base;

    // A stored row refused by the (subject, label) key gets a label no other row holds.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;

    uint32_t NumeroSousMatiere(uint32_t AMatiere, const QString &ALibelle) const;
    // With AIgnorerCasse, the first equal without regard to case and accents.
    uint32_t TrouverSousMatiere(uint32_t AMatiere, const QString &ALibelle,
                                bool AIgnorerCasse) const;
    // By label, without regard to case and accents.
    TCardinalDynArray SousMatieresDeLaMatiere(uint32_t AMatiere) const;
    uint32_t NumeroMatiereMere(uint32_t ASousMatiere) const;
    QString GetLibelle(uint32_t ASousMatiere) const;
};
